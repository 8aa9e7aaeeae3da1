// SPDX-License-Identifier: GPL-3.0-or-later
// The setup dialog, driven as a user would, checked in the settings file.
#include "app/app_state.h"
#include "platform/gdi.h"
#include "platform/person_input.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "platform/shell.h"
#include "resources/module.h"
#include "resources/resource_ids.h"
#include "setup/setup_dialog.h"
#include "tests/support/dialog_buttons.h"
#include "tests/support/windows_folder.h"

#include <functional>
#include <string>

namespace {

// Opens the setup dialog, acts on its controls as a user and checks what is left in the settings
// file, in App and in the recorded message boxes and help calls. A test stores its starting values
// and calls Run, which queues the user's actions before it starts the dialog; the actions run
// while the dialog is open, and a button press then ends it. Checks within the actions see the
// controls, and checks after Run see what was stored. The settings file lasts through a test, so a
// second Run starts from what the first one left.
constexpr const char* Settings = "VANTREL.INI";
// Given as the default when a key is read, so that a missing key can be told from one stored with
// an empty value.
constexpr const char* Missing = "<missing>";

class SetupDialog : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        ResetApplicationState();
        // Set after the reset, which could otherwise undo it, and before any dialog is started.
        App.AppInstance = &VantrelModule;
    }

    // Runs the dialog with `act` as the user, then presses `press`.
    void Run(const std::function<void(HWND)>& act, int press) {
        // The lambda holds references to the arguments of Run. That works because the dialog opens
        // and closes within StartSetupDialog, before Run returns.
        SetNextDialogAction("SETUP", [&](HWND dialog) {
            act(dialog);
            PressDialogCommand(dialog, press);
        });
        StartSetupDialog(App.MainWindow);
        EXPECT_EQ(UnansweredDialogs(), 0);
    }

    static std::string Stored(const char* key) {
        // Longer than the 200 characters of LongText, so a cut seen in a test was made by the
        // dialog and not by this buffer.
        char value[400];
        GetPrivateProfileString("Vantrel", key, Missing, value, sizeof value, Settings);
        return value;
    }
    static void Store(const char* key, const std::string& value) {
        WritePrivateProfileString("Vantrel", key, value.c_str(), Settings);
    }
    static std::string TextOf(HWND dialog, int id) {
        char text[400];
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }
    // The index counts from 0, so COM1 is 0; it is -1 when no entry is chosen.
    static int ChosenPort(HWND dialog) {
        return static_cast<int>(SendDlgItemMessage(dialog, IDC_SETUPMODEMPORT, CB_GETCURSEL, 0, 0));
    }
    static void ChoosePort(HWND dialog, int index) {
        SendDlgItemMessage(dialog, IDC_SETUPMODEMPORT, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
};

struct FieldCase {
    const char* key;
    int control;
    // How many characters of a longer stored value the control shows when the dialog opens.
    std::size_t shown;
    // How many characters of a longer typed text reach the settings file. This can be fewer than
    // are shown (tax rate, 19 against 143) or more (dialing prefix, 15 against 13).
    std::size_t stored;
};
const FieldCase FieldCases[] = {
    {"TaxRate", IDC_SETUPTAXRATE, 143, 19},
    {"DialingPrefix", IDC_SETUPDIALPREFIX, 13, 15},
    {"WordProcessorEXE", IDC_SETUPWPCOMMAND, 143, 143},
    {"WordProcessorWorkDir", IDC_SETUPWPWORKDIR, 143, 143},
    {"CompanyName", IDC_SETUPCOMPANYNAME, 99, 99},
    {"Address1", IDC_SETUPADDRESS1, 99, 99},
    {"Address2", IDC_SETUPADDRESS2, 99, 99},
    {"CityStateZip", IDC_SETUPCITYSTATEZIP, 99, 99},
};

// A long text that tells where it was cut.
std::string LongText(char first) {
    // The characters repeat every ten, "abcdefghijabc..." from 'a', so the last one kept shows a
    // cut that is off by one. At 200 characters the text is longer than any limit in FieldCases.
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += static_cast<char>(first + i % 10);
    return text;
}

TEST_F(SetupDialog, EveryKeyIsShownAndStoredCutToItsLength) {
    // Letters are stored first and digits typed later, so a value that was not replaced shows at
    // once.
    for (const FieldCase& c : FieldCases)
        Store(c.key, LongText('a'));
    Run(
        [&](HWND dialog) {
            for (const FieldCase& c : FieldCases) {
                EXPECT_EQ(TextOf(dialog, c.control), LongText('a').substr(0, c.shown)) << c.key;
                SetDlgItemText(dialog, c.control, LongText('0').c_str());
            }
        },
        IDC_SETUPOK);
    for (const FieldCase& c : FieldCases)
        EXPECT_EQ(Stored(c.key), LongText('0').substr(0, c.stored)) << c.key;
    // The copies in memory are cut at the same lengths as the stored values.
    EXPECT_EQ(std::string(App.DialingPrefix), LongText('0').substr(0, 15));
    EXPECT_EQ(std::string(App.WordProcessorEXE), LongText('0').substr(0, 143));
    EXPECT_EQ(std::string(App.WordProcessorWorkDir), LongText('0').substr(0, 143));
}

TEST_F(SetupDialog, APrefixOfFifteenShowsThirteenNextTime) {
    Run([](HWND dialog) { SetDlgItemText(dialog, IDC_SETUPDIALPREFIX, "12345678901234567890"); }, IDC_SETUPOK);
    EXPECT_EQ(Stored("DialingPrefix"), "123456789012345");
    // OK stores what the control holds, not what the file held. The control shows 13 of the 15
    // characters, so pressing OK with no change shortens the stored prefix to 13. IDOK is accepted
    // here just as the dialog's own OK button is.
    Run([](HWND dialog) { EXPECT_EQ(TextOf(dialog, IDC_SETUPDIALPREFIX), "1234567890123"); }, IDOK);
    EXPECT_EQ(Stored("DialingPrefix"), "1234567890123");
}

TEST_F(SetupDialog, TheTaxRateIsStoredAsTypedAndHeldAsANumber) {
    // The text goes into the file unchanged, while the number is taken from its beginning: "6.5 %"
    // gives 6.5, and "abc", with no number at its start, gives 0.
    struct Case {
        const char* typed;
        float rate;
    } cases[] = {{"7.25", 7.25f}, {"abc", 0.0f}, {"6.5 %", 6.5f}};
    for (const Case& c : cases) {
        // No case expects 99, so for "abc" the rate must really be set to 0 and not just left
        // alone.
        App.TaxRate = 99.0f;
        Run([&](HWND dialog) { SetDlgItemText(dialog, IDC_SETUPTAXRATE, c.typed); }, IDC_SETUPOK);
        EXPECT_EQ(Stored("TaxRate"), c.typed);
        EXPECT_FLOAT_EQ(App.TaxRate, c.rate) << c.typed;
    }
}

// A person's keys: the dialog opens in the company name with its text
// selected, and Tab reaches the tax rate the same way, so what is typed
// replaces what was there.
TEST_F(SetupDialog, TypingAsItOpensAndAfterTabReplacesTheFieldsText) {
    Store("CompanyName", "Acme Tools");
    Store("TaxRate", "7.25");
    Run(
        [](HWND dialog) {
            // Nothing is clicked or selected first. If the dialog opened without selecting the old
            // name, "Roe" would be added to it.
            PersonTypes(dialog, "Roe");
            // The tax rate is six steps after the company name in the tab order; a control put
            // between them changes this count.
            for (int field = 0; field < 6; ++field)
                PersonPressesKey(dialog, PersonKey::Tab);
            EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_SETUPTAXRATE);
            PersonTypes(dialog, "8");
        },
        IDC_SETUPOK);
    EXPECT_EQ(Stored("CompanyName"), "Roe");
    EXPECT_EQ(Stored("TaxRate"), "8");
}

TEST_F(SetupDialog, TheStoredModemPortPicksTheListEntry) {
    // The stored text is matched as the beginning of an entry, in any case: "com2" picks COM2 and
    // "COM" picks the first entry, COM1. OK then stores the full text of the entry. When nothing
    // matches, no entry is chosen and OK leaves the key as it was, so LPT1 survives and a missing
    // key stays missing.
    struct Case {
        const char* stored; // nullptr: no key at all
        int chosen;
        const char* storedAfterOk;
    } cases[] = {
        {"com2", 1, "COM2"},  {"COM", 0, "COM1"}, {"COM4", 3, "COM4"},
        {"LPT1", -1, "LPT1"}, {"", -1, ""},       {nullptr, -1, Missing},
    };
    for (const Case& c : cases) {
        // A null value deletes the key, so the last case does not see the value of the one before.
        WritePrivateProfileString("Vantrel", "ModemPort", c.stored, Settings);
        // Neither an index nor the -1 for no choice, so it would show that the lambda never ran.
        int chosen = -2;
        Run([&](HWND dialog) { chosen = ChosenPort(dialog); }, IDC_SETUPOK);
        const char* what = c.stored != nullptr ? c.stored : "(no key)";
        EXPECT_EQ(chosen, c.chosen) << what;
        EXPECT_EQ(Stored("ModemPort"), c.storedAfterOk) << what;
    }
}

TEST_F(SetupDialog, TheListOffersTheFourPortsAndStoresTheChoice) {
    Run(
        [](HWND dialog) {
            EXPECT_EQ(SendDlgItemMessage(dialog, IDC_SETUPMODEMPORT, CB_GETCOUNT, 0, 0), 4);
            for (int i = 0; i < 4; ++i) {
                // CB_GETLBTEXT is given no buffer size, so the buffer must be large enough for the
                // longest entry.
                char name[16] = "";
                SendDlgItemMessage(dialog, IDC_SETUPMODEMPORT, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                   reinterpret_cast<LPARAM>(name));
                EXPECT_EQ(std::string(name), "COM" + std::to_string(i + 1));
            }
            // Index 2 is the third entry, COM3.
            ChoosePort(dialog, 2);
        },
        IDC_SETUPOK);
    EXPECT_EQ(Stored("ModemPort"), "COM3");
    EXPECT_STREQ(App.ModemPort, "COM3");
}

// A full disk: every key's write fails, and the user is told once.
TEST_F(SetupDialog, SettingsThatCannotBeWrittenAreToldOnce) {
    WriteWholeFile(PathOf(Settings), "[Vantrel]\r\nTaxRate=6\r\n");
    Run(
        [](HWND dialog) {
            SetDlgItemText(dialog, IDC_SETUPTAXRATE, "7.5");
            // The fault is set while the dialog is open, so it hits the writes that OK makes and
            // not the opening.
            FailFileCallOf("CreateUniqueFile", 1, 28 /* ENOSPC */, true);
        },
        IDC_SETUPOK);
    // Cleared before the file is read back. The old content must still be there whole, since a
    // failed write may not damage it.
    ClearFileFaults();
    EXPECT_EQ(ReadWholeFile(PathOf(Settings)), "[Vantrel]\r\nTaxRate=6\r\n");
    // The next lines use the first entry, so the test stops here if there is none.
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, "Error, could not write\nthe settings file: " + PathOf(Settings));
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");
}

TEST_F(SetupDialog, CancelWritesNothing) {
    Store("TaxRate", "5");
    Store("ModemPort", "COM1");
    // The whole file is compared, so a write to any key would be noticed.
    const std::string before = ReadWholeFile(PathOf(Settings));
    // The dialog's own Cancel button, and the standard command that Windows sends for the Escape
    // key.
    for (const int cancel : {IDC_SETUPCANCEL, IDCANCEL}) {
        Run(
            [](HWND dialog) {
                for (const FieldCase& c : FieldCases)
                    SetDlgItemText(dialog, c.control, "changed");
                ChoosePort(dialog, 3);
            },
            cancel);
        EXPECT_EQ(ReadWholeFile(PathOf(Settings)), before);
        // The file holds 5, but the rate in memory stays at 0: neither opening the dialog nor
        // Cancel loads it.
        EXPECT_EQ(App.TaxRate, 0.0f);
    }
}

TEST_F(SetupDialog, OpeningRefreshesTheValuesHeldInMemory) {
    Store("DialingPrefix", "9,");
    Store("WordProcessorEXE", "abiword");
    Store("WordProcessorWorkDir", "/tmp");
    Store("ModemPort", "COM2");
    // The user does nothing and cancels, so the values checked below can come only from the
    // opening.
    Run([](HWND) {}, IDC_SETUPCANCEL);
    EXPECT_STREQ(App.DialingPrefix, "9,");
    EXPECT_STREQ(App.WordProcessorEXE, "abiword");
    EXPECT_STREQ(App.WordProcessorWorkDir, "/tmp");
    EXPECT_STREQ(App.ModemPort, "COM2");
}

TEST_F(SetupDialog, OkWithEverythingEmpty) {
    // Not 0, so that the check at the end shows that OK set the rate from the empty text.
    App.TaxRate = 7.0f;
    Run(
        [](HWND dialog) {
            for (const FieldCase& c : FieldCases)
                SetDlgItemText(dialog, c.control, "");
        },
        IDC_SETUPOK);
    for (const FieldCase& c : FieldCases)
        EXPECT_EQ(Stored(c.key), "") << c.key;
    // The emptied fields are stored as empty keys, but with no port chosen the port's key is not
    // written at all.
    EXPECT_EQ(Stored("ModemPort"), Missing);
    EXPECT_EQ(App.TaxRate, 0.0f);
}

TEST_F(SetupDialog, OnlyTheBackgroundAndStaticTextsTurnGray) {
    Run(
        [](HWND dialog) {
            // No text is measured here, so an empty size will do.
            HDC dc = CreateRecordingDC([](const std::string&) { return SIZE{}; });
            const LRESULT gray = reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
            const auto colour = [&](HWND window) {
                // Calls the dialog procedure directly, since its return value is what counts: the
                // brush for the background, or 0 to leave the colours to the default handling.
                return SETUPPROC(dialog, WM_CTLCOLOR, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window));
            };
            EXPECT_EQ(colour(dialog), gray);
            EXPECT_EQ(colour(GetDlgItem(dialog, IDC_STATIC)), gray);
            EXPECT_EQ(colour(GetDlgItem(dialog, IDC_SETUPTAXRATE)), 0);
            EXPECT_EQ(colour(GetDlgItem(dialog, IDC_SETUPMODEMPORT)), 0);
            EXPECT_EQ(colour(GetDlgItem(dialog, IDC_SETUPOK)), 0);
            DeleteDC(dc);
        },
        IDC_SETUPCANCEL);
}

TEST_F(SetupDialog, HelpOpensTheSetupTopicAndTheDialogStays) {
    Run(
        [](HWND dialog) {
            ClickDialogButton(dialog, IDC_SETUPHELP);
            EXPECT_TRUE(IsWindow(dialog));
            // Typed after Help, and stored by OK below, to show that the dialog still works.
            SetDlgItemText(dialog, IDC_SETUPTAXRATE, "3");
        },
        IDC_SETUPOK);
    ASSERT_EQ(RecordedHelpCalls().size(), 1u);
    EXPECT_EQ(RecordedHelpCalls()[0].file, "VANTREL.HLP");
    EXPECT_EQ(RecordedHelpCalls()[0].command, HELP_KEY);
    EXPECT_EQ(RecordedHelpCalls()[0].keyword, "Setup");
    EXPECT_EQ(Stored("TaxRate"), "3") << "the dialog went on after Help";
}

// The box of the reminder at start: checked only by a stored 1, stored as 1
// or 0 on OK, and untouched by Cancel.
TEST_F(SetupDialog, TheLateReminderBoxIsCheckedOnlyByOneAndStoredAsOneOrZero) {
    // Only "1" checks the box. A "2" is not taken as yes, and OK replaces it with "0"; a missing
    // key becomes "0" or "1" as well, since OK stores the box in each case.
    const struct {
        const char* stored; // nullptr: missing
        UINT shown;
        bool click;
        const char* storedAfter;
    } cases[] = {
        {nullptr, BST_UNCHECKED, false, "0"}, {nullptr, BST_UNCHECKED, true, "1"}, {"1", BST_CHECKED, false, "1"},
        {"1", BST_CHECKED, true, "0"},        {"2", BST_UNCHECKED, false, "0"},
    };
    for (const auto& c : cases) {
        WritePrivateProfileString("Vantrel", "LateReminder", c.stored, Settings);
        // Not a state that a button can have, so it would show that the box was never read.
        UINT shown = 99;
        Run(
            [&](HWND dialog) {
                shown = IsDlgButtonChecked(dialog, IDC_SETUPLATEREMINDER);
                // One click turns the box over: a stored "1" ends as "0", and a missing key as
                // "1".
                if (c.click)
                    UserClick(GetDlgItem(dialog, IDC_SETUPLATEREMINDER));
            },
            IDC_SETUPOK);
        EXPECT_EQ(shown, c.shown) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(Stored("LateReminder"), c.storedAfter) << (c.stored ? c.stored : "missing") << c.click;
    }
    // The last case left "0" in the file. The click checks the box, so "1" would be found there if
    // Cancel stored it.
    Run([](HWND dialog) { UserClick(GetDlgItem(dialog, IDC_SETUPLATEREMINDER)); }, IDC_SETUPCANCEL);
    EXPECT_EQ(Stored("LateReminder"), "0") << "Cancel stores nothing";
}

} // namespace
