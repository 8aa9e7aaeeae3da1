// SPDX-License-Identifier: GPL-3.0-or-later
// The Reports button of the main window: the date selection, then the listing
// only when a report was chosen.
#include "app/app_state.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/dialog_buttons.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Drives the Reports command through its dialogs as a user would, with a fixed date and a small
// set of orders. Each test sets the answers to the dialogs first, then sends the command, and
// afterwards looks at the text shown and at the range and report kind left in App. The order and
// late reports go on to the listing, spending goes to its chart, and leaving the date selection
// without a report opens neither.
class ReportsFlow : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The last day of January makes This Month and Year to Date the same range, 01/01/26 to
        // 01/31/26. The second order is given no status, so it counts as outstanding.
        SetToday({2026, 1, 31});
        WriteCompanies({MakeCompany("Acme Tools", 1), MakeCompany("Roe Supply", 2)});
        WriteOrders({MakeOrder(1, "Cable", "Arrived"), MakeOrder(2, "Paper")});
        Start();
    }

    // Presses Reports; the date selection gets `choose`; gives whether the
    // listing opened and the text it showed.
    bool RunReports(std::function<void(HWND)> choose, std::string& listed) {
        bool opened = false;
        // Both answers must be in place before the command is sent: the dialogs open, are answered
        // and close while Command runs, and the result is read right after it.
        SetNextDialogAction("DATE", std::move(choose));
        SetNextDialogAction("REPORT", [&](HWND dialog) {
            opened = true;
            char text[4096] = "";
            // GetDlgItemText cuts text that does not fit. The reports of these two orders take
            // less than 1 KB, so 4096 characters hold them whole.
            GetDlgItemText(dialog, IDC_LISTING, text, sizeof text);
            listed = text;
            ClickDialogButton(dialog, IDC_REPORTCANCEL);
        });
        Command(IDC_REPORTS);
        return opened;
    }
};

TEST_F(ReportsFlow, ThisMonthAndOrdersListTheMonthsOrders) {
    std::string listed;
    ASSERT_TRUE(RunReports(
        [](HWND dialog) {
            // The range has to be set before the report button is clicked, since that click ends
            // the date selection.
            UserClick(GetDlgItem(dialog, IDC_THISMONTH));
            UserClick(GetDlgItem(dialog, IDC_ORDERREPORT));
        },
        listed));
    // Neither order has a payment method, so their lines end in the blank before the empty Pay By
    // column. The total is 10.00 + 10.00.
    const std::string expected =
        "Order Report for 01/01/26 to 01/31/26                                 Report Date: 01/31/26\r\n"
        "Outstanding orders marked with \"*\"\r\n" +
        std::string(93, '-') +
        "\r\n"
        "\r\n"
        " Ord.Date  Order#       Order Description          Company       Status    Amount    Pay By\r\n"
        " -------- -------- ---------------------------- --------------- -------- ---------- --------\r\n"
        " 01/15/26                                 Cable      Acme Tools  Arrived $    10.00 \r\n"
        "*01/15/26                                 Paper      Roe Supply          $    10.00 \r\n" +
        std::string(93, '=') + "\r\nTotal: $ 20.00\r\n";
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(ReportsFlow, LateListsTheOrdersLateTodayWithTheirExpectedDates) {
    std::string listed;
    ASSERT_TRUE(RunReports(
        [](HWND dialog) {
            UserClick(GetDlgItem(dialog, IDC_YEARTODATE));
            UserClick(GetDlgItem(dialog, IDC_LATEREPORT));
        },
        listed));
    // Paper: ordered 01/15/26, no Ship Date or Ship Via: Handling 2 and Default 10.
    const std::string expected =
        "Late Report for 01/01/26 to 01/31/26                                  Report Date: 01/31/26\r\n"
        "Orders not arrived and not Lost that were expected before the report date\r\n" +
        std::string(94, '-') +
        "\r\n"
        "\r\n"
        "                                                                                          Days\r\n"
        "Ord.Date Order#     Order Description      Company   Status     Amount Pay By   Expected  late\r\n"
        "-------- -------- ------------------- ------------ -------- ---------- -------- -------- -----\r\n"
        "01/15/26                        Paper   Roe Supply          $    10.00          01/27/26     4\r\n" +
        std::string(94, '=') + "\r\nLate orders: 1\r\nTotal: $ 10.00\r\n";
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(App.ReportKind, LateReportKind);
    // SetUp writes no such settings, so finding the section shows that making the report put it
    // there.
    EXPECT_NE(ReadWholeFile(PathOf("VANTREL.INI")).find("[Transit]"), std::string::npos) << "written on first need";
}

TEST_F(ReportsFlow, CancelEscAndCloseOpenNoListing) {
    const std::function<void(HWND)> ways[] = {
        [](HWND dialog) { UserClick(GetDlgItem(dialog, IDC_REPORTCANCEL)); },
        [](HWND dialog) {
            // Esc is pressed while the focus is in a date field, so it must close the dialog from
            // there as well, not only from a button.
            UserSetFocus(GetDlgItem(dialog, IDC_REPORTFROM));
            UserPressKey(dialog, VK_ESCAPE);
            PumpMessages();
        },
        [](HWND dialog) { UserClickCloseBox(dialog); },
    };
    bool opened = false;
    SetNextDialogAction("REPORT", [&](HWND) { opened = true; });
    for (const auto& way : ways) {
        // A kind left from an earlier report is put in first. Without it, the 0 expected below
        // would be there even if cancelling did not clear it.
        App.ReportKind = 1;
        SetNextDialogAction("DATE", way);
        Command(IDC_REPORTS);
        EXPECT_EQ(App.ReportKind, 0);
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(ReportsFlow, SpendingOpensTheChartOfTheRangeAndNoListing) {
    bool listed = false;
    std::string caption;
    SetNextDialogAction("DATE", [](HWND dialog) {
        UserClick(GetDlgItem(dialog, IDC_THISMONTH));
        UserClick(GetDlgItem(dialog, IDC_SPENDINGREPORT));
    });
    // This answer is there to notice a listing that should not open; the chart's own dialog is
    // answered below.
    SetNextDialogAction("REPORT", [&](HWND) { listed = true; });
    SetNextDialogAction("SPENDING", [&](HWND dialog) {
        caption = ShownText(dialog);
        ClickDialogButton(dialog, IDC_SPENDINGCANCEL);
    });
    Command(IDC_REPORTS);
    EXPECT_EQ(caption, "Spending Chart");
    EXPECT_FALSE(listed);
    // The chosen range stays in App after the chart has closed, in the same form as for the listed
    // reports.
    EXPECT_STREQ(App.ReportFrom, "01/01/26");
    EXPECT_STREQ(App.ReportTo, "01/31/26");
    EXPECT_TRUE(RecordedMessageBoxes().empty());
}

} // namespace
