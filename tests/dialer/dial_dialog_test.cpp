// SPDX-License-Identifier: GPL-3.0-or-later
// The dial dialog and one call through a pseudo-terminal standing in for the
// modem's serial line.
#include "app/app_state.h"
#include "dialer/dial_dialog.h"
#include "platform/gdi.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "resources/module.h"
#include "resources/resource_ids.h"
#include "tests/dialer/number_cases.h"
#include "tests/platform/serial/serial_line.h"
#include "tests/support/dialog_buttons.h"
#include "tests/support/windows_folder.h"

#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Runs the modal dial dialog against a pseudo-terminal and checks both what the user sees and the
// bytes that reach the modem. The settings name a port, the ports section maps that name to a
// device, and a pressed number button sends the prefix and number to it, with a hang-up once the
// message box is answered. Dialog actions and message box hooks have to be set up before the
// dialog starts, because the call returns only when the dialog is over.
constexpr const char* Settings = "VANTREL.INI";

class DialDialog : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        ResetApplicationState();
        App.AppInstance = &VantrelModule;
        // Port lookup takes two steps: ModemPort gives the name COM2, and this entry leads from
        // COM2 to the pseudo-terminal. Tests break either step separately to get different errors.
        WriteProfileString("ports", "COM2", line.DevicePath().c_str());
        WritePrivateProfileString("Vantrel", "ModemPort", "COM2", Settings);
        WritePrivateProfileString("Vantrel", "DialingPrefix", "9,", Settings);
    }

    struct Shown {
        std::string text[4];
        bool enabled[4];
    };

    // Opens the dialog for a phone text, notes what its buttons show, then
    // presses `press` (a number button, or Cancel).
    Shown OpenAndPress(const char* phone, int press) {
        SetFieldText(App.NumberToDial, phone);
        Shown shown;
        // The action runs inside StartDialDialog, while the dialog is up, so it must be registered
        // first. Its captures by reference hold because that call returns before this function's
        // locals go away.
        SetNextDialogAction("DIAL", [&](HWND dialog) {
            for (int k = 0; k < 4; ++k) {
                char text[80];
                GetDlgItemText(dialog, IDC_DIALFIRSTFORM + k, text, sizeof text);
                shown.text[k] = text;
                shown.enabled[k] = IsWindowEnabled(GetDlgItem(dialog, IDC_DIALFIRSTFORM + k)) != FALSE;
            }
            PressDialogCommand(dialog, press);
        });
        StartDialDialog(App.MainWindow);
        EXPECT_EQ(UnansweredDialogs(), 0) << "the dialog closes itself";
        return shown;
    }

    // The one box shown, or an empty text when there was none or several.
    static std::string OnlyBox(UINT expectedType) {
        const auto& boxes = RecordedMessageBoxes();
        EXPECT_EQ(boxes.size(), 1u);
        // The count is tested again because EXPECT_EQ does not stop the function, and reading the
        // first box of an empty list would be out of bounds.
        if (boxes.size() != 1)
            return {};
        EXPECT_EQ(boxes[0].caption, "Vantrel");
        EXPECT_EQ(boxes[0].type, expectedType);
        EXPECT_EQ(boxes[0].owner, App.MainWindow);
        return boxes[0].text;
    }

    SerialLine line;
};

TEST_F(DialDialog, ShowsTheNumberInItsDialableForms) {
    for (const NumberCase& c : NumberCases) {
        const Shown shown = OpenAndPress(c.phone, IDC_DIALCANCEL);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(shown.text[k], c.button[k]) << c.phone << ", button " << 200 + k;
            // The first two buttons are enabled for every phone text, even "Call Bob", where they
            // read "" and "1-". The last two need localDiffers: "(312) 555-0147" enables them,
            // while "555-0147" leaves them disabled with "No number".
            EXPECT_EQ(shown.enabled[k], k < 2 || c.localDiffers) << c.phone << ", button " << 200 + k;
        }
    }
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    EXPECT_EQ(line.Received(), "") << "Cancel dials nothing";
}

TEST_F(DialDialog, DialsThenHangsUpAfterOk) {
    std::string whileUp;
    // Received hands over only what arrived since the previous read. Reading here, before OK,
    // separates the dial command from the hang-up; a single read at the end would return both
    // together, as in the second call below.
    WhileNextMessageBoxIsUp([&](const RecordedMessageBox&) { whileUp = line.Received(); });
    OpenAndPress("(312) 555-0147", IDC_DIALFIRSTFORM + 2);
    EXPECT_EQ(OnlyBox(MB_OK), "Dialed: \"9,312-555-0147\"\n\nPick up phone and click\nOK when dialing stops.");
    EXPECT_EQ(whileUp, "ATDT 9,312-555-0147\r\n") << "the modem dials while the box is up";
    EXPECT_EQ(line.Received(), "ATH0\r\n") << "and hangs up after OK";

    // The port was given up: the next call opens it again.
    ClearRecordedMessageBoxes();
    OpenAndPress("(312) 555-0147", IDC_DIALFIRSTFORM);
    EXPECT_EQ(line.Received(), "ATDT 9,555-0147\r\nATH0\r\n");
}

TEST_F(DialDialog, ReadsPortAndPrefixAfreshForEveryCall) {
    OpenAndPress("555-0147", IDC_DIALFIRSTFORM + 1);
    EXPECT_EQ(line.Received(), "ATDT 9,1-555-0147\r\nATH0\r\n");

    WritePrivateProfileString("Vantrel", "DialingPrefix", "12345678901234567890", Settings);
    ClearRecordedMessageBoxes();
    OpenAndPress("555-0147", IDC_DIALFIRSTFORM);
    // The 20-digit prefix is cut to 123456789012345 and joined to 555-0147 with no separator.
    EXPECT_EQ(line.Received(), "ATDT 123456789012345555-0147\r\nATH0\r\n") << "the prefix's first 15 characters";

    SerialLine other;
    WriteProfileString("ports", "COM3", other.DevicePath().c_str());
    // The lower-case name must still find the COM3 entry.
    WritePrivateProfileString("Vantrel", "ModemPort", "com3", Settings);
    WritePrivateProfileString("Vantrel", "DialingPrefix", "", Settings);
    ClearRecordedMessageBoxes();
    OpenAndPress("555-0147", IDC_DIALFIRSTFORM);
    EXPECT_EQ(other.Received(), "ATDT 555-0147\r\nATH0\r\n");
    EXPECT_EQ(line.Received(), "");
}

TEST_F(DialDialog, APortHeldElsewhereSaysItIsInUse) {
    const int holder = open(line.DevicePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    // The lock belongs to this open of the device, so it conflicts with the dialer's own open even
    // within one process. LOCK_NB makes a failure show at once instead of blocking the test.
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    OpenAndPress("(312) 555-0147", IDC_DIALFIRSTFORM);
    close(holder);
    EXPECT_EQ(OnlyBox(MB_OK | MB_ICONHAND), "Error opening port: 'COM2'\n\nCOM port is in use by another program.");
    EXPECT_EQ(line.Received(), "");
}

TEST_F(DialDialog, AMissingDeviceGivesTheErrorNumber) {
    // COM2 remains a valid port name here and only its device is absent, hence -10; a name that is
    // no serial port, such as LPT1, gives -1.
    WriteProfileString("ports", "COM2", PathOf("no-modem-here").c_str());
    OpenAndPress("(312) 555-0147", IDC_DIALFIRSTFORM);
    EXPECT_EQ(OnlyBox(MB_OK | MB_ICONHAND), "Error opening port: 'COM2'\n\nError #-10");
}

TEST_F(DialDialog, APortThatIsNoSerialPortGivesTheErrorNumber) {
    WritePrivateProfileString("Vantrel", "ModemPort", "LPT1", Settings);
    OpenAndPress("(312) 555-0147", IDC_DIALFIRSTFORM);
    EXPECT_EQ(OnlyBox(MB_OK | MB_ICONHAND), "Error opening port: 'LPT1'\n\nError #-1");
}

TEST_F(DialDialog, WithoutAModemPortNothingIsSent) {
    WritePrivateProfileString("Vantrel", "ModemPort", "", Settings);
    OpenAndPress("(312) 555-0147", IDC_DIALFIRSTFORM);
    EXPECT_EQ(OnlyBox(MB_OK | MB_ICONHAND), "Modem Port not defined.\nUse Setup to choose one.");
    EXPECT_EQ(line.Received(), "");
}

TEST_F(DialDialog, OnlyTheBackgroundAndStaticTextsTurnGray) {
    SetNextDialogAction("DIAL", [](HWND dialog) {
        HDC dc = CreateRecordingDC([](const std::string&) { return SIZE{}; });
        const LRESULT gray = reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
        const auto colour = [&](HWND window) {
            // Calls the dialog procedure directly to see its answer: a brush for the windows it
            // colours, 0 for those left to default drawing.
            return DIALPROC(dialog, WM_CTLCOLOR, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window));
        };
        EXPECT_EQ(colour(dialog), gray);
        EXPECT_EQ(colour(GetDlgItem(dialog, IDC_STATIC)), gray);
        EXPECT_EQ(colour(GetDlgItem(dialog, IDC_DIALCANCEL)), 0);
        EXPECT_EQ(colour(GetDlgItem(dialog, IDC_DIALFIRSTFORM)), 0);
        DeleteDC(dc);
        // The dialog is modal, so the action has to close it after the checks.
        ClickDialogButton(dialog, IDC_DIALCANCEL);
    });
    StartDialDialog(App.MainWindow);
    EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(DialDialog, EscapeClosesTheDialog) {
    // IDCANCEL is the command Windows dialogs send for Escape, and it is separate from the Cancel
    // button's own identifier.
    OpenAndPress("(312) 555-0147", IDCANCEL);
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    EXPECT_EQ(line.Received(), "");
}

} // namespace
