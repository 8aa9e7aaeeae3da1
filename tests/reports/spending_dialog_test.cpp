// SPDX-License-Identifier: GPL-3.0-or-later
// The spending chart's window driven as a user drives it: what it shows, its
// Print, Cancel and Help, and the report selection's Spending button.
#include "app/app_state.h"
#include "platform/gdi.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "platform/shell.h"
#include "reports/date_dialog.h"
#include "reports/report_dialog.h"
#include "reports/spending_dialog.h"
#include "reports/spending_drawing.h"
#include "resources/module.h"
#include "resources/resource_ids.h"
#include "tests/reports/report_files_fixture.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/dialog_buttons.h"
#include "tests/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Sets up the data files, the default printer and the report choice in the shared App state. The
// dialog procedures take the kind and the range from App and not from arguments, so these have to
// be set before a window opens.
class SpendingDialogTest : public ReportFilesTest {
protected:
    void SetUp() override {
        ReportFilesTest::SetUp();
        std::vector<CompanyRecord> companies;
        // The id is taken from the size before the record is added, so the companies get 1 to 12
        // in the order of their names.
        for (const char* name : {"Alder", "Birch", "Cedar", "Dogwood", "Elm", "Fir", "Ginkgo", "Hazel", "Ivy",
                                 "Juniper", "Larch", "Maple"})
            companies.push_back(MakeCompany(static_cast<std::int16_t>(companies.size() + 1), name));
        WriteCompanies(companies);
        WriteOrders(WinterOrders());
        // The default printer stands in the profile as name, driver and port with commas between
        // them. With the PDF printer chosen, printing produces a file that the tests can open.
        const std::string device = std::string(PdfPrinterName) + "," + PdfDriverName + "," + PdfPortName;
        WriteProfileString("windows", "device", device.c_str());
        App.ReportKind = SpendingReportKind;
        std::snprintf(App.ReportFrom, sizeof App.ReportFrom, "11/01/99");
        std::snprintf(App.ReportTo, sizeof App.ReportTo, "02/29/00");
    }
    void TearDown() override {
        // The font outlives the windows that use it, so it is freed here, before the base fixture
        // takes down the rest. A test that never had one made leaves the pointer null.
        if (App.ListingFont != nullptr)
            DeleteObject(App.ListingFont);
        ReportFilesTest::TearDown();
    }
    // The action must be set before the window is opened, because DialogBox does not return until
    // the window is closed. It runs while the window is open and has to close it, or the call
    // would not come back. The result is the value the dialog ended with.
    int RunChart(std::function<void(HWND)> action) {
        SetNextDialogAction("SPENDING", std::move(action));
        return DialogBox(&VantrelModule, "SPENDING", App.MainWindow, SPENDINGPROC);
    }

    // Measures the outer rectangle, with frame and caption, so two windows compare equal just when
    // they take the same room on the screen.
    static SIZE SizeOf(HWND window) {
        RECT rect{};
        GetWindowRect(window, &rect);
        return SIZE{rect.right - rect.left, rect.bottom - rect.top};
    }
};

TEST_F(SpendingDialogTest, ShowsTheChartPaintedInTheListingsPlaceAndSize) {
    SIZE listing{};
    SetNextDialogAction("REPORT", [&](HWND dialog) {
        listing = SizeOf(dialog);
        ClickDialogButton(dialog, IDC_REPORTCANCEL);
    });
    // An ordinary report is opened first to take its window's size as the measure, then the kind
    // is set back, since the chart's window reads the same field.
    App.ReportKind = 1;
    DialogBox(&VantrelModule, "REPORT", App.MainWindow, REPORTPROC);
    App.ReportKind = SpendingReportKind;

    SIZE chart{};
    std::string caption;
    int arrived = 0;
    int outstanding = 0;
    COLORREF ground = 0;
    EXPECT_EQ(RunChart([&](HWND dialog) {
                  chart = SizeOf(dialog);
                  caption = ShownText(dialog);
                  HDC image = CreateWindowImageDC(dialog);
                  RECT client{};
                  GetClientRect(dialog, &client);
                  // Every second pixel in both directions is looked at, about a quarter of the
                  // picture. A count of 1000 therefore stands for some 4000 pixels of that colour,
                  // which the small squares of a legend alone should not reach.
                  for (int y = 0; y < client.bottom; y += 2) {
                      for (int x = 0; x < client.right; x += 2) {
                          const COLORREF pixel = ImagePixel(image, x, y);
                          arrived += pixel == SpendingArrivedColour ? 1 : 0;
                          outstanding += pixel == SpendingOutstandingColour ? 1 : 0;
                      }
                  }
                  // A point in the middle near the top edge, taken to show the window's ground and
                  // no part of a bar.
                  ground = ImagePixel(image, client.right / 2, 8);
                  DeleteImageDC(image);
                  ClickDialogButton(dialog, IDC_SPENDINGCANCEL);
              }),
              1);
    EXPECT_EQ(caption, "Spending Chart");
    EXPECT_EQ(chart.cx, listing.cx);
    EXPECT_EQ(chart.cy, listing.cy);
    EXPECT_GT(arrived, 1000);
    EXPECT_GT(outstanding, 100);
    // Of the 1080 dollars in the winter orders the greater part has arrived, so its colour has to
    // cover more of the picture.
    EXPECT_GT(arrived, outstanding);
    EXPECT_EQ(ground, RGB(192, 192, 192)) << "the dialog's gray";
    EXPECT_TRUE(RecordedMessageBoxes().empty());
}

// Print and Enter (Print is the default button) close the window and print
// the chart on one landscape page of the default printer.
TEST_F(SpendingDialogTest, PrintPutsTheChartOnOneLandscapePage) {
    const std::function<void(HWND)> ways[] = {
        [](HWND dialog) { UserClick(GetDlgItem(dialog, IDC_PRINTSPENDING)); },
        [](HWND dialog) {
            // The key press goes through the message queue, so the messages are pumped within the
            // action for the dialog to act on it.
            UserPressKey(dialog, VK_RETURN);
            PumpMessages();
        },
    };
    for (const auto& way : ways) {
        const std::string pdf = PathOf("chart.pdf");
        // The save dialog appears while the chart is printing, so its answer has to be ready
        // before the window is run.
        SetNextSaveFileName(pdf.c_str());
        EXPECT_EQ(RunChart(way), 1);
        EXPECT_TRUE(RecordedMessageBoxes().empty());
        std::string error;
        const std::vector<PdfPage> pages = ReadPdfPages(pdf, error);
        ASSERT_EQ(pages.size(), 1u) << error;
        // Wider than high is enough here; the exact paper sizes are checked with the command.
        EXPECT_GT(pages[0].width, pages[0].height);
        std::string text;
        for (const PdfLine& line : pages[0].lines)
            text += line.text + "\n";
        for (const char* words : {"Spending for 11/01/99 to 02/29/00", "Total: $ 1080.00", "12/99", "Birch", "Other"})
            EXPECT_NE(text.find(words), std::string::npos) << words << " in\n" << text;
        EXPECT_EQ(ReadPdfInfo(pdf, "Title"), "Spending Chart");
        // The second way has to write a page of its own, and could otherwise pass on the one left
        // by the first.
        std::remove(pdf.c_str());
    }
    EXPECT_EQ(UnansweredDialogs(), 0);
}

// No printer, or a PDF file that cannot be written (a full disk), is the
// printer error naming why; Cancel in the PDF printer's save dialog prints
// nothing, quietly.
TEST_F(SpendingDialogTest, PrintWithoutAPrinterOrAFileIsThePrinterErrorAndCancelIsQuiet) {
    const std::string pdf = PathOf("chart.pdf");
    struct Case {
        const char* device; // null: the PDF printer
        std::string file;
        bool diskFull;
        std::string message; // empty: none
    } cases[] = {
        {"", "", false, "Printer error!"},
        {nullptr, pdf, true, "Printer error!\n\nThe file could not be written:\n" + pdf + "\nNo space left on device."},
        {nullptr, "", false, ""},
    };
    const std::string printer = std::string(PdfPrinterName) + "," + PdfDriverName + "," + PdfPortName;
    for (const Case& c : cases) {
        // Written in each round, since the first case leaves the profile without a printer.
        WriteProfileString("windows", "device", c.device != nullptr ? c.device : printer.c_str());
        SetNextSaveFileName(c.file.c_str());
        // The boxes add up over the rounds, so they are cleared to let the count below speak for
        // this case alone.
        ClearRecordedMessageBoxes();
        EXPECT_EQ(RunChart([&](HWND dialog) {
                      // The fault is set with the window already open and just before the click,
                      // so that it meets the writing of the page and nothing done while opening.
                      if (c.diskFull)
                          FailFileCallOf("_lwrite", 1, ENOSPC, true);
                      UserClick(GetDlgItem(dialog, IDC_PRINTSPENDING));
                  }),
                  1);
        // The fault would otherwise stay for the later cases.
        ClearFileFaults();
        if (c.message.empty()) {
            EXPECT_TRUE(RecordedMessageBoxes().empty()) << "Cancel";
            continue;
        }
        ASSERT_EQ(RecordedMessageBoxes().size(), 1u) << c.message;
        EXPECT_EQ(RecordedMessageBoxes()[0].text, c.message);
        EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");
        // Just the bits of the icon are compared, so the box may carry other flags beside them.
        EXPECT_EQ(RecordedMessageBoxes()[0].type & MB_ICONSTOP, MB_ICONSTOP);
    }
    EXPECT_FALSE(FileExists(pdf)) << "no part of a file that could not be written";
}

TEST_F(SpendingDialogTest, CancelEscAndTheCloseBoxCloseWithoutPrintingAndHelpKeepsItOpen) {
    const std::function<void(HWND)> ways[] = {
        [](HWND dialog) { UserClick(GetDlgItem(dialog, IDC_SPENDINGCANCEL)); },
        [](HWND dialog) {
            UserPressKey(dialog, VK_ESCAPE);
            PumpMessages();
        },
        [](HWND dialog) { UserClickCloseBox(dialog); },
    };
    for (const auto& way : ways)
        EXPECT_EQ(RunChart(way), 1);
    bool stillOpen = false;
    // Help must not end the dialog, so the action looks at the window after the click and then
    // closes it itself. The flag starts as false, so an action that never ran fails the test too.
    RunChart([&](HWND dialog) {
        UserClick(GetDlgItem(dialog, IDC_SPENDINGHELP));
        stillOpen = IsWindowVisible(dialog) != FALSE;
        ClickDialogButton(dialog, IDC_SPENDINGCANCEL);
    });
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(RecordedHelpCalls().size(), 1u);
    EXPECT_EQ(RecordedHelpCalls()[0].command, HELP_KEY);
    // The keyword ties the button to its topic in the help file, so renaming that topic means
    // changing it here as well.
    EXPECT_EQ(RecordedHelpCalls()[0].keyword, "Spending");
    EXPECT_TRUE(RecordedMessageBoxes().empty()) << "nothing was printed";
    EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(SpendingDialogTest, AnOrderFileThatCannotBeOpenedIsToldAndTheChartIsEmpty) {
    // The file is removed before the window opens, as the orders are read for it then. The message
    // is shown once, and the window still opens and can be closed in the usual way.
    std::remove(OrderPath().c_str());
    EXPECT_EQ(RunChart([](HWND dialog) { ClickDialogButton(dialog, IDC_SPENDINGCANCEL); }), 1);
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, "Error, could not open (for sizing)\nthe Order file: " + OrderPath());
    // Opening a missing file must not create an empty one, which would look like a store without
    // orders the next time.
    EXPECT_FALSE(FileExists(OrderPath()));
}

// The report selection's Spending button, clicked or pressed with the space
// bar where Tab took the focus, leaves the chart's kind and the range as typed.
TEST_F(SpendingDialogTest, TheReportSelectionsSpendingButtonChoosesTheChart) {
    const std::function<void(HWND)> ways[] = {
        [](HWND dialog) { UserClick(GetDlgItem(dialog, IDC_SPENDINGREPORT)); },
        [](HWND dialog) {
            // Focus is put on the button before it in the tab order, so the test also fails when
            // another control is placed between the two.
            UserSetFocus(GetDlgItem(dialog, IDC_LATEREPORT));
            UserPressKey(dialog, VK_TAB);
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_SPENDINGREPORT));
            UserPressKey(dialog, VK_SPACE);
            PumpMessages();
        },
    };
    for (const auto& way : ways) {
        // The fixture and the round before both leave the chart's kind in App, so it is reset to
        // make sure that this click sets it.
        App.ReportKind = 0;
        SetNextDialogAction("DATE", [&](HWND dialog) {
            // The two dates are typed with years of four and of two digits. Both must be kept as
            // they were typed, without being brought to one form.
            SetDlgItemText(dialog, IDC_REPORTFROM, "1/1/2026");
            SetDlgItemText(dialog, IDC_REPORTTO, "12/31/26");
            way(dialog);
        });
        EXPECT_EQ(DialogBox(&VantrelModule, "DATE", App.MainWindow, DATEPROC), 1);
        EXPECT_EQ(App.ReportKind, SpendingReportKind);
        EXPECT_STREQ(App.ReportFrom, "1/1/2026");
        EXPECT_STREQ(App.ReportTo, "12/31/26");
    }
    EXPECT_EQ(UnansweredDialogs(), 0);
}

} // namespace
