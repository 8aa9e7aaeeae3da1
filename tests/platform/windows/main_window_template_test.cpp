// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's template builds every control at its place, with its ID,
// class, text and state, and the class procedure hears WM_CREATE first.
#include "platform/seams.h"
#include "platform/windows.h"
#include "resources/module.h"
#include "resources/resource_ids.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Creates the main window from its template before each test and compares it with a table written
// in dialog units. SetUp registers the window class with a procedure that logs its messages in a
// shared list, and only then creates the window, because the template needs that class. Px turns
// table units into pixels with the base units read in SetUp, and ColorKindOf turns a table kind
// into the color code that tells what sort of control was built. The last tests destroy the window
// themselves, and one also unregisters the class.
enum class Kind { Edit, ListBox, ComboBox, Button, Static };

struct Expected {
    int id;
    Kind kind;
    const char* text;
    int x, y, cx, cy; // dialog units
    // Serves for the enabled state as well: the test expects a control to be enabled exactly when
    // it is visible.
    bool visible;
};

// The table is checked row by row through control IDs, so a row whose ID is used twice needs care:
// GetDlgItem can give just one of the two controls.
const Expected MainWindowControls[] = {
    {IDC_COMPANYLIST, Kind::ListBox, "", 4, 10, 114, 42, true},
    {IDC_NEWCOMPANY, Kind::Button, "New", 120, 9, 23, 13, true},
    {IDC_DELETECOMPANY, Kind::Button, "Del", 120, 24, 23, 13, true},
    {IDC_FINDCOMPANY, Kind::Button, "Find", 120, 39, 23, 13, true},
    {IDC_COMPANYNAME, Kind::Edit, "", 268, 10, 83, 12, true},
    {IDC_CONTACT, Kind::Edit, "", 268, 24, 49, 12, true},
    {IDC_CONTACTEXT, Kind::Edit, "", 324, 24, 27, 12, true},
    {IDC_ADDRESS1, Kind::Edit, "", 268, 38, 83, 12, true},
    {IDC_ADDRESS2, Kind::Edit, "", 268, 51, 83, 12, true},
    {IDC_CITY, Kind::Edit, "", 268, 64, 83, 12, true},
    {IDC_STATE, Kind::Edit, "", 268, 77, 16, 12, true},
    {IDC_ZIP, Kind::Edit, "", 299, 77, 52, 12, true},
    {IDC_RMAADDRESS1, Kind::Edit, "", 268, 90, 83, 12, true},
    {IDC_RMAADDRESS2, Kind::Edit, "", 268, 103, 83, 12, true},
    {IDC_ORDERPHONE, Kind::Edit, "", 154, 33, 62, 12, true},
    {IDC_DIALORDER, Kind::Button, "", 216, 33, 13, 12, true},
    {IDC_SERVICEPHONE, Kind::Edit, "", 154, 57, 62, 12, true},
    {IDC_DIALSERVICE, Kind::Button, "", 216, 57, 13, 12, true},
    {IDC_SUPPORTPHONE, Kind::Edit, "", 154, 80, 62, 12, true},
    {IDC_DIALSUPPORT, Kind::Button, "", 216, 80, 13, 12, true},
    {IDC_FAXPHONE, Kind::Edit, "", 154, 103, 62, 12, true},
    {IDC_DIALFAX, Kind::Button, "", 216, 103, 13, 12, true},
    {IDC_CUSTOMERNUMBER, Kind::Edit, "", 35, 55, 78, 12, true},
    {IDC_COMPANYNOTES, Kind::Edit, "", 4, 81, 137, 34, true},
    {IDC_ORDERLIST, Kind::ListBox, "", 4, 132, 140, 32, true},
    {IDC_NEWORDER, Kind::Button, "New", 147, 132, 22, 13, true},
    {IDC_DELETEORDER, Kind::Button, "Del", 147, 151, 22, 13, true},
    {IDC_DESCRIPTION, Kind::Edit, "", 43, 168, 147, 12, true},
    {IDC_ORDERNUMBER, Kind::Edit, "", 43, 183, 46, 12, true},
    {IDC_RMANUMBER, Kind::Edit, "", 43, 197, 46, 12, true},
    {IDC_ORDERDATE, Kind::Edit, "", 43, 211, 46, 12, true},
    {IDC_SHIPDATE, Kind::Edit, "", 43, 225, 46, 12, true},
    {IDC_ARRIVEDON, Kind::Edit, "", 43, 239, 46, 12, true},
    {IDC_INVOICENUMBER, Kind::Edit, "", 129, 183, 61, 12, true},
    {IDC_PONUMBER, Kind::Edit, "", 129, 197, 61, 12, true},
    {IDC_SHIPVIA, Kind::ComboBox, "", 129, 211, 61, 64, true},
    {IDC_SHIPNUMBER, Kind::Edit, "", 129, 225, 61, 12, true},
    {IDC_STATUS, Kind::ComboBox, "", 129, 239, 61, 61, true},
    {IDC_PAYBY, Kind::ComboBox, "", 239, 167, 46, 58, true},
    {IDC_ORDERCOST, Kind::Edit, "", 239, 180, 46, 12, true},
    {IDC_SHIPCOST, Kind::Edit, "", 239, 194, 46, 12, true},
    {IDC_TAX, Kind::Edit, "", 239, 208, 33, 12, true},
    {IDC_TAXGUESS, Kind::Button, "", 272, 208, 13, 12, true},
    {IDC_MISC, Kind::Edit, "", 239, 222, 46, 12, true},
    {IDC_TOTAL, Kind::Edit, "", 239, 239, 46, 12, true},
    {IDC_ORDERNOTES, Kind::Edit, "", 176, 132, 143, 32, true},
    {IDC_HELP, Kind::Button, "Help", 323, 137, 27, 23, true},
    {IDC_ENVELOPE, Kind::Button, "Envelope", 292, 168, 27, 23, true},
    {IDC_LABEL, Kind::Button, "Label", 323, 168, 27, 23, true},
    {IDC_MEMO, Kind::Button, "Memo...", 292, 198, 27, 23, true},
    {IDC_REPORTS, Kind::Button, "Reports", 323, 198, 27, 23, true},
    {IDC_SETUP, Kind::Button, "Setup...", 292, 228, 27, 23, true},
    {IDC_CLOSE, Kind::Button, "Close", 323, 228, 27, 23, true},
    {IDC_DONECOMPANY, Kind::Button, "Done", 162, 5, 50, 14, false},
    {IDC_DONEORDER, Kind::Button, "Done", 162, 5, 50, 14, false},
    {IDC_LABELCOMPANY, Kind::Static, "Company", 236, 13, 31, 8, true},
    {IDC_LABELADDRESS1, Kind::Static, "Address1", 236, 40, 31, 8, true},
    {IDC_LABELADDRESS2, Kind::Static, "Address2", 236, 54, 31, 8, true},
    {IDC_LABELCITY, Kind::Static, "City", 236, 67, 14, 8, true},
    {IDC_LABELSTATE, Kind::Static, "State", 236, 81, 19, 8, true},
    {IDC_LABELZIP, Kind::Static, "Zip", 286, 80, 12, 8, true},
    {IDC_LABELORDERPHONE, Kind::Static, "Phone - Order", 154, 25, 47, 8, true},
    {IDC_LABELSERVICEPHONE, Kind::Static, "Phone - Customer Svc", 154, 48, 74, 8, true},
    {IDC_LABELSUPPORTPHONE, Kind::Static, "Phone - Tech Support", 154, 72, 73, 8, true},
    {IDC_LABELFAXPHONE, Kind::Static, "Fax/Misc", 154, 94, 31, 8, true},
    {IDC_LABELCONTACT, Kind::Static, "Contact", 236, 26, 27, 8, true},
    {IDC_LABELCONTACTEXT, Kind::Static, "x", 318, 26, 5, 8, true},
    {IDC_LABELCOMPANIES, Kind::Static, "Companies", 4, 1, 36, 8, true},
    {IDC_LABELRMAADDRESS1, Kind::Static, "RM Adr1", 236, 93, 30, 8, true},
    {IDC_LABELRMAADDRESS2, Kind::Static, "RM Adr2", 236, 106, 30, 8, true},
    {IDC_LABELCOMPANYNOTES, Kind::Static, "Company Notes", 4, 72, 52, 8, true},
    {IDC_LABELCUSTOMERNUMBER, Kind::Static, "Cust #", 4, 57, 23, 8, true},
    {IDC_LABELORDERNUMBER, Kind::Static, "Order #", 4, 186, 26, 8, true},
    {IDC_LABELINVOICENUMBER, Kind::Static, "Invoice #", 96, 186, 32, 8, true},
    {IDC_LABELPONUMBER, Kind::Static, "PO #", 96, 200, 18, 8, true},
    {IDC_LABELORDERS, Kind::Static, "Orders", 4, 123, 23, 8, true},
    {IDC_LABELSHIPVIA, Kind::Static, "Ship Via", 96, 214, 28, 8, true},
    {IDC_LABELARRIVEDON, Kind::Static, "Arrived On", 4, 242, 36, 8, true},
    {IDC_LABELSTATUS, Kind::Static, "Status", 96, 242, 22, 8, true},
    {IDC_LABELORDERNOTES, Kind::Static, "Order Notes", 176, 123, 40, 8, true},
    {IDC_LABELRMANUMBER, Kind::Static, "RMA #", 4, 200, 24, 8, true},
    {IDC_LABELDESCRIPTION, Kind::Static, "Order Desc", 4, 171, 38, 8, true},
    {IDC_LABELORDERDATE, Kind::Static, "Order Date", 4, 214, 37, 8, true},
    {IDC_LABELSHIPDATE, Kind::Static, "Ship Date", 4, 229, 34, 8, true},
    {IDC_LABELSHIPNUMBER, Kind::Static, "Ship #", 96, 228, 23, 8, true},
    {IDC_LABELPAYBY, Kind::Static, "Paymnt By", 201, 169, 35, 8, true},
    {IDC_LABELORDERCOST, Kind::Static, "Order Cost", 201, 183, 36, 8, true},
    {IDC_LABELSHIPCOST, Kind::Static, "Ship Cost", 201, 197, 32, 8, true},
    {IDC_LABELTAX, Kind::Static, "Tax", 201, 211, 14, 8, true},
    {IDC_LABELMISC, Kind::Static, "Misc", 201, 224, 16, 8, true},
    {IDC_LABELTOTAL, Kind::Static, "Total", 201, 242, 18, 8, true},
    {IDC_STATIC, Kind::Static, "", 0, 119, 356, 1, true},
    {IDC_TOTALLINE, Kind::Static, "", 201, 236, 85, 1, true},
};

// A combo box is expected to report the same color kind as an edit, so this check alone does not
// tell the two apart.
UINT ColorKindOf(Kind kind) {
    switch (kind) {
    case Kind::Edit:
    case Kind::ComboBox:
        return CTLCOLOR_EDIT;
    case Kind::ListBox:
        return CTLCOLOR_LISTBOX;
    case Kind::Button:
        return CTLCOLOR_BTN;
    case Kind::Static:
        return CTLCOLOR_STATIC;
    }
    // Reached only by a value outside the enum; no row of the table expects this code, so such a
    // value would show as a mismatch.
    return CTLCOLOR_MSGBOX;
}

// The list lives as long as the test program, because the window procedure is a plain function
// with no fixture to write to. It therefore carries over from test to test until it is cleared.
std::vector<UINT>& ClassMessages() {
    static std::vector<UINT> messages;
    return messages;
}

LRESULT TestMainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Logged before anything is handled, so the list shows the order of arrival, including
    // messages passed on to DefWindowProc.
    ClassMessages().push_back(message);
    if (message == WM_CREATE || message == WM_INITDIALOG) {
        // For WM_CREATE any answer but -1 lets the creation go on; for WM_INITDIALOG a nonzero
        // answer leaves the first focus to the dialog code, which the focus check below relies on.
        return 1;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Gives units * base / divisor rounded to the nearest pixel, halves upward, for values that are
// not negative. Doubling both sides keeps the half in whole numbers: 10 units with base 7 and
// divisor 4 are 17.5 pixels, and (140 + 4) / 8 gives 18.
int Px(int units, int base, int divisor) {
    return (units * base * 2 + divisor) / (divisor * 2);
}

class MainWindowTemplateTest : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        // Must come before CreateDialog, whose first messages the order test looks for; clearing
        // later would lose them.
        ClassMessages().clear();
        WNDCLASS c{};
        c.lpfnWndProc = TestMainProcedure;
        // A window class used by a dialog template needs this extra room for the dialog's own
        // data.
        c.cbWndExtra = DLGWINDOWEXTRA;
        c.hInstance = &VantrelModule;
        c.lpszClassName = "VANTRELC";
        ASSERT_TRUE(RegisterClass(&c));
        window_ = CreateDialog(&VantrelModule, "VANTREL", nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        const LONG base = GetDialogBaseUnits();
        // The low word is the horizontal base and the high word the vertical one. A dialog unit is
        // a quarter of the first across and an eighth of the second down, hence the divisors 4 and
        // 8 in the calls of Px.
        baseX_ = LOWORD(base);
        baseY_ = HIWORD(base);
    }
    HWND window_ = nullptr;
    int baseX_ = 0;
    int baseY_ = 0;
};

TEST_F(MainWindowTemplateTest, ClassProcedureHearsCreateBeforeInitDialog) {
    ASSERT_GE(ClassMessages().size(), 2u);
    auto create = std::find(ClassMessages().begin(), ClassMessages().end(), WM_CREATE);
    auto init = std::find(ClassMessages().begin(), ClassMessages().end(), WM_INITDIALOG);
    ASSERT_NE(create, ClassMessages().end());
    ASSERT_NE(init, ClassMessages().end());
    // The iterators are turned into positions in the list, and both are known to be valid from the
    // two asserts above.
    EXPECT_LT(create - ClassMessages().begin(), init - ClassMessages().begin());
    EXPECT_EQ(std::count(ClassMessages().begin(), ClassMessages().end(), WM_CREATE), 1);
}

TEST_F(MainWindowTemplateTest, WindowHasCaptionAndTemplateSize) {
    char title[32];
    GetWindowText(window_, title, sizeof title);
    EXPECT_STREQ(title, "Vantrel");
    RECT client;
    ASSERT_TRUE(GetClientRect(window_, &client));
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    EXPECT_EQ(client.right, Px(355, baseX_, 4));
    EXPECT_EQ(client.bottom, Px(270, baseY_, 8));
    EXPECT_TRUE(IsWindowVisible(window_));
    // The first tab stop, the company list, has the focus.
    EXPECT_EQ(GetFocus(), GetDlgItem(window_, IDC_COMPANYLIST));
}

TEST_F(MainWindowTemplateTest, EveryControlAtItsPlaceWithItsIdClassAndText) {
    HWND anchor = GetDlgItem(window_, IDC_COMPANYLIST);
    ASSERT_NE(anchor, nullptr);
    // Window rectangles are in screen coordinates. Measuring from the company list, at 4,10 in the
    // table, cancels the window's own position and its frame. With a base of 8, the New button at
    // x 120 must lie 240 - 8 = 232 pixels to the right of the list.
    RECT anchorRect;
    GetWindowRect(anchor, &anchorRect);
    for (const Expected& e : MainWindowControls) {
        SCOPED_TRACE("control " + std::to_string(e.id) + " " + e.text);
        // Halfway across the control but just one pixel below its top, so that the point also
        // falls inside a line one unit high. With a base height of 16, such a line at y 236 covers
        // pixels 472 and 473, and the point is at 473.
        const POINT centre{Px(e.x, baseX_, 4) + Px(e.cx, baseX_, 4) / 2, Px(e.y, baseY_, 8) + 1};
        HWND control = GetDlgItem(window_, e.id);
        // The empty text singles out the line, so the label's own row still goes through
        // GetDlgItem.
        if (e.id == IDC_TOTALLINE && e.kind == Kind::Static && std::string(e.text).empty()) {
            control = ChildWindowFromPoint(window_, centre); // shares its ID with the "Fax/Misc" label
        }
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(GetDlgCtrlID(control), e.id);
        EXPECT_EQ(GetParent(control), window_);
        EXPECT_EQ(CtlColorKind(control), ColorKindOf(e.kind));
        char text[64];
        GetWindowText(control, text, sizeof text);
        EXPECT_STREQ(text, e.text);
        EXPECT_EQ(IsWindowVisible(control) != FALSE, e.visible);
        EXPECT_EQ(IsWindowEnabled(control) != FALSE, e.visible); // the hidden Done buttons are disabled too
        RECT r;
        GetWindowRect(control, &r);
        EXPECT_EQ(r.left - anchorRect.left, Px(e.x, baseX_, 4) - Px(4, baseX_, 4));
        EXPECT_EQ(r.top - anchorRect.top, Px(e.y, baseY_, 8) - Px(10, baseY_, 8));
        RECT size;
        GetClientRect(control, &size);
        if (e.kind == Kind::Static && e.text[0] != '\0') {
            // A one-line label may run a little wider than its template to show its whole text.
            EXPECT_GE(size.right, Px(e.cx, baseX_, 4));
            // With a base of 8, a label of 31 units is 62 pixels wide and may grow to 77, since
            // the division drops the fraction.
            EXPECT_LE(size.right, Px(e.cx, baseX_, 4) * 5 / 4);
        } else {
            EXPECT_EQ(size.right, Px(e.cx, baseX_, 4));
        }
        if (e.kind != Kind::ComboBox) { // a closed combo box is as high as its edit
            EXPECT_EQ(size.bottom, Px(e.cy, baseY_, 8));
        } else {
            // The height in the template of a combo box includes its dropped list, so it is an
            // upper limit here.
            EXPECT_LE(size.bottom, Px(e.cy, baseY_, 8));
        }
    }
}

TEST_F(MainWindowTemplateTest, ChildWindowFromPointFindsHiddenAndDisabledChildrenAndTheWindowItself) {
    // The hidden, disabled Done buttons lie at 162,5.
    const POINT onDone{Px(170, baseX_, 4), Px(8, baseY_, 8)};
    // Both Done buttons cover this point, and the company one, which comes first in the table, is
    // the one found.
    EXPECT_EQ(ChildWindowFromPoint(window_, onDone), GetDlgItem(window_, IDC_DONECOMPANY));
    // This point is right of the "Companies" label, which ends at 40, and above the list, which
    // starts at y 10, so no child lies there.
    const POINT empty{Px(60, baseX_, 4), Px(3, baseY_, 8)};
    EXPECT_EQ(ChildWindowFromPoint(window_, empty), window_);
}

TEST_F(MainWindowTemplateTest, DestroyingTheWindowSendsDestroyAndForgetsItsControls) {
    // Fetched beforehand, because the list can no longer be looked up once its parent is gone.
    HWND list = GetDlgItem(window_, IDC_COMPANYLIST);
    ClassMessages().clear();
    EXPECT_TRUE(DestroyWindow(window_));
    EXPECT_NE(std::find(ClassMessages().begin(), ClassMessages().end(), WM_DESTROY), ClassMessages().end());
    EXPECT_FALSE(IsWindow(window_));
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(GetDlgItem(window_, IDC_COMPANYLIST), nullptr);
}

TEST_F(MainWindowTemplateTest, TemplateOfAnUnregisteredClassGivesNoWindow) {
    // The window has to go first: a class cannot be unregistered while a window of it exists.
    ASSERT_TRUE(DestroyWindow(window_));
    ASSERT_TRUE(UnregisterClass("VANTRELC", &VantrelModule));
    EXPECT_EQ(CreateDialog(&VantrelModule, "VANTREL", nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateDialog(&VantrelModule, "NO SUCH TEMPLATE", nullptr, nullptr), nullptr);
}

} // namespace
