// SPDX-License-Identifier: GPL-3.0-or-later
// What Setup stores is what the next call uses, without a restart.
#include "app/app_state.h"
#include "dialer/dial_dialog.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "resources/module.h"
#include "resources/resource_ids.h"
#include "setup/setup_dialog.h"
#include "tests/platform/serial/serial_line.h"
#include "tests/support/dialog_buttons.h"
#include "tests/support/windows_folder.h"

namespace {

// Runs the setup dialog and then the dial dialog in one process and compares what arrives on a
// serial line. SetUp maps COM4 to that line in the profile before either dialog starts. Each
// dialog's input is registered with SetNextDialogAction before the dialog is started.
class SetupThenDial : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        ResetApplicationState();
        App.AppInstance = &VantrelModule;
        WriteProfileString("ports", "COM4", line.DevicePath().c_str());
    }

    static void Press(HWND dialog, int id) { PressDialogCommand(dialog, id); }

    SerialLine line;
};

TEST_F(SetupThenDial, TheNextCallUsesThePortAndPrefixJustChosen) {
    SetNextDialogAction("SETUP", [](HWND dialog) {
        SetDlgItemText(dialog, IDC_SETUPDIALPREFIX, "9,");
        // The index counts from zero, so 3 is the fourth port, COM4, the one mapped to the line.
        SendDlgItemMessage(dialog, IDC_SETUPMODEMPORT, CB_SETCURSEL, 3, 0);
        Press(dialog, IDC_SETUPOK);
    });
    StartSetupDialog(App.MainWindow);

    SetFieldText(App.NumberToDial, "1-800-555-0199");
    SetNextDialogAction("DIAL", [](HWND dialog) { Press(dialog, IDC_DIALFIRSTFORM + 3); });
    StartDialDialog(App.MainWindow);

    // The prefix is joined to the number as typed, comma included, and the hang-up command
    // follows.
    EXPECT_EQ(line.Received(), "ATDT 9,1-800-555-0199\r\nATH0\r\n");
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text,
              "Dialed: \"9,1-800-555-0199\"\n\nPick up phone and click\nOK when dialing stops.");
    EXPECT_EQ(UnansweredDialogs(), 0);
}

} // namespace
