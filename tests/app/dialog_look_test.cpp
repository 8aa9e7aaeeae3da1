// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs as the screen shows them, read back pixel by pixel: the heavy
// frame on the one button that is the default, and the light gray (192) of
// button faces and of the controls the dialogs colour gray.
#include "app/app_state.h"
#include "platform/gdi.h"
#include "platform/seams.h"
#include "reports/report_dialog.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"

#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF LightGray = RGB(192, 192, 192);

COLORREF PixelOf(HWND control, int x, int y) {
    HDC image = CreateWindowImageDC(control);
    const COLORREF pixel = ImagePixel(image, x, y);
    DeleteImageDC(image);
    return pixel;
}

SIZE SizeOf(HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    return SIZE{r.right, r.bottom};
}

// The default frame is a black edge around the button; a button without it
// starts with the white of its bevel.
bool HasDefaultFrame(HWND button) {
    const SIZE size = SizeOf(button);
    return PixelOf(button, 0, 0) == Black && PixelOf(button, size.cx - 1, size.cy / 2) == Black &&
           PixelOf(button, size.cx / 2, 0) == Black;
}

class DialogLook : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteCompanies({MakeCompany("Acme Tools", 1)});
        Start();
        PickCompany("Acme Tools");
    }

    // Opens the dialog as the main window does and runs `look` inside it.
    void Open(const std::string& templateName, const std::function<void(HWND)>& look) {
        bool looked = false;
        SetNextDialogAction(templateName.c_str(), [&](HWND dialog) {
            look(dialog);
            looked = true;
        });
        if (templateName == "PRINTLABEL")
            Command(IDC_LABEL);
        else if (templateName == "PRINTENVELOPE")
            Command(IDC_ENVELOPE);
        else if (templateName == "SETUP")
            Command(IDC_SETUP);
        else if (templateName == "FINDCUSTOMER")
            Command(IDC_FINDCOMPANY);
        else if (templateName == "ABOUT")
            SendMessage(Main(), WM_SYSCOMMAND, IDM_ABOUT, 0);
        else if (templateName == "REPORT")
            DialogBox(App.AppInstance, "REPORT", Main(), REPORTPROC);
        else if (templateName == "DATE")
            Command(IDC_REPORTS);
        else if (templateName == "DIAL")
            Command(IDC_DIALORDER);
        else if (templateName == "FINDORDER")
            EXPECT_TRUE(UserChooseSystemMenuItem(Main(), "Find &Order..."));
        else if (templateName == "TRANSIT")
            OpenThroughSetup();
        EXPECT_TRUE(looked) << templateName;
    }

    // Setup's Transit... button, then Setup closed.
    void OpenThroughSetup() {
        SetNextDialogAction("SETUP", [](HWND setup) {
            UserClick(GetDlgItem(setup, IDC_SETUPTRANSIT));
            UserPressKey(setup, VK_ESCAPE);
        });
        Command(IDC_SETUP);
    }
};

struct DefaultCase {
    const char* dialog;
    int defaultButton;
    int otherButton; // 0: the dialog has no other push button
    int edit;        // a field to put the focus in
};

const DefaultCase DefaultCases[] = {
    {"PRINTLABEL", IDC_PRINTOK, IDC_PRINTCANCEL, IDC_LABELHEIGHT},
    {"PRINTENVELOPE", IDC_PRINTOK, IDC_PRINTCANCEL, IDC_ENVELOPEHEIGHT},
    {"SETUP", IDC_SETUPOK, IDC_SETUPCANCEL, IDC_SETUPTAXRATE},
    {"FINDCUSTOMER", IDC_FINDNEXT, IDC_FINDFIRST, IDC_FINDTEXT}, // after a hit
    {"REPORT", IDC_PRINTLISTING, IDC_REPORTCANCEL, IDC_LISTING},
    {"ABOUT", IDC_ABOUTOK, 0, 0},
    {"FINDORDER", IDC_FINDORDERS, IDC_FINDORDERCANCEL, IDC_ORDERSEARCHTEXT},
    {"DIAL", IDC_DIALCANCEL, IDC_DIALFIRSTFORM, 0},
    {"TRANSIT", IDC_TRANSITOK, IDC_TRANSITCANCEL, IDC_TRANSITDAYS},
};

TEST_F(DialogLook, OneButtonAtATimeHasTheHeavyDefaultFrame) {
    App.ReportKind = 1;
    SetText(IDC_ORDERPHONE, "(312) 555-0147");
    for (const DefaultCase& c : DefaultCases) {
        SCOPED_TRACE(c.dialog);
        if (std::strcmp(c.dialog, "FINDCUSTOMER") == 0) {
            App.LastFoundPosition = 0;
            std::strcpy(App.FindSearchText, "Acme");
        }
        Open(c.dialog, [&](HWND dialog) {
            HWND byDefault = GetDlgItem(dialog, c.defaultButton);
            HWND other = GetDlgItem(dialog, c.otherButton);
            // With the focus on the default button itself, and in a field.
            UserSetFocus(byDefault);
            EXPECT_TRUE(HasDefaultFrame(byDefault));
            if (c.edit != 0) {
                UserSetFocus(GetDlgItem(dialog, c.edit));
                EXPECT_TRUE(HasDefaultFrame(byDefault));
                EXPECT_FALSE(HasDefaultFrame(other));
            }
            // A push button with the focus is the one Enter presses, and it looks so.
            if (c.otherButton != 0) {
                UserSetFocus(other);
                EXPECT_TRUE(HasDefaultFrame(other));
                EXPECT_FALSE(HasDefaultFrame(byDefault));
                UserPressKey(dialog, VK_ESCAPE);
            } else {
                UserClick(byDefault);
            }
        });
    }
}

TEST_F(DialogLook, ButtonFacesAndTheControlsColouredGrayAreLightGray) {
    App.ReportKind = 1;
    const struct {
        const char* dialog;
        int buttons[3];
        int grayControls[3]; // check boxes and radio buttons on the dialog's gray
    } cases[] = {
        {"PRINTLABEL", {IDC_PRINTOK, IDC_PRINTCANCEL, IDC_PRINTHELP}, {IDC_PRINTRETURN, IDC_USERMA, 0}},
        {"PRINTENVELOPE",
         {IDC_PRINTOK, IDC_PRINTCANCEL, IDC_PRINTHELP},
         {IDC_PRINTRETURN, IDC_PORTRAIT, IDC_LANDSCAPE}},
        {"SETUP", {IDC_SETUPOK, IDC_SETUPCANCEL, IDC_SETUPHELP}, {0, 0, 0}},
        {"FINDCUSTOMER", {IDC_FINDFIRST, IDC_FINDCANCEL, 0}, {0, 0, 0}},
        {"REPORT", {IDC_PRINTLISTING, IDC_REPORTCANCEL, 0}, {0, 0, 0}},
        {"ABOUT", {IDC_ABOUTOK, 0, 0}, {0, 0, 0}},
        {"DATE", {IDC_LASTMONTH, IDC_ORDERREPORT, IDC_REPORTCANCEL}, {0, 0, 0}},
        {"DIAL", {IDC_DIALFIRSTFORM, IDC_DIALCANCEL, 0}, {0, 0, 0}},
        {"FINDORDER", {IDC_FINDORDERS, IDC_FINDORDERCANCEL, IDC_FINDORDERHELP}, {0, 0, 0}},
        {"TRANSIT", {IDC_TRANSITOK, IDC_TRANSITADD, IDC_TRANSITREMOVE}, {0, 0, 0}},
    };
    SetText(IDC_ORDERPHONE, "(312) 555-0147");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        App.LastFoundPosition = -1;
        Open(c.dialog, [&](HWND dialog) {
            for (int id : c.buttons) {
                if (id == 0)
                    continue;
                SCOPED_TRACE(id);
                HWND button = GetDlgItem(dialog, id);
                // Inside the bevel and the default frame, left of the caption.
                EXPECT_EQ(PixelOf(button, 2, SizeOf(button).cy / 2), LightGray);
            }
            for (int id : c.grayControls) {
                if (id == 0)
                    continue;
                SCOPED_TRACE(id);
                HWND control = GetDlgItem(dialog, id);
                EXPECT_EQ(PixelOf(control, SizeOf(control).cx - 1, 0), LightGray);
            }
            if (std::strcmp(c.dialog, "ABOUT") == 0)
                UserClick(GetDlgItem(dialog, IDC_ABOUTOK));
            else
                UserPressKey(dialog, VK_ESCAPE);
        });
    }
}

} // namespace
