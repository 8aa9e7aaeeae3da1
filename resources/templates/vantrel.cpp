// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the company part above the line, the order part and the
// payment part below it, the picture buttons down the right. Template order
// is the Tab order.
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

// Describes the main window as data: a set of shared styles, a table that gives each control its
// ID, kind, text, style and place, and the template that points at the table. The controls that
// take input come first and the labels and lines last, so a control's place in the table decides
// when Tab reaches it, whatever its coordinates. The styles below build on this one, except Done,
// which must start hidden.
constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
// LBS_SORT places each added row by its text, so a row's index follows neither the order of adding
// nor the order of the records, and it can shift when another row is added. LBS_NOINTEGRALHEIGHT
// keeps the box at the height given here instead of shrinking it to whole rows.
constexpr DWORD List = Child | LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT | WS_TABSTOP;
constexpr DWORD Push = Child | BS_PUSHBUTTON | WS_TABSTOP;
// The total adds ES_READONLY: the user cannot type there, but the program can still set the text,
// and the field can take the focus so that its amount can be copied.
constexpr DWORD Field = Child | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// ES_WANTRETURN makes Enter start a new line in the notes instead of acting as the dialog's Enter
// key. ES_AUTOHSCROLL is left out so that long lines wrap at the edge of the box.
constexpr DWORD Notes =
    Child | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | ES_WANTRETURN | WS_BORDER | WS_TABSTOP;
// CBS_DROPDOWN lets the user type a text that is not in the list, so code reading one of these
// boxes cannot count on a selected row. The height in the table includes the opened list: Ship Via
// has 211 + 64 = 275, past the window's 270, while the closed box stays one line high.
constexpr DWORD Choice = Child | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
// Windows draws nothing on an owner-drawn button and sends WM_DRAWITEM to the parent instead, so a
// text such as "Envelope" does not show by itself. The small dial and tax buttons have no text,
// and their entries end with a description instead.
constexpr DWORD Picture = Child | BS_OWNERDRAW | WS_TABSTOP;
// Leaves out WS_VISIBLE and adds WS_DISABLED, so the Done buttons are out of sight and out of the
// Tab order until code shows and enables them. Both have the same rectangle, 162, 5, 50, 14, so
// just one should be shown at a time.
constexpr DWORD Done = WS_CHILD | WS_DISABLED | BS_PUSHBUTTON | WS_TABSTOP;
// Labels have IDs of their own here, in one run per part: 2001 to 2017 for the company, 2100 to
// 2112 for the order and 2200 to 2205 for the payment. A new label should keep its part's run
// unbroken.
constexpr DWORD Label = Child | SS_LEFT | WS_GROUP;
// A black frame one unit high has no room inside, so its edges look like a single line. The
// dividing line is 356 wide to span the whole width of 355.
constexpr DWORD Line = Child | SS_BLACKFRAME;

using C = ControlClass;

// Each phone field is followed by its dial button, so Tab goes from a number straight to dialing
// it. The order fields run down the left column, from the order number to the arrival date, before
// the right column starts at the invoice number. A lookup of ID 2010 finds the "Fax/Misc" label,
// as it stands before the line above "Total".
const ControlTemplate Controls[] = {
    {IDC_COMPANYLIST, C::ListBox, "", List | WS_GROUP, 4, 10, 114, 42},
    {IDC_NEWCOMPANY, C::Button, "New", Push, 120, 9, 23, 13},
    {IDC_DELETECOMPANY, C::Button, "Del", Push, 120, 24, 23, 13},
    {IDC_FINDCOMPANY, C::Button, "Find", Push, 120, 39, 23, 13},
    {IDC_COMPANYNAME, C::Edit, "", Field, 268, 10, 83, 12},
    {IDC_CONTACT, C::Edit, "", Field, 268, 24, 49, 12},
    {IDC_CONTACTEXT, C::Edit, "", Field, 324, 24, 27, 12, "Contact extension"},
    {IDC_ADDRESS1, C::Edit, "", Field, 268, 38, 83, 12},
    {IDC_ADDRESS2, C::Edit, "", Field, 268, 51, 83, 12},
    {IDC_CITY, C::Edit, "", Field, 268, 64, 83, 12},
    {IDC_STATE, C::Edit, "", Field, 268, 77, 16, 12},
    {IDC_ZIP, C::Edit, "", Field, 299, 77, 52, 12},
    {IDC_RMAADDRESS1, C::Edit, "", Field, 268, 90, 83, 12},
    {IDC_RMAADDRESS2, C::Edit, "", Field, 268, 103, 83, 12},
    {IDC_ORDERPHONE, C::Edit, "", Field, 154, 33, 62, 12},
    {IDC_DIALORDER, C::Button, "", Picture, 216, 33, 13, 12, "Dial Phone - Order"},
    {IDC_SERVICEPHONE, C::Edit, "", Field, 154, 57, 62, 12},
    {IDC_DIALSERVICE, C::Button, "", Picture, 216, 57, 13, 12, "Dial Phone - Customer Svc"},
    {IDC_SUPPORTPHONE, C::Edit, "", Field, 154, 80, 62, 12},
    {IDC_DIALSUPPORT, C::Button, "", Picture, 216, 80, 13, 12, "Dial Phone - Tech Support"},
    {IDC_FAXPHONE, C::Edit, "", Field, 154, 103, 62, 12},
    {IDC_DIALFAX, C::Button, "", Picture, 216, 103, 13, 12, "Dial Fax/Misc"},
    {IDC_CUSTOMERNUMBER, C::Edit, "", Field, 35, 55, 78, 12},
    {IDC_COMPANYNOTES, C::Edit, "", Notes, 4, 81, 137, 34},
    {IDC_ORDERLIST, C::ListBox, "", List, 4, 132, 140, 32},
    {IDC_NEWORDER, C::Button, "New", Push, 147, 132, 22, 13},
    {IDC_DELETEORDER, C::Button, "Del", Push, 147, 151, 22, 13},
    {IDC_DESCRIPTION, C::Edit, "", Field, 43, 168, 147, 12},
    {IDC_ORDERNUMBER, C::Edit, "", Field, 43, 183, 46, 12},
    {IDC_RMANUMBER, C::Edit, "", Field, 43, 197, 46, 12},
    {IDC_ORDERDATE, C::Edit, "", Field, 43, 211, 46, 12},
    {IDC_SHIPDATE, C::Edit, "", Field, 43, 225, 46, 12},
    {IDC_ARRIVEDON, C::Edit, "", Field, 43, 239, 46, 12},
    {IDC_INVOICENUMBER, C::Edit, "", Field, 129, 183, 61, 12},
    {IDC_PONUMBER, C::Edit, "", Field, 129, 197, 61, 12},
    {IDC_SHIPVIA, C::ComboBox, "", Choice, 129, 211, 61, 64},
    {IDC_SHIPNUMBER, C::Edit, "", Field, 129, 225, 61, 12},
    {IDC_STATUS, C::ComboBox, "", Choice, 129, 239, 61, 61},
    {IDC_PAYBY, C::ComboBox, "", Choice, 239, 167, 46, 58},
    {IDC_ORDERCOST, C::Edit, "", Field, 239, 180, 46, 12},
    {IDC_SHIPCOST, C::Edit, "", Field, 239, 194, 46, 12},
    {IDC_TAX, C::Edit, "", Field, 239, 208, 33, 12},
    {IDC_TAXGUESS, C::Button, "", Picture, 272, 208, 13, 12, "Guess the tax"},
    {IDC_MISC, C::Edit, "", Field, 239, 222, 46, 12},
    {IDC_TOTAL, C::Edit, "", Field | ES_READONLY, 239, 239, 46, 12},
    {IDC_ORDERNOTES, C::Edit, "", Notes, 176, 132, 143, 32},
    {IDC_HELP, C::Button, "Help", Picture, 323, 137, 27, 23},
    {IDC_ENVELOPE, C::Button, "Envelope", Picture, 292, 168, 27, 23},
    {IDC_LABEL, C::Button, "Label", Picture, 323, 168, 27, 23},
    {IDC_MEMO, C::Button, "Memo...", Picture, 292, 198, 27, 23},
    {IDC_REPORTS, C::Button, "Reports", Picture, 323, 198, 27, 23},
    {IDC_SETUP, C::Button, "Setup...", Picture, 292, 228, 27, 23},
    {IDC_CLOSE, C::Button, "Close", Picture, 323, 228, 27, 23},
    {IDC_DONECOMPANY, C::Button, "Done", Done, 162, 5, 50, 14},
    {IDC_DONEORDER, C::Button, "Done", Done, 162, 5, 50, 14},

    {IDC_LABELCOMPANY, C::Static, "Company", Label, 236, 13, 31, 8},
    {IDC_LABELADDRESS1, C::Static, "Address1", Label, 236, 40, 31, 8},
    {IDC_LABELADDRESS2, C::Static, "Address2", Label, 236, 54, 31, 8},
    {IDC_LABELCITY, C::Static, "City", Label, 236, 67, 14, 8},
    {IDC_LABELSTATE, C::Static, "State", Label, 236, 81, 19, 8},
    {IDC_LABELZIP, C::Static, "Zip", Label, 286, 80, 12, 8},
    {IDC_LABELORDERPHONE, C::Static, "Phone - Order", Label, 154, 25, 47, 8},
    {IDC_LABELSERVICEPHONE, C::Static, "Phone - Customer Svc", Label, 154, 48, 74, 8},
    {IDC_LABELSUPPORTPHONE, C::Static, "Phone - Tech Support", Label, 154, 72, 73, 8},
    {IDC_LABELFAXPHONE, C::Static, "Fax/Misc", Label, 154, 94, 31, 8},
    {IDC_LABELCONTACT, C::Static, "Contact", Label, 236, 26, 27, 8},
    {IDC_LABELCONTACTEXT, C::Static, "x", Label, 318, 26, 5, 8},
    {IDC_LABELCOMPANIES, C::Static, "Companies", Label, 4, 1, 36, 8},
    {IDC_LABELRMAADDRESS1, C::Static, "RM Adr1", Label, 236, 93, 30, 8},
    {IDC_LABELRMAADDRESS2, C::Static, "RM Adr2", Label, 236, 106, 30, 8},
    {IDC_LABELCOMPANYNOTES, C::Static, "Company Notes", Label, 4, 72, 52, 8},
    {IDC_LABELCUSTOMERNUMBER, C::Static, "Cust #", Label, 4, 57, 23, 8},

    {IDC_LABELORDERNUMBER, C::Static, "Order #", Label, 4, 186, 26, 8},
    {IDC_LABELINVOICENUMBER, C::Static, "Invoice #", Label, 96, 186, 32, 8},
    {IDC_LABELPONUMBER, C::Static, "PO #", Label, 96, 200, 18, 8},
    {IDC_LABELORDERS, C::Static, "Orders", Label, 4, 123, 23, 8},
    {IDC_LABELSHIPVIA, C::Static, "Ship Via", Label, 96, 214, 28, 8},
    {IDC_LABELARRIVEDON, C::Static, "Arrived On", Label, 4, 242, 36, 8},
    {IDC_LABELSTATUS, C::Static, "Status", Label, 96, 242, 22, 8},
    {IDC_LABELORDERNOTES, C::Static, "Order Notes", Label, 176, 123, 40, 8},
    {IDC_LABELRMANUMBER, C::Static, "RMA #", Label, 4, 200, 24, 8},
    {IDC_LABELDESCRIPTION, C::Static, "Order Desc", Label, 4, 171, 38, 8},
    {IDC_LABELORDERDATE, C::Static, "Order Date", Label, 4, 214, 37, 8},
    {IDC_LABELSHIPDATE, C::Static, "Ship Date", Label, 4, 229, 34, 8},
    {IDC_LABELSHIPNUMBER, C::Static, "Ship #", Label, 96, 228, 23, 8},

    {IDC_LABELPAYBY, C::Static, "Paymnt By", Label, 201, 169, 35, 8},
    {IDC_LABELORDERCOST, C::Static, "Order Cost", Label, 201, 183, 36, 8},
    {IDC_LABELSHIPCOST, C::Static, "Ship Cost", Label, 201, 197, 32, 8},
    {IDC_LABELTAX, C::Static, "Tax", Label, 201, 211, 14, 8},
    {IDC_LABELMISC, C::Static, "Misc", Label, 201, 224, 16, 8},
    {IDC_LABELTOTAL, C::Static, "Total", Label, 201, 242, 18, 8},

    // The line between the company part and the order part, and the line above "Total".
    {IDC_STATIC, C::Static, "", Line, 0, 119, 356, 1},
    {IDC_TOTALLINE, C::Static, "", Line, 201, 236, 85, 1},
};

} // namespace

// Unlike the other dialogs here, this is an overlapped window with a sizing border and a minimize
// box, and it has no maximize box. The controls' places are fixed numbers for a size of 355 by
// 270, so resizing the window does not move them by itself.
const DialogTemplate VantrelTemplate = {
    "VANTREL",
    WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | DS_SETFONT,
    18,
    40,
    355,
    270,
    "Vantrel",
    "VANTRELC",
    "MS Sans Serif",
    8,
    Controls,
    sizeof Controls / sizeof Controls[0],
};
