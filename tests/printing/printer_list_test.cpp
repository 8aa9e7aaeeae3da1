// SPDX-License-Identifier: GPL-3.0-or-later
// The printer list of the label dialog over a WIN.INI of the test's, and the
// switch of the default printer for one job.
#include "app/app_state.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "printing/printer_list.h"
#include "resources/module.h"
#include "resources/resource_ids.h"
#include "store/settings.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the label dialog's printer list against a WIN.INI that each test writes first. WithList
// opens the dialog, FILLPROC fills the list and records the default printer in SavedDefault, and
// the test's callback inspects or changes the selection before the dialog closes. UseChosenPrinter
// then makes the selection the device entry and stores it as the setting, and
// RestoreDefaultPrinter puts the recorded default back. SavedDefault is at namespace scope because
// a plain dialog procedure cannot capture it, and the tests read it after the dialog has gone.
SavedDefaultPrinter SavedDefault;

LRESULT FILLPROC(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG)
        return FALSE;
    FillPrinterList(dialog, IDC_PRINTERLIST, SavedDefault, Setting::LabelPrinter);
    return TRUE;
}

class PrinterListTest : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        ResetApplicationState();
        App.AppInstance = &VantrelModule;
        // Clears what the previous test recorded, since the variable outlives each fixture.
        SavedDefault = SavedDefaultPrinter{};
    }

    void UseWinIni(const std::string& text) { WriteWholeFile(PathOf("WIN.INI"), text); }

    static std::string Device() {
        char value[512];
        // The fallback text tells an absent device entry from one that is present but empty.
        GetProfileString("windows", "device", "<missing>", value, sizeof value);
        return value;
    }
    static std::string StoredChoice() {
        char value[144];
        ReadSetting(Setting::LabelPrinter, value, sizeof value);
        return value;
    }

    // Opens the label dialog's template with the list filled, runs `act` on it
    // and closes it.
    void WithList(const std::function<void(HWND)>& act) {
        // The action is registered before DialogBox because that call is modal and returns only
        // after EndDialog. Capturing `act` by reference is enough for the same reason.
        SetNextDialogAction("PRINTLABEL", [&](HWND dialog) {
            act(dialog);
            EndDialog(dialog, 1);
        });
        // The 1 is the value given to EndDialog above, so this also shows that the action ran to
        // its end; a dialog that could not be created would give -1.
        ASSERT_EQ(DialogBox(&VantrelModule, "PRINTLABEL", nullptr, FILLPROC), 1);
    }

    static std::vector<std::string> Texts(HWND dialog) {
        std::vector<std::string> texts;
        const LRESULT count = SendDlgItemMessage(dialog, IDC_PRINTERLIST, CB_GETCOUNT, 0, 0);
        // CB_GETCOUNT gives a negative value on an error, which leaves the result empty.
        for (LRESULT i = 0; i < count; ++i) {
            char text[512] = "";
            SendDlgItemMessage(dialog, IDC_PRINTERLIST, CB_GETLBTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(text));
            texts.emplace_back(text);
        }
        return texts;
    }
    static std::string Selected(HWND dialog) {
        const LRESULT at = SendDlgItemMessage(dialog, IDC_PRINTERLIST, CB_GETCURSEL, 0, 0);
        // With nothing selected CB_GETCURSEL gives CB_ERR, which is -1 and must not be used as an
        // index.
        if (at < 0)
            return "<none>";
        return Texts(dialog)[static_cast<std::size_t>(at)];
    }
    static void Choose(HWND dialog, const std::string& text) {
        const std::vector<std::string> texts = Texts(dialog);
        // A text that is not listed leaves the selection as it was; among equal texts the last one
        // wins.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == text)
                SendDlgItemMessage(dialog, IDC_PRINTERLIST, CB_SETCURSEL, i, 0);
        }
    }
};

// The entries stand as Zeta, A, Middle, so their order in the file differs from the sorted order
// A, Middle, Zeta. The section comes last so that a test can append further printers to it.
constexpr const char* ThreePrinters = "[windows]\r\ndevice=Zeta,HPPCL,LPT1:\r\n"
                                      "[PrinterPorts]\r\n"
                                      "Zeta=HPPCL,LPT1:,15,45\r\n"
                                      "A=PSCRIPT,LPT2:,15,45\r\n"
                                      "Middle=EPSON9,COM1:,15,45\r\n";

TEST_F(PrinterListTest, ListIsSortedWhileTheTableKeepsPrinterPortsOrder) {
    UseWinIni(ThreePrinters);
    WithList([&](HWND dialog) {
        EXPECT_EQ(Texts(dialog), (std::vector<std::string>{"A on LPT2:", "Middle on COM1:", "Zeta on LPT1:"}));
        EXPECT_EQ(Selected(dialog), "Zeta on LPT1:");
        Choose(dialog, "A on LPT2:");
        UseChosenPrinter(dialog, IDC_PRINTERLIST, Setting::LabelPrinter);
        // A is at position 0 of the list but second in [PrinterPorts]. Taking the list position
        // for a table index would give Zeta and HPPCL here.
        EXPECT_EQ(Device(), "A,PSCRIPT,LPT2:");
        EXPECT_EQ(StoredChoice(), "A on LPT2:");
    });
    // Still the device from when the list was filled, not the one UseChosenPrinter wrote since.
    EXPECT_EQ(SavedDefault.device, "Zeta,HPPCL,LPT1:");
    RestoreDefaultPrinter(SavedDefault);
    EXPECT_EQ(Device(), "Zeta,HPPCL,LPT1:");
}

TEST_F(PrinterListTest, WithoutADeviceEntryTheFirstIsSelectedAndTheEntryStaysMissing) {
    UseWinIni("[PrinterPorts]\r\nZeta=HPPCL,LPT1:\r\nA=PSCRIPT,LPT2:\r\n");
    WithList([&](HWND dialog) {
        // First means first in the sorted list: Zeta comes first in the file, yet A is selected.
        EXPECT_EQ(Selected(dialog), "A on LPT2:");
        UseChosenPrinter(dialog, IDC_PRINTERLIST, Setting::LabelPrinter);
        EXPECT_EQ(Device(), "A,PSCRIPT,LPT2:");
    });
    EXPECT_EQ(SavedDefault.device, "No printers are setup!");
    // The missing entry comes back missing rather than as a device that names
    // no printer, so the next start sets the system's default again.
    RestoreDefaultPrinter(SavedDefault);
    EXPECT_EQ(Device(), "<missing>");
}

TEST_F(PrinterListTest, LaterOfTwoPrintersWithTheSameDriverAndPortIsTheDefaults) {
    // The default is matched by driver and port, not by name. Alpha and Beta both have HPPCL on
    // LPT1:, while the entry named Office has another driver and port and is passed over.
    UseWinIni("[windows]\r\ndevice=Office,HPPCL,LPT1:\r\n[PrinterPorts]\r\n"
              "Alpha=HPPCL,LPT1:\r\nOffice=PSCRIPT,LPT2:\r\nBeta=HPPCL,LPT1:\r\n");
    WithList([&](HWND dialog) { EXPECT_EQ(Selected(dialog), "Beta on LPT1:"); });
}

TEST_F(PrinterListTest, DefaultsDriverContainingTheEntrysMatches) {
    // HPPCL5A contains HPPCL and the port is equal, so Laser matches. Another shares only the
    // port; it sorts first, so a fallback to the first entry would show up as a wrong selection.
    UseWinIni("[windows]\r\ndevice=LaserJet,HPPCL5A,LPT1:\r\n[PrinterPorts]\r\n"
              "Another=PSCRIPT,LPT1:\r\nLaser=HPPCL,LPT1:\r\nZebra=PSCRIPT,COM2:\r\n");
    WithList([&](HWND dialog) { EXPECT_EQ(Selected(dialog), "Laser on LPT1:"); });
}

TEST_F(PrinterListTest, StoredChoiceSelects) {
    struct Case {
        const char* stored;
        const char* selected;
    };
    // The sorted list is A, hp laserjet, Middle, Zeta. The stored "hp" begins an entry's text and
    // still does not select it, and an unknown printer gives A rather than the default Zeta.
    const Case cases[] = {
        {"HP LaserJet on LPT1:", "hp laserjet on lpt1:"}, // case ignored
        {"hp", "Zeta on LPT1:"},                          // 2 characters: the default's entry
        {"Nobody on LPT9:", "A on LPT2:"},                // matching nothing: the first
    };
    for (const Case& c : cases) {
        UseWinIni(std::string(ThreePrinters) + "hp laserjet=HPPCL5,lpt1:\r\n");
        WriteSetting(Setting::LabelPrinter, c.stored);
        WithList([&](HWND dialog) { EXPECT_EQ(Selected(dialog), c.selected) << c.stored; });
    }
}

TEST_F(PrinterListTest, EmptyPrinterPortsLeavesTheDefaultAndStoresAnEmptyChoice) {
    UseWinIni("[windows]\r\ndevice=Zeta,HPPCL,LPT1:\r\n[PrinterPorts]\r\n");
    WriteSetting(Setting::LabelPrinter, "Zeta on LPT1:");
    WithList([&](HWND dialog) {
        EXPECT_TRUE(Texts(dialog).empty());
        EXPECT_EQ(Selected(dialog), "<none>");
        // With no selection this must leave the device entry alone, yet it still overwrites the
        // stored choice.
        UseChosenPrinter(dialog, IDC_PRINTERLIST, Setting::LabelPrinter);
    });
    EXPECT_EQ(Device(), "Zeta,HPPCL,LPT1:");
    EXPECT_EQ(StoredChoice(), "");
    // Looks for the key in the file itself, since an empty value read back does not show that the
    // entry is there.
    EXPECT_NE(ReadWholeFile(PathOf("VANTREL.INI")).find("LabelPrinter="), std::string::npos);
}

TEST_F(PrinterListTest, ValueWithSeveralPortsListsItsFirst) {
    // The value is a driver followed by groups of a port and two numbers; only LPT1: of the two
    // ports gets a line in the list.
    UseWinIni("[PrinterPorts]\r\nOffice=DRV,LPT1:,15,45,LPT2:,15,45\r\n");
    WithList([&](HWND dialog) {
        EXPECT_EQ(Texts(dialog), (std::vector<std::string>{"Office on LPT1:"}));
        UseChosenPrinter(dialog, IDC_PRINTERLIST, Setting::LabelPrinter);
        EXPECT_EQ(Device(), "Office,DRV,LPT1:");
    });
}

TEST_F(PrinterListTest, ManyPrintersWithLongNamesAreListedWhole) {
    std::string ini = "[windows]\r\ndevice=" + std::string(150, 'D') + ",CUPS,q:\r\n[PrinterPorts]\r\n";
    // With its number each name has 126 characters, so a list text has 126 + 4 + 127 = 257.
    const std::string longName = "Queue with a long name " + std::string(100, 'x');
    // Numbers from 100 to 139 all have three digits, so sorting as text keeps their numeric order
    // and 139 ends up at index 39.
    for (int i = 0; i < 40; ++i)
        ini += longName + std::to_string(100 + i) + "=CUPS," + longName + std::to_string(100 + i) + ":,15,45\r\n";
    UseWinIni(ini);
    WithList([&](HWND dialog) {
        const std::vector<std::string> texts = Texts(dialog);
        ASSERT_EQ(texts.size(), 40u);
        EXPECT_EQ(texts[39], longName + "139 on " + longName + "139:");
        Choose(dialog, texts[39]);
        UseChosenPrinter(dialog, IDC_PRINTERLIST, Setting::LabelPrinter);
        EXPECT_EQ(Device(), longName + "139,CUPS," + longName + "139:");
    });
    // The saved default comes back whole, not cut to a buffer's size.
    RestoreDefaultPrinter(SavedDefault);
    EXPECT_EQ(Device(), std::string(150, 'D') + ",CUPS,q:");
}

// One queue's name inside another's: each, as the default, preselects itself,
// since no queue's port lies within another's.
TEST_F(PrinterListTest, AQueueWhoseNameIsInsideAnothersPreselectsItselfAsTheDefault) {
    for (const char* chosen : {"Laser", "Upstairs_Laser"}) {
        SCOPED_TRACE(chosen);
        UseWinIni("");
        const std::string name = chosen;
        // Each pair is a queue's name and whether it is the default. The port is the name in
        // brackets, and "[Laser]" does not occur in "[Upstairs_Laser]", although the bare name
        // does.
        RefreshPrinterPortsFrom({{"Laser", name == "Laser"}, {"Upstairs_Laser", name == "Upstairs_Laser"}});
        WithList([&](HWND dialog) { EXPECT_EQ(Selected(dialog), name + " on [" + name + "]"); });
        // Listed the other way round as well.
        UseWinIni("");
        // A later match wins over an earlier one, so a single order could give the right answer by
        // chance.
        RefreshPrinterPortsFrom({{"Upstairs_Laser", name == "Upstairs_Laser"}, {"Laser", name == "Laser"}});
        WithList([&](HWND dialog) { EXPECT_EQ(Selected(dialog), name + " on [" + name + "]"); });
    }
}

} // namespace
