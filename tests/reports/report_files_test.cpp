// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_files.h"

#include "platform/seams.h"
#include "reports/report_text.h"
#include "tests/reports/report_files_fixture.h"
#include "tests/reports/report_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

namespace {

// Builds reports from data files on disk and compares them with the text the in-memory builders
// give for the same records, then does the same with files missing, cut short or failing to read.
// Build collects the messages handed to its callback in `failures`, which adds up over the calls
// of one test, so a test checks the returned report and the messages together.
class ReportFromFilesTest : public ReportFilesTest {
protected:
    ReportFromFiles Build(ReportChoice choice, const char* from, const char* to) {
        return BuildReportFromFiles(choice, from, to, "03/31/95",
                                    [this](const std::string& message) { failures.push_back(message); });
    }
    static CompanyNames MarchNames() {
        CompanyNames names;
        for (const CompanyRecord& company : MarchCompanies())
            names.Add(company);
        return names;
    }
    std::vector<std::string> failures;
};

TEST_F(ReportFromFilesTest, BothReportsAreThoseOfTheRecordsInTheFiles) {
    WriteCompanies(MarchCompanies());
    WriteOrders(MarchOrders());
    const ReportFromFiles orders = Build(ReportChoice::Orders, "03/01/95", "03/31/95");
    EXPECT_TRUE(orders.filesRead);
    EXPECT_EQ(orders.text, BuildOrderReportText(MarchOrders(), MarchNames(), "03/01/95", "03/31/95", "03/31/95"));
    // The range from "00/00/00" to "99/99/99" takes in all orders, so February's Amex order is
    // listed here too.
    const ReportFromFiles payment = Build(ReportChoice::Payment, "00/00/00", "99/99/99");
    EXPECT_EQ(payment.text, BuildPaymentReportText(MarchOrders(), MarchNames(), "00/00/00", "99/99/99", "03/31/95"));
    EXPECT_TRUE(failures.empty());
}

TEST_F(ReportFromFilesTest, EachFileIsOpenedOnceForAWholeReport) {
    WriteCompanies(MarchCompanies());
    WriteOrders(MarchOrders());
    // One open for the order file and one for the company file leave the third to fail, so opening
    // either file again would show up as a failure. The fault is set only after the files are
    // written.
    FailFileCallOf("_lopen", 3, ENOENT, true);
    const ReportFromFiles report = Build(ReportChoice::Payment, "00/00/00", "99/99/99");
    EXPECT_TRUE(report.filesRead);
    EXPECT_TRUE(failures.empty());
    EXPECT_NE(report.text.find("Acme Supply"), std::string::npos);
}

TEST_F(ReportFromFilesTest, AFilesPartialTailIsNotARecord) {
    WriteCompanies(MarchCompanies());
    WriteOrders(MarchOrders());
    WriteWholeFile(OrderPath(), ReadWholeFile(OrderPath()) + std::string(100, 'x'));
    const ReportFromFiles report = Build(ReportChoice::Orders, "03/01/95", "03/31/95");
    EXPECT_EQ(report.text, BuildOrderReportText(MarchOrders(), MarchNames(), "03/01/95", "03/31/95", "03/31/95"));
}

TEST_F(ReportFromFilesTest, AMissingOrderFileGivesTheCountsMessageAndAnEmptyReport) {
    WriteCompanies(MarchCompanies());
    const ReportFromFiles report = Build(ReportChoice::Orders, "03/01/95", "03/31/95");
    EXPECT_FALSE(report.filesRead);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "Error, could not open (for sizing)\nthe Order file: " + OrderPath());
    // With no order read, the report is still closed with its total line.
    EXPECT_TRUE(report.text.ends_with("Total: $ 0.00\r\n"));
}

TEST_F(ReportFromFilesTest, TheCompanyFileIsReadOnlyForAListedOrderAndReportedOnce) {
    WriteOrders(MarchOrders());
    // No company file exists here, but no order falls in January 1990, so no name is looked up and
    // nothing is reported.
    EXPECT_TRUE(Build(ReportChoice::Orders, "01/01/90", "01/31/90").filesRead);
    EXPECT_TRUE(failures.empty());
    const ReportFromFiles report = Build(ReportChoice::Orders, "03/01/95", "03/31/95");
    EXPECT_FALSE(report.filesRead);
    // Four orders are listed in March, yet the missing company file gives one message, not four.
    // The orders stay in the report with an empty company column.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "Error, could not open (for reading)\nthe Company file: " + CompanyPath());
    EXPECT_NE(report.text.find("*03/15/95 A1234567               Memory upgrade                 "), std::string::npos)
        << report.text;
}

TEST_F(ReportFromFilesTest, AFailedReadIsReported) {
    WriteCompanies(MarchCompanies());
    WriteOrders(MarchOrders());
    FailFileCallOf("_lread", 1, EIO);
    const ReportFromFiles report = Build(ReportChoice::Orders, "03/01/95", "03/31/95");
    EXPECT_FALSE(report.filesRead);
    ASSERT_EQ(failures.size(), 1u);
    // Searching backwards from position 0 matches only at the start, so this checks the beginning
    // of the message and leaves the rest open.
    EXPECT_EQ(failures[0].rfind("Error, could not read\nthe Order file: ", 0), 0u) << failures[0];
}

} // namespace
