// SPDX-License-Identifier: GPL-3.0-or-later
// The gray look: which controls the two shared colourings paint light gray,
// and the main window's own answer for its labels and the arrival date.
#include "platform/gdi.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"
#include "ui/gray_dialog.h"

namespace {

// Hands a small image DC to the two shared colourings and, through WM_CTLCOLOR, to the main
// window, then checks the answer in both places where it appears. The returned brush paints the
// background, while the text and background colours are left behind in the DC. Each test starts
// the main window first and gets a fresh DC, so no colour carries over from another test.
class Colours : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
        dc_ = CreateImageDC(4, 4, RGB(0, 0, 0));
    }
    void TearDown() override {
        DeleteImageDC(dc_);
        MainWindowTest::TearDown();
    }
    WPARAM Dc() const { return reinterpret_cast<WPARAM>(dc_); }
    static LPARAM Of(HWND window) { return reinterpret_cast<LPARAM>(window); }
    static LRESULT Gray() { return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH)); }

    HDC dc_ = nullptr;
};

} // namespace

TEST_F(Colours, TheTwoVariantsOfTheGrayDialogColouring) {
    struct Case {
        int id; // 0: the window itself
        bool allButEditsAndLists;
        bool backgroundAndStatics;
    };
    // The button is the row where the two variants differ: the first colouring paints it gray, the
    // second leaves it alone. Both leave the edit field and the list alone and paint the label and
    // the window itself.
    const Case cases[] = {
        {IDC_COMPANYNAME, false, false},
        {IDC_COMPANYLIST, false, false},
        {IDC_NEWCOMPANY, true, false},
        {2001, true, true},
        {0, true, true},
    };
    for (const Case& c : cases) {
        HWND window = c.id == 0 ? Main() : Item(c.id);
        // 0 means that the colouring offered no brush for this control.
        EXPECT_EQ(GrayDialogColours(Dc(), Of(window)), c.allButEditsAndLists ? Gray() : 0) << c.id;
        EXPECT_EQ(GrayDialogBackgroundColours(Dc(), Of(window)), c.backgroundAndStatics ? Gray() : 0) << c.id;
    }
}

TEST_F(Colours, TheMainWindowPaintsLabelsGrayAndTheArrivalDateWhite) {
    EXPECT_EQ(SendMessage(Main(), WM_CTLCOLOR, Dc(), Of(Item(2001))), Gray());
    EXPECT_EQ(SendMessage(Main(), WM_CTLCOLOR, Dc(), Of(Item(2205))), Gray());
    EXPECT_EQ(SendMessage(Main(), WM_CTLCOLOR, Dc(), Of(Item(IDC_ARRIVEDON))),
              reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH)));
    EXPECT_NE(SendMessage(Main(), WM_CTLCOLOR, Dc(), Of(Item(IDC_COMPANYNAME))), Gray());
}

// Navy, teal and green belong to certain label IDs; the separating line, a button and the window
// itself all get red.
TEST_F(Colours, LabelTextColoursFollowTheControlsID) {
    struct Case {
        int id; // 0: the window itself
        COLORREF text;
    };
    const Case cases[] = {
        {IDC_LABELCOMPANY, RGB(0, 0, 128)},
        {IDC_LABELCUSTOMERNUMBER, RGB(0, 0, 128)},
        {IDC_TOTALLINE, RGB(0, 0, 128)}, // shares 2010 with "Fax/Misc"
        {IDC_LABELORDERNUMBER, RGB(0, 128, 128)},
        {IDC_LABELSHIPNUMBER, RGB(0, 128, 128)},
        {IDC_LABELPAYBY, RGB(0, 128, 0)},
        {IDC_LABELTOTAL, RGB(0, 128, 0)},
        {IDC_STATIC, RGB(255, 0, 0)}, // the line between the company and the order part
        {IDC_NEWCOMPANY, RGB(255, 0, 0)},
        {0, RGB(255, 0, 0)},
    };
    for (const Case& c : cases) {
        HWND window = c.id == 0 ? Main() : Item(c.id);
        ASSERT_NE(window, nullptr) << c.id;
        // RGB(1, 2, 3) is a marker that no row expects, so a colour the handler did not set shows
        // up as a failure.
        SetTextColor(dc_, RGB(1, 2, 3));
        SetBkColor(dc_, RGB(1, 2, 3));
        EXPECT_EQ(SendMessage(Main(), WM_CTLCOLOR, Dc(), Of(window)), Gray()) << c.id;
        // SetTextColor and SetBkColor return the colour they replace: the call reads what the
        // handler left and puts the marker back.
        EXPECT_EQ(SetTextColor(dc_, RGB(1, 2, 3)), c.text) << c.id;
        EXPECT_EQ(SetBkColor(dc_, RGB(1, 2, 3)), GetSysColor(COLOR_SCROLLBAR)) << c.id;
    }
    // The arrival date: teal on the window colour.
    SendMessage(Main(), WM_CTLCOLOR, Dc(), Of(Item(IDC_ARRIVEDON)));
    EXPECT_EQ(SetTextColor(dc_, RGB(1, 2, 3)), RGB(0, 128, 128));
    EXPECT_EQ(SetBkColor(dc_, RGB(1, 2, 3)), GetSysColor(COLOR_WINDOW));
}
