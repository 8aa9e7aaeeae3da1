// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_state.h"
#include "platform/gdi.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "platform/shell.h"
#include "reports/date_dialog.h"
#include "reports/report_dialog.h"
#include "reports/report_files.h"
#include "resources/module.h"
#include "resources/resource_ids.h"
#include "tests/reports/report_files_fixture.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/dialog_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the date selection and the report listing as a user would, with clicks, keys and typed
// text, and checks the fields, the shared App state and the value each dialog returns. A dialog is
// modal, so a test hands its steps over first with SetNextDialogAction; they run while DialogBox
// is active and must end the dialog. What a test needs from the controls is copied out during
// those steps. The date dialog leaves its choice in App.ReportKind, App.ReportFrom and
// App.ReportTo, and the listing tests set the same fields by hand before they open the report.
std::string FieldOf(HWND dialog, int id) {
    char text[64];
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// Sizes its buffer from the control, since a report is longer than the 64 bytes FieldOf allows.
// WM_GETTEXTLENGTH leaves out the closing null, hence the + 1, and the resize then drops it: a
// text of 5 characters gets 6 bytes and ends with 5.
std::string WholeTextOf(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    std::string text(static_cast<std::size_t>(SendMessage(control, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

class DateDialogTest : public ReportFilesTest {
protected:
    // The action is registered before DialogBox, which returns only when the dialog has ended. The
    // result tells how: 1 for a chosen report, 0 for none.
    int RunDate(std::function<void(HWND)> action) {
        SetNextDialogAction("DATE", std::move(action));
        return DialogBox(&VantrelModule, "DATE", App.MainWindow, DATEPROC);
    }
};

TEST_F(DateDialogTest, OpensOnEverythingUpToToday) {
    SetToday({1995, 3, 15});
    std::string from, to;
    RunDate([&](HWND dialog) {
        from = FieldOf(dialog, IDC_REPORTFROM);
        to = FieldOf(dialog, IDC_REPORTTO);
        ClickDialogButton(dialog, IDC_REPORTCANCEL);
    });
    EXPECT_EQ(from, "00/00/00");
    EXPECT_EQ(to, "03/15/95");
}

TEST_F(DateDialogTest, PresetsFillBothFieldsFromToday) {
    SetToday({1995, 3, 15});
    struct Preset {
        int id;
        const char* from;
        const char* to;
    };
    // Worked from March 15, 1995. The end of a month is written as day 31 whatever its length, so
    // last month ends on 02/31/95. Only the year to date ends on the day itself.
    const Preset presets[] = {{IDC_THISMONTH, "03/01/95", "03/31/95"},
                              {IDC_LASTMONTH, "02/01/95", "02/31/95"},
                              {IDC_YEARTODATE, "01/01/95", "03/15/95"},
                              {IDC_ALLORDERS, "00/00/00", "99/99/99"}};
    RunDate([&](HWND dialog) {
        // The presets are pressed one after another in one dialog, so each has to replace both
        // fields that the one before it filled.
        for (const Preset& preset : presets) {
            UserClick(GetDlgItem(dialog, preset.id));
            EXPECT_EQ(FieldOf(dialog, IDC_REPORTFROM), preset.from) << preset.id;
            EXPECT_EQ(FieldOf(dialog, IDC_REPORTTO), preset.to) << preset.id;
        }
        ClickDialogButton(dialog, IDC_REPORTCANCEL);
    });
}

// A preset reads the clock when it is pressed, not when the dialog opened.
TEST_F(DateDialogTest, PresetsTakeTodayAtEachPress) {
    SetToday({1995, 3, 15});
    std::string from, to;
    RunDate([&](HWND dialog) {
        // The clock moves after the dialog has opened. January 10, 2000 also makes last month step
        // back over the year, to December 99; the opening day would have given 02/01/95.
        SetToday({2000, 1, 10});
        UserClick(GetDlgItem(dialog, IDC_LASTMONTH));
        from = FieldOf(dialog, IDC_REPORTFROM);
        to = FieldOf(dialog, IDC_REPORTTO);
        ClickDialogButton(dialog, IDC_REPORTCANCEL);
    });
    EXPECT_EQ(from, "12/01/99");
    EXPECT_EQ(to, "12/31/99");
}

TEST_F(DateDialogTest, EachReportButtonLeavesItsKindAndTheFieldsAsTyped) {
    struct Choice {
        int id;
        int kind;
    };
    for (const Choice choice :
         {Choice{IDC_ORDERREPORT, 1}, Choice{IDC_PAYMENTREPORT, 2}, Choice{IDC_LATEREPORT, LateReportKind}}) {
        const int result = RunDate([&](HWND dialog) {
            // A date without leading zeros and an empty field show that the dialog passes on what
            // was typed, without padding, checking or filling it in.
            SetDlgItemText(dialog, IDC_REPORTFROM, "1/5/95");
            SetDlgItemText(dialog, IDC_REPORTTO, "");
            UserClick(GetDlgItem(dialog, choice.id));
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(App.ReportKind, choice.kind);
        EXPECT_STREQ(App.ReportFrom, "1/5/95");
        EXPECT_STREQ(App.ReportTo, "");
    }
}

// None of the dialog's buttons is the default one: Enter gives IDOK.
TEST_F(DateDialogTest, EnterInADateFieldChoosesTheOrderReport) {
    RunDate([](HWND dialog) {
        UserSetFocus(GetDlgItem(dialog, IDC_REPORTTO));
        UserPressKey(dialog, VK_RETURN);
        PumpMessages();
    });
    EXPECT_EQ(App.ReportKind, 1);
    EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(DateDialogTest, AFieldTakesNoNinthCharacter) {
    std::string typed;
    RunDate([&](HWND dialog) {
        HWND from = GetDlgItem(dialog, IDC_REPORTFROM);
        // The field opens with 00/00/00, already eight characters long, so it is emptied first.
        // The text has to be typed because an edit control's limit holds for user input, not for
        // SetDlgItemText. Of the ten characters in 03/15/1995, the first eight stay.
        SetDlgItemText(dialog, IDC_REPORTFROM, "");
        UserTypeText(from, "03/15/1995");
        typed = FieldOf(dialog, IDC_REPORTFROM);
        ClickDialogButton(dialog, IDC_REPORTCANCEL);
    });
    EXPECT_EQ(typed, "03/15/19");
}

// Esc, wherever the focus is, and the close box give IDCANCEL.
TEST_F(DateDialogTest, CancelEscAndCloseLeaveNoReport) {
    const std::function<void(HWND)> ways[] = {
        [](HWND dialog) { UserClick(GetDlgItem(dialog, IDC_REPORTCANCEL)); },
        [](HWND dialog) {
            UserSetFocus(GetDlgItem(dialog, IDC_REPORTFROM));
            UserPressKey(dialog, VK_ESCAPE);
            PumpMessages();
        },
        [](HWND dialog) {
            UserSetFocus(GetDlgItem(dialog, IDC_REPORTHELP));
            UserPressKey(dialog, VK_ESCAPE);
        },
        [](HWND dialog) { UserClickCloseBox(dialog); },
    };
    for (const auto& way : ways) {
        // Starts from a kind left by an earlier choice, so the 0 below shows that leaving the
        // dialog clears it.
        App.ReportKind = 2;
        EXPECT_EQ(RunDate(way), 0);
        EXPECT_EQ(App.ReportKind, 0);
    }
    EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(DateDialogTest, HelpOpensTheReportsTopicAndTheDialogStays) {
    bool stillOpen = false;
    RunDate([&](HWND dialog) {
        UserClick(GetDlgItem(dialog, IDC_REPORTHELP));
        stillOpen = IsWindowVisible(dialog) != FALSE;
        ClickDialogButton(dialog, IDC_REPORTCANCEL);
    });
    EXPECT_TRUE(stillOpen);
    ASSERT_FALSE(RecordedHelpCalls().empty());
    EXPECT_EQ(RecordedHelpCalls().back().file, "VANTREL.HLP");
    EXPECT_EQ(RecordedHelpCalls().back().command, HELP_KEY);
    EXPECT_EQ(RecordedHelpCalls().back().keyword, "Reports");
}

class ReportDialogTest : public ReportFilesTest {
protected:
    void SetUp() override {
        ReportFilesTest::SetUp();
        WriteCompanies(MarchCompanies());
        WriteOrders(MarchOrders());
        // Stands in for the date dialog: the report dialog takes its kind and its range from these
        // App fields.
        App.ReportKind = 1;
        std::snprintf(App.ReportFrom, sizeof App.ReportFrom, "03/01/95");
        std::snprintf(App.ReportTo, sizeof App.ReportTo, "03/31/95");
    }
    // The listing font outlives the dialog that made it, so it is released here and not by closing
    // the listing.
    void TearDown() override {
        if (App.ListingFont != nullptr)
            DeleteObject(App.ListingFont);
        ReportFilesTest::TearDown();
    }
    int RunReport(std::function<void(HWND)> action) {
        SetNextDialogAction("REPORT", std::move(action));
        return DialogBox(&VantrelModule, "REPORT", App.MainWindow, REPORTPROC);
    }
    // Reads the range from App and the records from the files, as the dialog under test is meant
    // to, so it has to be called while both are still as SetUp left them.
    static std::string Expected(ReportChoice choice) {
        return BuildReportFromFiles(choice, App.ReportFrom, App.ReportTo, "03/31/95", [](const std::string&) {}).text;
    }
};

TEST_F(ReportDialogTest, ShowsTheChosenReportReadOnly) {
    for (const int kind : {1, 2}) {
        App.ReportKind = kind;
        std::string shown, afterTyping;
        int lines = 0;
        const int result = RunReport([&](HWND dialog) {
            shown = WholeTextOf(dialog, IDC_LISTING);
            lines = static_cast<int>(SendDlgItemMessage(dialog, IDC_LISTING, EM_GETLINECOUNT, 0, 0));
            UserTypeText(GetDlgItem(dialog, IDC_LISTING), "typed");
            afterTyping = WholeTextOf(dialog, IDC_LISTING);
            ClickDialogButton(dialog, IDC_REPORTCANCEL);
        });
        EXPECT_EQ(result, 1);
        const std::string expected = Expected(kind == 1 ? ReportChoice::Orders : ReportChoice::Payment);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(afterTyping, expected);
        std::size_t lineEnds = 0;
        // Counts line ends, stepping over both characters of each. An edit control has one line
        // more than its text has line ends, so two line ends give three lines. A listing that
        // wrapped long lines would report more.
        for (std::size_t at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n", at + 2))
            ++lineEnds;
        EXPECT_EQ(lines, static_cast<int>(lineEnds) + 1);
    }
}

TEST_F(ReportDialogTest, TheListingFontIsMadeOnceFromTheDialogsFont) {
    HFONT dialogFont = nullptr;
    RunReport([&](HWND dialog) {
        dialogFont = reinterpret_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
        ClickDialogButton(dialog, IDC_REPORTCANCEL);
    });
    const HFONT first = App.ListingFont;
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, dialogFont);
    // A second dialog has to find the font of the first in App.ListingFont; the same handle
    // afterwards shows that no new one was made.
    RunReport([](HWND dialog) { ClickDialogButton(dialog, IDC_REPORTCANCEL); });
    EXPECT_EQ(App.ListingFont, first);
    LOGFONT listing{};
    ASSERT_GT(GetObject(App.ListingFont, sizeof listing, &listing), 0);
    EXPECT_STREQ(listing.lfFaceName, "Courier New");
    EXPECT_EQ(listing.lfPitchAndFamily, FIXED_PITCH | FF_MODERN);
    EXPECT_EQ(listing.lfWeight, FW_THIN);
    // WM_GETFONT answers null when a window uses the system font, and then there is no description
    // to compare with.
    if (dialogFont != nullptr) {
        LOGFONT dialogDescription{};
        ASSERT_GT(GetObject(dialogFont, sizeof dialogDescription, &dialogDescription), 0);
        EXPECT_EQ(listing.lfHeight, dialogDescription.lfHeight);
        EXPECT_EQ(listing.lfCharSet, dialogDescription.lfCharSet);
    }
}

TEST_F(ReportDialogTest, EscAndCloseEndTheListing) {
    EXPECT_EQ(RunReport([](HWND dialog) {
                  UserSetFocus(GetDlgItem(dialog, IDC_LISTING));
                  UserPressKey(dialog, VK_ESCAPE);
                  PumpMessages();
              }),
              1);
    // Leaving the listing returns 1 by either way, unlike the date dialog, where Esc and the close
    // box return 0.
    EXPECT_EQ(RunReport([](HWND dialog) { UserClickCloseBox(dialog); }), 1);
    EXPECT_EQ(UnansweredDialogs(), 0);
    EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(ReportDialogTest, PrintWithoutAPrinterSaysPrinterErrorAndCloses) {
    // A null value deletes the device entry, which names the default printer, so printing finds
    // none.
    WriteProfileString("windows", "device", nullptr);
    // Print is the default push button: Enter in the listing prints too.
    const int result = RunReport([](HWND dialog) {
        UserSetFocus(GetDlgItem(dialog, IDC_LISTING));
        UserPressKey(dialog, VK_RETURN);
        PumpMessages();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(UnansweredDialogs(), 0);
    // Exactly one box is required before element 0 is read; an empty list would make the lines
    // below read past its end.
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, "Printer error!");
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");
    EXPECT_EQ(RecordedMessageBoxes()[0].type, MB_ICONSTOP);
}

// The date selection grays everything but its two date fields; the listing
// only its own background, so its buttons and its text keep the system look.
TEST_F(ReportDialogTest, EachDialogGraysItsOwnSetOfControls) {
    const HDC dc = CreateImageDC(4, 4, RGB(0, 0, 0));
    const LRESULT gray = reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
    // Sends the dialog the question Windows asks before painting a control, with id 0 for the
    // dialog itself. The answer is the background brush, or 0 where the dialog leaves the colours
    // to the system.
    const auto colour = [dc](HWND dialog, int id) {
        HWND window = id == 0 ? dialog : GetDlgItem(dialog, id);
        return SendMessage(dialog, WM_CTLCOLOR, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window));
    };
    std::vector<LRESULT> date, listing;
    SetNextDialogAction("DATE", [&](HWND dialog) {
        for (const int id : {0, IDC_REPORTFROM, IDC_REPORTTO, IDC_THISMONTH, IDC_ORDERREPORT, IDC_REPORTCANCEL})
            date.push_back(colour(dialog, id));
        ClickDialogButton(dialog, IDC_REPORTCANCEL);
    });
    DialogBox(&VantrelModule, "DATE", App.MainWindow, DATEPROC);
    RunReport([&](HWND dialog) {
        for (const int id : {0, IDC_LISTING, IDC_PRINTLISTING, IDC_REPORTCANCEL})
            listing.push_back(colour(dialog, id));
        ClickDialogButton(dialog, IDC_REPORTCANCEL);
    });
    // The device context serves both dialogs and is deleted after the second. The gray brush is a
    // stock object and needs no deletion.
    DeleteImageDC(dc);
    // The answers stand in the order of the ids asked: the dialog is gray, the two date fields are
    // left alone, and the three buttons are gray.
    EXPECT_EQ(date, (std::vector<LRESULT>{gray, 0, 0, gray, gray, gray}));
    EXPECT_EQ(listing, (std::vector<LRESULT>{gray, 0, 0, 0}));
}

} // namespace
