#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
constexpr DWORD List = Child | LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT | WS_TABSTOP;
constexpr DWORD Edit = Child | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD Notes = Child | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | ES_WANTRETURN | WS_BORDER | WS_TABSTOP;
constexpr DWORD Combo = Child | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD Push = Child | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD Picture = Child | WS_TABSTOP | BS_OWNERDRAW;
constexpr DWORD Done = WS_CHILD | WS_DISABLED | WS_TABSTOP | BS_PUSHBUTTON; // hidden and disabled at start
constexpr DWORD Label = Child | SS_LEFT | WS_GROUP;
constexpr DWORD Line = Child | SS_BLACKFRAME;

// In template order, which is also the Tab order.
const ControlTemplate Controls[] = {
    {IDC_COMPANYLIST, ControlClass::ListBox, "", List | WS_GROUP, 4, 10, 114, 42},
    {IDC_NEWCOMPANY, ControlClass::Button, "New", Push, 120, 9, 23, 13},
    {IDC_DELETECOMPANY, ControlClass::Button, "Del", Push, 120, 24, 23, 13},
    {IDC_FINDCOMPANY, ControlClass::Button, "Find", Push, 120, 39, 23, 13},
    {IDC_COMPANYNAME, ControlClass::Edit, "", Edit, 268, 10, 83, 12},
    {IDC_CONTACT, ControlClass::Edit, "", Edit, 268, 24, 49, 12},
    {IDC_CONTACTEXT, ControlClass::Edit, "", Edit, 324, 24, 27, 12},
    {IDC_ADDRESS1, ControlClass::Edit, "", Edit, 268, 38, 83, 12},
    {IDC_ADDRESS2, ControlClass::Edit, "", Edit, 268, 51, 83, 12},
    {IDC_CITY, ControlClass::Edit, "", Edit, 268, 64, 83, 12},
    {IDC_STATE, ControlClass::Edit, "", Edit, 268, 77, 16, 12},
    {IDC_ZIP, ControlClass::Edit, "", Edit, 299, 77, 52, 12},
    {IDC_RMAADDRESS1, ControlClass::Edit, "", Edit, 268, 90, 83, 12},
    {IDC_RMAADDRESS2, ControlClass::Edit, "", Edit, 268, 103, 83, 12},
    {IDC_ORDERPHONE, ControlClass::Edit, "", Edit, 154, 33, 62, 12},
    {IDC_DIALORDER, ControlClass::Button, "", Picture, 216, 33, 13, 12},
    {IDC_SERVICEPHONE, ControlClass::Edit, "", Edit, 154, 57, 62, 12},
    {IDC_DIALSERVICE, ControlClass::Button, "", Picture, 216, 57, 13, 12},
    {IDC_SUPPORTPHONE, ControlClass::Edit, "", Edit, 154, 80, 62, 12},
    {IDC_DIALSUPPORT, ControlClass::Button, "", Picture, 216, 80, 13, 12},
    {IDC_FAXPHONE, ControlClass::Edit, "", Edit, 154, 103, 62, 12},
    {IDC_DIALFAX, ControlClass::Button, "", Picture, 216, 103, 13, 12},
    {IDC_CUSTOMERNUMBER, ControlClass::Edit, "", Edit, 35, 55, 78, 12},
    {IDC_COMPANYNOTES, ControlClass::Edit, "", Notes, 4, 81, 137, 34},
    {IDC_ORDERLIST, ControlClass::ListBox, "", List, 4, 132, 140, 32},
    {IDC_NEWORDER, ControlClass::Button, "New", Push, 147, 132, 22, 13},
    {IDC_DELETEORDER, ControlClass::Button, "Del", Push, 147, 151, 22, 13},
    {IDC_DESCRIPTION, ControlClass::Edit, "", Edit, 43, 168, 147, 12},
    {IDC_ORDERNUMBER, ControlClass::Edit, "", Edit, 43, 183, 46, 12},
    {IDC_RMANUMBER, ControlClass::Edit, "", Edit, 43, 197, 46, 12},
    {IDC_ORDERDATE, ControlClass::Edit, "", Edit, 43, 211, 46, 12},
    {IDC_SHIPDATE, ControlClass::Edit, "", Edit, 43, 225, 46, 12},
    {IDC_ARRIVEDON, ControlClass::Edit, "", Edit, 43, 239, 46, 12},
    {IDC_INVOICENUMBER, ControlClass::Edit, "", Edit, 129, 183, 61, 12},
    {IDC_PONUMBER, ControlClass::Edit, "", Edit, 129, 197, 61, 12},
    {IDC_SHIPVIA, ControlClass::ComboBox, "", Combo, 129, 211, 61, 64},
    {IDC_SHIPNUMBER, ControlClass::Edit, "", Edit, 129, 225, 61, 12},
    {IDC_STATUS, ControlClass::ComboBox, "", Combo, 129, 239, 61, 61},
    {IDC_PAYBY, ControlClass::ComboBox, "", Combo, 239, 167, 46, 58},
    {IDC_ORDERCOST, ControlClass::Edit, "", Edit, 239, 180, 46, 12},
    {IDC_SHIPCOST, ControlClass::Edit, "", Edit, 239, 194, 46, 12},
    {IDC_TAX, ControlClass::Edit, "", Edit, 239, 208, 33, 12},
    {IDC_TAXGUESS, ControlClass::Button, "", Picture, 272, 208, 13, 12},
    {IDC_MISC, ControlClass::Edit, "", Edit, 239, 222, 46, 12},
    {IDC_TOTAL, ControlClass::Edit, "", Edit | ES_READONLY, 239, 239, 46, 12},
    {IDC_ORDERNOTES, ControlClass::Edit, "", Notes, 176, 132, 143, 32},
    {IDC_HELP, ControlClass::Button, "Help", Picture, 323, 137, 27, 23},
    {IDC_ENVELOPE, ControlClass::Button, "Envelope", Picture, 292, 168, 27, 23},
    {IDC_LABEL, ControlClass::Button, "Label", Picture, 323, 168, 27, 23},
    {IDC_MEMO, ControlClass::Button, "Memo...", Picture, 292, 198, 27, 23},
    {IDC_REPORTS, ControlClass::Button, "Reports", Picture, 323, 198, 27, 23},
    {IDC_SETUP, ControlClass::Button, "Setup...", Picture, 292, 228, 27, 23},
    {IDC_CLOSE, ControlClass::Button, "Close", Picture, 323, 228, 27, 23},
    {IDC_DONECOMPANY, ControlClass::Button, "Done", Done, 162, 5, 50, 14},
    {IDC_DONEORDER, ControlClass::Button, "Done", Done, 162, 5, 50, 14},
    // The company part.
    {2001, ControlClass::Static, "Company", Label, 236, 13, 31, 8},
    {2002, ControlClass::Static, "Address1", Label, 236, 40, 31, 8},
    {2003, ControlClass::Static, "Address2", Label, 236, 54, 31, 8},
    {2004, ControlClass::Static, "City", Label, 236, 67, 14, 8},
    {2005, ControlClass::Static, "State", Label, 236, 81, 19, 8},
    {2006, ControlClass::Static, "Zip", Label, 286, 80, 12, 8},
    {2007, ControlClass::Static, "Phone - Order", Label, 154, 25, 47, 8},
    {2008, ControlClass::Static, "Phone - Customer Svc", Label, 154, 48, 74, 8},
    {2009, ControlClass::Static, "Phone - Tech Support", Label, 154, 72, 73, 8},
    {2010, ControlClass::Static, "Fax/Misc", Label, 154, 94, 31, 8},
    {2011, ControlClass::Static, "Contact", Label, 236, 26, 27, 8},
    {2012, ControlClass::Static, "x", Label, 318, 26, 5, 8},
    {2013, ControlClass::Static, "Companies", Label, 4, 1, 36, 8},
    {2014, ControlClass::Static, "RM Adr1", Label, 236, 93, 30, 8},
    {2015, ControlClass::Static, "RM Adr2", Label, 236, 106, 30, 8},
    {2016, ControlClass::Static, "Company Notes", Label, 4, 72, 52, 8},
    {2017, ControlClass::Static, "Cust #", Label, 4, 57, 23, 8},
    // The order part.
    {2100, ControlClass::Static, "Order #", Label, 4, 186, 26, 8},
    {2101, ControlClass::Static, "Invoice #", Label, 96, 186, 32, 8},
    {2102, ControlClass::Static, "PO #", Label, 96, 200, 18, 8},
    {2103, ControlClass::Static, "Orders", Label, 4, 123, 23, 8},
    {2104, ControlClass::Static, "Ship Via", Label, 96, 214, 28, 8},
    {2105, ControlClass::Static, "Arrived On", Label, 4, 242, 36, 8},
    {2106, ControlClass::Static, "Status", Label, 96, 242, 22, 8},
    {2107, ControlClass::Static, "Order Notes", Label, 176, 123, 40, 8},
    {2108, ControlClass::Static, "RMA #", Label, 4, 200, 24, 8},
    {2109, ControlClass::Static, "Order Desc", Label, 4, 171, 38, 8},
    {2110, ControlClass::Static, "Order Date", Label, 4, 214, 37, 8},
    {2111, ControlClass::Static, "Ship Date", Label, 4, 229, 34, 8},
    {2112, ControlClass::Static, "Ship #", Label, 96, 228, 23, 8},
    // The payment part.
    {2200, ControlClass::Static, "Paymnt By", Label, 201, 169, 35, 8},
    {2201, ControlClass::Static, "Order Cost", Label, 201, 183, 36, 8},
    {2202, ControlClass::Static, "Ship Cost", Label, 201, 197, 32, 8},
    {2203, ControlClass::Static, "Tax", Label, 201, 211, 14, 8},
    {2204, ControlClass::Static, "Misc", Label, 201, 224, 16, 8},
    {2205, ControlClass::Static, "Total", Label, 201, 242, 18, 8},
    // The line between the company part and the order part, and the one above "Total".
    {IDC_STATIC, ControlClass::Static, "", Line, 0, 119, 356, 1},
    {IDC_TOTALLINE, ControlClass::Static, "", Line, 201, 236, 85, 1},
};

} // namespace

const DialogTemplate VantrelTemplate = {"VANTREL",
                                        WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                                            DS_SETFONT,
                                        18,
                                        40,
                                        355,
                                        270,
                                        "Vantrel",
                                        "VANTRELC",
                                        "MS Sans Serif",
                                        8,
                                        Controls,
                                        sizeof Controls / sizeof Controls[0]};
