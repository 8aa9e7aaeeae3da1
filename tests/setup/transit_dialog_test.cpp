// SPDX-License-Identifier: GPL-3.0-or-later
// The Transit dialog, opened from Setup's "Transit..." button and driven as
// a person drives it, checked in the settings file.
#include "app/app_state.h"
#include "platform/seams.h"
#include "platform/shell.h"
#include "resources/module.h"
#include "resources/resource_ids.h"
#include "resources/tables.h"
#include "setup/setup_dialog.h"
#include "tests/support/dialog_buttons.h"
#include "tests/support/windows_folder.h"

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the Transit dialog through its controls and compares the outcome with the text of
// VANTREL.INI. Run queues an action for SETUP, which queues the test's own for TRANSIT, and then
// starts Setup. The test's lambda works inside the nested dialog and copies what it sees into
// locals, which are checked after both dialogs have ended. The other static helpers need the
// dialog's window, so they work only while it is open. A settings file that a test needs must be
// written before Run.
class TransitDialog : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        ResetApplicationState();
        // Assigned after the reset, so that the reset cannot undo it.
        App.AppInstance = &VantrelModule;
    }

    std::string SettingsPath() const { return PathOf("VANTREL.INI"); }

    // Opens Setup, clicks Transit..., lets `act` work the Transit dialog,
    // which must end itself, then cancels Setup.
    void Run(const std::function<void(HWND)>& act) {
        SetNextDialogAction("SETUP", [&](HWND setup) {
            // Queued before the click, since the click opens the dialog that the action is for.
            SetNextDialogAction("TRANSIT", act);
            ClickDialogButton(setup, IDC_SETUPTRANSIT);
            ClickDialogButton(setup, IDC_SETUPCANCEL);
        });
        StartSetupDialog(App.MainWindow);
        EXPECT_EQ(UnansweredDialogs(), 0);
    }

    static std::vector<std::string> Rows(HWND dialog) {
        HWND list = GetDlgItem(dialog, IDC_TRANSITLIST);
        std::vector<std::string> rows;
        const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // LB_GETTEXT takes no buffer size, so these 80 bytes must hold the longest row and its
            // null. The longest built-in row, "FedEx-Int'l: 10 days", needs 21.
            char text[80] = "";
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            rows.emplace_back(text);
        }
        return rows;
    }

    // Selects as a user would, because Windows sends no LBN_SELCHANGE for a plain LB_SETCURSEL and
    // the dialog would not hear of the new row.
    static void Pick(HWND dialog, int row) { UserSelectListItem(GetDlgItem(dialog, IDC_TRANSITLIST), row); }

    // Replaces the text of an edit, key by key.
    static void Retype(HWND dialog, int id, const char* text) {
        HWND edit = GetDlgItem(dialog, id);
        UserSetFocus(edit);
        // Selects the whole text, so the first key typed replaces it. An empty text types no key,
        // and the edit then keeps what it held.
        SendMessage(edit, EM_SETSEL, 0, -1);
        UserTypeText(edit, text);
    }

    static std::string Days(HWND dialog) { return ShownText(GetDlgItem(dialog, IDC_TRANSITDAYS)); }
};

TEST_F(TransitDialog, ListsTheBuiltInTimesWrittenOnOpeningAndSaysWhatEachStandsFor) {
    std::vector<std::string> rows;
    std::vector<std::string> meanings;
    std::vector<BOOL> removable;
    Run([&](HWND dialog) {
        rows = Rows(dialog);
        // One row of each kind. The 13 Ship Via texts take rows 0 to 12, so Default is row 13 and
        // Handling row 14; only the first kind can be removed.
        for (const int row : {0, 13, 14}) {
            Pick(dialog, row);
            meanings.push_back(ShownText(GetDlgItem(dialog, IDC_TRANSITMEANING)) + " " + Days(dialog));
            removable.push_back(IsWindowEnabled(GetDlgItem(dialog, IDC_TRANSITREMOVE)));
        }
        ClickDialogButton(dialog, IDC_TRANSITCANCEL);
    });
    const std::vector<std::string> expected = {
        "UPS-Ground: 5 days",  "UPS-Gr.Trk.: 5 days",  "UPS-Blue: 2 days",   "UPS-Red: 1 day",   "FedEx-2-Day: 2 days",
        "FedEx-OvrNt: 1 day",  "FedEx-Int'l: 10 days", "AirBorne Ex: 1 day", "USPS-Expr: 1 day", "USPS-Prty: 3 days",
        "USPS-Parcel: 8 days", "Other: 10 days",       "Unknown: 10 days",   "Default: 10 days", "Handling: 2 days",
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(meanings, (std::vector<std::string>{
                            "Days from shipping to arrival 5",
                            "Days from shipping to arrival for any other Ship Via, or none 10",
                            "Days from ordering to shipping, for an order without a Ship Date 2",
                        }));
    EXPECT_EQ(removable, (std::vector<BOOL>{TRUE, FALSE, FALSE}));
    // A search from the back that may start no later than position 0 matches only at the very
    // start, so 0 means that the file begins with these lines. The rest of the section is not
    // compared.
    EXPECT_EQ(ReadWholeFile(SettingsPath()).rfind("[Transit]\nUPS-Ground=5\nUPS-Gr.Trk.=5\n", 0), 0u)
        << "the section is written on first need, also when the dialog is cancelled:\n"
        << ReadWholeFile(SettingsPath());
}

TEST_F(TransitDialog, TypedDaysAddedAndRemovedTextsAreStoredOnOk) {
    WriteWholeFile(SettingsPath(), "[Transit]\r\nUPS-Ground=5\r\nOther=10\r\nDefault=10\r\nHandling=2\r\n");
    std::vector<std::string> rows;
    Run([&](HWND dialog) {
        Pick(dialog, 0);
        Retype(dialog, IDC_TRANSITDAYS, "4");
        Retype(dialog, IDC_TRANSITNEWNAME, "Acme Freight");
        ClickDialogButton(dialog, IDC_TRANSITADD);
        EXPECT_EQ(Days(dialog), "10") << "a new text starts with Default's days";
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_TRANSITDAYS));
        UserTypeText(GetDlgItem(dialog, IDC_TRANSITDAYS), "3"); // over the selected 10
        // The new text went in ahead of Default, so the rows are now UPS-Ground, Other, Acme
        // Freight, Default, Handling, and Other is row 1. Leaving Acme Freight must keep the 3
        // just typed for it.
        Pick(dialog, 1);
        ClickDialogButton(dialog, IDC_TRANSITREMOVE); // Other
        // Without Other the later rows have moved up by one, which makes Handling row 3.
        Pick(dialog, 3);
        Retype(dialog, IDC_TRANSITDAYS, "0"); // Handling
        // Read before OK and with Handling still picked: the list must already show the 0 that was
        // typed.
        rows = Rows(dialog);
        ClickDialogButton(dialog, IDC_TRANSITOK);
    });
    EXPECT_EQ(rows, (std::vector<std::string>{"UPS-Ground: 4 days", "Acme Freight: 3 days", "Default: 10 days",
                                              "Handling: 0 days"}));
    // Known keys keep their places in the file and Other's line is gone. The new key goes to the
    // end of the section, although the list shows it before Default.
    EXPECT_EQ(ReadWholeFile(SettingsPath()),
              "[Transit]\r\nUPS-Ground=4\r\nDefault=10\r\nHandling=0\r\nAcme Freight=3\r\n");
}

TEST_F(TransitDialog, DaysThatAreNoNumberAreRefusedAndTheRowStaysPicked) {
    WriteWholeFile(SettingsPath(), "[Transit]\r\nUPS-Ground=5\r\nDefault=10\r\nHandling=2\r\n");
    const std::string before = ReadWholeFile(SettingsPath());
    std::string afterOk;
    // Neither a row nor LB_ERR, which is -1, so a value that was never set cannot pass for an
    // answer of the list.
    int pickedAfterSwitch = -2;
    Run([&](HWND dialog) {
        Pick(dialog, 0);
        Retype(dialog, IDC_TRANSITDAYS, "1x");
        Pick(dialog, 1); // refused: 1x is no number of days
        pickedAfterSwitch = static_cast<int>(SendDlgItemMessage(dialog, IDC_TRANSITLIST, LB_GETCURSEL, 0, 0));
        ClickDialogButton(dialog, IDC_TRANSITOK); // refused too: the dialog stays
        afterOk = ReadWholeFile(SettingsPath());
        Retype(dialog, IDC_TRANSITDAYS, "1000"); // three characters at most: 100
        ClickDialogButton(dialog, IDC_TRANSITOK);
    });
    EXPECT_EQ(pickedAfterSwitch, 0);
    // One box for the refused switch of rows and one for the refused OK; the second OK, with 100
    // in the edit, must add none.
    ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
    for (const RecordedMessageBox& box : RecordedMessageBoxes()) {
        EXPECT_EQ(box.text, "Type the days as a whole number from 0 to 999.");
        EXPECT_EQ(box.caption, "Transit Times");
    }
    EXPECT_EQ(afterOk, before);
    EXPECT_EQ(ReadWholeFile(SettingsPath()), "[Transit]\r\nUPS-Ground=100\r\nDefault=10\r\nHandling=2\r\n");
}

TEST_F(TransitDialog, ATextThatCannotBeAKeyIsRefusedAndAKnownOneIsPicked) {
    std::vector<std::string> rows;
    int picked = -1;
    Run([&](HWND dialog) {
        // The empty name has to come first: Retype types nothing for it, so it is tested only
        // while the edit is still empty.
        for (const char* name : {"", "a=b"}) {
            Retype(dialog, IDC_TRANSITNEWNAME, name);
            ClickDialogButton(dialog, IDC_TRANSITADD);
        }
        Retype(dialog, IDC_TRANSITNEWNAME, "usps-prty");
        ClickDialogButton(dialog, IDC_TRANSITADD);
        picked = static_cast<int>(SendDlgItemMessage(dialog, IDC_TRANSITLIST, LB_GETCURSEL, 0, 0));
        rows = Rows(dialog);
        ClickDialogButton(dialog, IDC_TRANSITCANCEL);
    });
    ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, "Type the Ship Via text to add, as the orders have it.");
    EXPECT_NE(RecordedMessageBoxes()[1].text.find("cannot be kept in VANTREL.INI"), std::string::npos);
    // Case does not count in the match: usps-prty finds USPS-Prty, the tenth built-in text. The
    // list keeps its 15 rows, so none was added.
    EXPECT_EQ(picked, 9);
    EXPECT_EQ(rows.size(), 15u);
}

TEST_F(TransitDialog, CancelStoresNothingAndHelpOpensItsTopic) {
    WriteWholeFile(SettingsPath(), "[Transit]\r\nUPS-Ground=5\r\n");
    Run([&](HWND dialog) {
        Retype(dialog, IDC_TRANSITDAYS, "9");
        ClickDialogButton(dialog, IDC_TRANSITHELP);
        // Leaves by the IDCANCEL command, which Windows also sends for the Esc key, rather than by
        // the button's own id.
        PressDialogCommand(dialog, IDCANCEL);
    });
    // Default and Handling are still absent: opening the dialog does not fill up a section that
    // exists. An OK that succeeds does write both, as the test of the failed write shows.
    EXPECT_EQ(ReadWholeFile(SettingsPath()), "[Transit]\r\nUPS-Ground=5\r\n");
    ASSERT_EQ(RecordedHelpCalls().size(), 1u);
    EXPECT_EQ(RecordedHelpCalls()[0].keyword, "Transit Times");
    bool hasTopic = false;
    for (std::size_t i = 0; i < ProgramHelpTopicCount; ++i)
        hasTopic = hasTopic || std::string(ProgramHelpTopics[i].keyword) == "Transit Times";
    EXPECT_TRUE(hasTopic);
}

TEST_F(TransitDialog, AFailedWriteIsToldOnceAndTheDialogStaysWithWhatWasTyped) {
    WriteWholeFile(SettingsPath(), "[Transit]\r\nUPS-Ground=5\r\n");
    std::string daysAfterFailure;
    Run([&](HWND dialog) {
        Retype(dialog, IDC_TRANSITDAYS, "7");
        // Only one call fails, so the first OK meets the full disk and the second one can store
        // the 7 that is still in the edit.
        FailFileCallOf("RenameFile", 1, ENOSPC);
        ClickDialogButton(dialog, IDC_TRANSITOK);
        daysAfterFailure = Days(dialog);
        ClickDialogButton(dialog, IDC_TRANSITOK);
    });
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_NE(RecordedMessageBoxes()[0].text.find("could not write"), std::string::npos)
        << RecordedMessageBoxes()[0].text;
    EXPECT_EQ(daysAfterFailure, "7");
    EXPECT_EQ(ReadWholeFile(SettingsPath()), "[Transit]\r\nUPS-Ground=7\r\nDefault=10\r\nHandling=2\r\n");
}

} // namespace
