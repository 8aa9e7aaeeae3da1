// SPDX-License-Identifier: GPL-3.0-or-later
// The splash screen and the About box.
#include "app/app_state.h"
#include "platform/gdi.h"
#include "platform/seams.h"
#include "resources/module.h"
#include "resources/resource_ids.h"
#include "resources/tables.h"
#include "tests/support/dialog_buttons.h"
#include "tests/support/windows_folder.h"
#include "ui/splash.h"

#include <cstring>

namespace {

// Gives each test a fresh application state with the module set as its instance, and clears that
// state again afterwards so that nothing carries over to the next test.
class SplashAndAbout : public WindowsFolderTest {
protected:
    // The instance is set last, so that the reset cannot undo it.
    void SetUp() override {
        WindowsFolderTest::SetUp();
        ResetApplicationState();
        App.AppInstance = &VantrelModule;
    }
    // Runs in the reverse order of SetUp: the application state goes first, while what the base
    // class prepared is still there.
    void TearDown() override {
        ResetApplicationState();
        WindowsFolderTest::TearDown();
    }
};

} // namespace

TEST_F(SplashAndAbout, TheSplashIsCentredWithTheSizeOfItsClientAreaAndClosesOnItsTimer) {
    App.SplashWindow = CreateDialog(App.AppInstance, "SPLASH", nullptr, SPLASHPROC);
    ASSERT_NE(App.SplashWindow, nullptr);
    // Kept apart because App.SplashWindow is expected to be null after closing, and the handle is
    // still needed to ask whether the window is gone.
    HWND splash = App.SplashWindow;
    RECT frame{};
    RECT screen{};
    GetWindowRect(splash, &frame);
    GetWindowRect(GetDesktopWindow(), &screen);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Each half is rounded down by itself, as in SplashPosition: a width of 366 on a 640 screen
    // gives 320 - 183 = 137.
    EXPECT_EQ(frame.left, screen.right / 2 - width / 2);
    EXPECT_EQ(frame.top, screen.bottom / 2 - height / 2);
    // 183 x 73 dialog units.
    const LONG units = GetDialogBaseUnits();
    // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
    // base height. Base units of 8 by 16 give 366 by 146 pixels; the 2 leaves room for rounding.
    EXPECT_NEAR(width, 183 * LOWORD(units) / 4, 2);
    EXPECT_NEAR(height, 73 * HIWORD(units) / 8, 2);

    // The timer message is sent by hand, so the test doesn't wait for the real timer. Pumping then
    // handles whatever is still queued before the checks.
    SendMessage(splash, WM_TIMER, SplashTimerID, 0);
    PumpMessages();
    EXPECT_EQ(App.SplashWindow, nullptr);
    EXPECT_FALSE(IsWindow(splash));
}

TEST(SplashPosition, CentresTheClientSizeOnTheScreenWithHalvesRoundedDown) {
    struct Case {
        int clientWidth, clientHeight, screenRight, screenBottom;
        POINT expected;
    };
    // In the first row 320 - 137 = 183 and 240 - 59 = 181. The second adds one to every size and
    // must give the same point. In the last, 320 - 350 = -30: a negative position is kept and not
    // moved to 0.
    const Case cases[] = {
        {274, 118, 640, 480, {183, 181}},
        {275, 119, 641, 481, {183, 181}},
        {274, 118, 1024, 768, {375, 325}},
        {700, 500, 640, 480, {-30, -10}}, // larger than the screen: cut at both sides
    };
    for (const Case& c : cases) {
        const POINT at = SplashPosition(c.clientWidth, c.clientHeight, c.screenRight, c.screenBottom);
        EXPECT_EQ(at.x, c.expected.x) << c.clientWidth << "x" << c.clientHeight << " on " << c.screenRight;
        EXPECT_EQ(at.y, c.expected.y) << c.clientWidth << "x" << c.clientHeight << " on " << c.screenBottom;
    }
}

TEST_F(SplashAndAbout, TheSplashLinesFitBesideTheNamePicture) {
    HDC dc = CreateImageDC(300, 120, RGB(192, 192, 192));
    HFONT font = CreateFont(-9, 5, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    SelectObject(dc, font);
    for (const SplashLine& line : SplashLines) {
        const int width = LOWORD(GetTextExtent(dc, line.text, static_cast<int>(std::strlen(line.text))));
        // With a base width of 8 the right side is 183 * 8 / 4 = 366, which leaves 180 pixels for
        // the longest line.
        EXPECT_LE(186 + width, 183 * LOWORD(GetDialogBaseUnits()) / 4) << line.text;
    }
    EXPECT_STREQ(SplashLines[0].text, "Vantrel  -  Version 1.0");
    // A font must not be deleted while a device context holds it, so a stock font takes its place
    // first.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    DeleteImageDC(dc);
}

// DialogBox returns only when the box has ended, so the action is set beforehand and runs while
// the box is open.
TEST_F(SplashAndAbout, TheAboutBoxClosesWithOKOnly) {
    // Filled in by the action and checked after DialogBox returns, when the window itself can no
    // longer be asked.
    bool openAfterEsc = false;
    SetNextDialogAction("ABOUT", [&](HWND about) {
        UserPressKey(about, VK_ESCAPE);
        openAfterEsc = IsWindow(about) && IsWindowVisible(about);
        ClickDialogButton(about, IDC_ABOUTOK);
    });
    EXPECT_EQ(DialogBox(App.AppInstance, "ABOUT", nullptr, ABOUTPROC), 1);
    EXPECT_TRUE(openAfterEsc);
    EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(SplashAndAbout, EscInTheAboutBoxLeavesItOpen) {
    SetNextDialogAction("ABOUT", [](HWND about) {
        UserPressKey(about, VK_ESCAPE);
        // Lets any queued close take effect, so that the check after it would notice one.
        PumpMessages();
        EXPECT_TRUE(IsWindow(about));
        // Enter must end the box with the same result, 1, as a click on OK.
        UserPressKey(about, VK_RETURN);
        PumpMessages();
    });
    EXPECT_EQ(DialogBox(App.AppInstance, "ABOUT", nullptr, ABOUTPROC), 1);
    EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(SplashAndAbout, TheSpaceBarOnOKClosesTheAboutBox) {
    SetNextDialogAction("ABOUT", [](HWND about) {
        // The space bar presses the button that has the focus, so OK must have it from the start.
        EXPECT_EQ(GetFocus(), GetDlgItem(about, IDC_ABOUTOK));
        UserPressKey(about, VK_SPACE);
        PumpMessages();
    });
    EXPECT_EQ(DialogBox(App.AppInstance, "ABOUT", nullptr, ABOUTPROC), 1);
    EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(SplashAndAbout, EveryLineOfTheAboutBoxFitsItsStatic) {
    SetNextDialogAction("ABOUT", [](HWND about) {
        HWND version = GetDlgItem(about, IDC_ABOUTVERSION);
        ASSERT_NE(version, nullptr);
        RECT client{};
        GetClientRect(version, &client);
        // The box's font, 10-point Arial, on a 96-dot-per-inch screen; the version
        // static is 69 dialog units wide, which gives the box's own units.
        HFONT font = CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
        // Taken from the real window, so the limits follow the box's actual scale: a client width
        // of 138 gives 2 pixels a unit, and a static 100 units wide may hold 200 pixels.
        const double pixelsPerUnit = client.right / 69.0;
        HDC dc = CreateImageDC(400, 40, RGB(192, 192, 192));
        HGDIOBJ old = SelectObject(dc, font);
        for (std::size_t i = 0; i < AboutTemplate.controlCount; ++i) {
            const ControlTemplate& control = AboutTemplate.controls[i];
            if (control.kind != ControlClass::Static)
                continue;
            const int width = LOWORD(GetTextExtent(dc, control.text, static_cast<int>(std::strlen(control.text))));
            // The cast drops the fraction, so a text must fit in whole pixels.
            EXPECT_LE(width, static_cast<int>(control.cx * pixelsPerUnit)) << control.text;
        }
        SelectObject(dc, old);
        DeleteObject(font);
        DeleteImageDC(dc);
        // Ends the box once the measuring is done, so that DialogBox can return.
        ClickDialogButton(about, IDC_ABOUTOK);
    });
    EXPECT_EQ(DialogBox(App.AppInstance, "ABOUT", nullptr, ABOUTPROC), 1);
    EXPECT_EQ(UnansweredDialogs(), 0);
}

// The program may be passed on under its licence, and the box says which.
TEST(AboutBox, NamesTheLicence) {
    // Counts controls, not occurrences: exactly one control must hold the phrase, unbroken.
    int naming = 0;
    for (std::size_t i = 0; i < AboutTemplate.controlCount; ++i)
        naming += std::strstr(AboutTemplate.controls[i].text, "GNU GPL 3 or later") != nullptr ? 1 : 0;
    EXPECT_EQ(naming, 1);
}
