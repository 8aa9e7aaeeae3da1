// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_state.h"
#include "platform/gdi.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "reports/print_listing.h"
#include "reports/report_command.h"
#include "reports/report_dialog.h"
#include "resources/module.h"
#include "resources/resource_ids.h"
#include "tests/reports/report_files_fixture.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/system_paper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The PDF printer's page: letter at 300 dots an inch, printable 8 by 10.5 inches.
constexpr double PointsPerDot = 72.0 / 300.0;

class ReportPrintTest : public ReportFilesTest {
protected:
    void SetUp() override {
        ReportFilesTest::SetUp();
        WriteCompanies(MarchCompanies());
        const std::string device = std::string(PdfPrinterName) + "," + PdfDriverName + "," + PdfPortName;
        WriteProfileString("windows", "device", device.c_str());
        App.ReportKind = 1;
        std::snprintf(App.ReportFrom, sizeof App.ReportFrom, "03/01/95");
        std::snprintf(App.ReportTo, sizeof App.ReportTo, "03/31/95");
    }
    void TearDown() override {
        if (App.ListingFont != nullptr)
            DeleteObject(App.ListingFont);
        ReportFilesTest::TearDown();
    }

    // `count` outstanding orders of March 95, numbered from 1.
    void WriteMarchOrders(int count) {
        std::vector<OrderRecord> orders;
        for (int i = 1; i <= count; ++i) {
            char number[16];
            std::snprintf(number, sizeof number, "N%d", i);
            orders.push_back(MakeOrder({"03/15/95", number, "Paper", 1, "Shipped", "Visa", 1.0f}));
        }
        WriteOrders(orders);
    }

    // Prints the listing as a user does: Print in the listing, the file chosen.
    std::vector<PdfPage> PrintFromTheListing(const std::string& pdf) {
        SetNextSaveFileName(pdf.c_str());
        SetNextDialogAction("REPORT", [](HWND dialog) { UserClick(GetDlgItem(dialog, IDC_PRINTLISTING)); });
        EXPECT_EQ(DialogBox(&VantrelModule, "REPORT", App.MainWindow, REPORTPROC), 1);
        EXPECT_TRUE(RecordedMessageBoxes().empty());
        return ReadPdfPages(pdf);
    }
};

TEST_F(ReportPrintTest, FiftyThreeLinesAPageUnderTheHeaderAtTheLinePositionsOfThePage) {
    WriteMarchOrders(120); // lines 3 to 128 of the listing: 126 printed lines, pages of 53, 53 and 20
    const std::vector<PdfPage> pages = PrintFromTheListing(PathOf("orders.pdf"));
    ASSERT_EQ(pages.size(), 3u);
    const ListingPrintMetrics metrics = ListingMetricsFor(2400, 3150);
    const double lineHeight = metrics.lineHeight * PointsPerDot;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PdfPage& page = pages[p];
        ASSERT_GE(page.lines.size(), 3u);
        EXPECT_EQ(page.lines[0].text.rfind("Order Report for 03/01/95 to 03/31/95", 0), 0u) << page.lines[0].text;
        EXPECT_EQ(page.lines[1].text, "Outstanding orders marked with \"*\"");
        const double top = page.lines[0].yMin;
        EXPECT_NEAR(page.lines[1].yMin - top, lineHeight, 0.5);
        // Every further line stands in one of the 53 slots from 3 line heights below the title.
        for (std::size_t i = 2; i < page.lines.size(); ++i) {
            const double slot = (page.lines[i].yMin - top) / lineHeight - 3.0;
            EXPECT_NEAR(slot, std::round(slot), 0.05) << page.lines[i].text;
            EXPECT_GE(std::round(slot), 0.0);
            EXPECT_LE(std::round(slot), 52.0) << page.lines[i].text;
        }
        EXPECT_NEAR(page.lines[0].xMin, page.lines[1].xMin, 0.5);
    }
    // The title stands at x = 60 and y = 150 of the printable area, a quarter
    // inch in from the sheet's corner; the column header, one blank in, one
    // character width (2400 / 95 - 3 = 22 dots) further right.
    const double margin = 72.0 / 4.0;
    EXPECT_NEAR(pages[0].lines[0].xMin, margin + 60 * PointsPerDot, 0.5);
    EXPECT_NEAR(pages[0].lines[0].yMin, margin + 150 * PointsPerDot, 1.0);
    EXPECT_EQ(pages[0].lines[2].text.rfind("Ord.Date Order#", 0), 0u) << pages[0].lines[2].text;
    EXPECT_NEAR(pages[0].lines[2].xMin - pages[0].lines[0].xMin, 22 * PointsPerDot, 0.3);
    // Page 1: line 3 (empty), the column header and rule, then orders 1 to 50;
    // the 53rd slot holds order 50 at 3010 dots, 2860 below the title.
    ASSERT_EQ(pages[0].lines.size(), 2u + 52u);
    EXPECT_NEAR(pages[0].lines[2].yMin - pages[0].lines[0].yMin, 4 * lineHeight, 0.5);
    EXPECT_EQ(pages[0].lines.back().text.rfind("*03/15/95 N50 ", 0), 0u) << pages[0].lines.back().text;
    EXPECT_NEAR(pages[0].lines.back().yMin - pages[0].lines[0].yMin, (3010 - 150) * PointsPerDot, 0.5);
    // The rule under the marker line (line 2) is printed on no page.
    for (const PdfPage& page : pages)
        for (const PdfLine& line : page.lines)
            EXPECT_NE(line.text, std::string(93, '-'));
    // Page 2: orders 51 to 103; page 3: orders 104 to 120, the "=" rule and the total.
    ASSERT_EQ(pages[1].lines.size(), 2u + 53u);
    EXPECT_EQ(pages[1].lines[2].text.rfind("*03/15/95 N51 ", 0), 0u);
    EXPECT_NEAR(pages[1].lines[2].yMin - pages[1].lines[0].yMin, 3 * lineHeight, 0.5);
    EXPECT_EQ(pages[2].lines.back().text, "Total: $ 120.00");
    EXPECT_EQ(pages[2].lines.size(), 2u + 17u + 2u);
    EXPECT_EQ(ReadPdfInfo(PathOf("orders.pdf"), "Title"), "Order Report");
}

TEST_F(ReportPrintTest, AListingThatFillsItsPagesExactlyEndsWithoutAnEmptyPage) {
    WriteMarchOrders(100); // 106 printed lines: two full pages
    const std::vector<PdfPage> pages = PrintFromTheListing(PathOf("full.pdf"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].lines.back().text, "Total: $ 100.00");
}

TEST_F(ReportPrintTest, ThePaymentReportNamesItsJob) {
    WriteMarchOrders(3);
    App.ReportKind = 2;
    const std::vector<PdfPage> pages = PrintFromTheListing(PathOf("payment.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines[0].text.rfind("Payment Report for 03/01/95 to 03/31/95", 0), 0u);
    EXPECT_EQ(pages[0].lines[2].text, "Orders paid by: Visa");
    EXPECT_EQ(ReadPdfInfo(PathOf("payment.pdf"), "Title"), "Payment Report");
}

// The late report's lines are as wide as a printed line holds: each is
// printed whole, its days late the last word.
TEST_F(ReportPrintTest, TheLateReportPrintsItsLinesWholeAndNamesItsJob) {
    std::vector<OrderRecord> orders;
    for (const char* shipped : {"03/01/95", "03/25/95", "03/02/95"}) {
        OrderRecord order =
            MakeOrder({"03/01/1995", "LONGNUMBER", std::string(50, 'd'), 2, "Delayed", "MasterCard", 99999.0f});
        SetFieldText(order.ShipDate, shipped);
        SetFieldText(order.ShipVia, "USPS-Parcel");
        orders.push_back(order);
    }
    WriteOrders(orders);
    App.ReportKind = LateReportKind;
    const std::vector<PdfPage> pages = PrintFromTheListing(PathOf("late.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PdfLine>& lines = pages[0].lines;
    ASSERT_EQ(lines.size(), 2u + 3u + 2u + 3u);
    EXPECT_EQ(lines[0].text, "Late Report for 03/01/95 to 03/31/95 Report Date: 03/31/95");
    EXPECT_EQ(lines[1].text, "Orders not arrived and not Lost that were expected before the report date");
    EXPECT_EQ(lines[2].text, "Days");
    EXPECT_EQ(lines[3].text, "Ord.Date Order# Order Description Company Status Amount Pay By Expected late");
    EXPECT_EQ(lines[5].text,
              "03/01/95 LONGNUMB ddddddddddddddddddd Bits and Byt Delayed $ 99999.00 MasterCa 03/09/95 22");
    EXPECT_EQ(lines[6].text,
              "03/01/95 LONGNUMB ddddddddddddddddddd Bits and Byt Delayed $ 99999.00 MasterCa 03/10/95 21");
    EXPECT_EQ(lines[8].text, "Late orders: 2");
    EXPECT_EQ(lines[9].text, "Total: $ 199998.00");
    // The last column ends where a 94th character ends.
    EXPECT_NEAR(lines[5].xMax, lines[4].xMax, 0.5) << "under the end of the column rule";
    EXPECT_EQ(ReadPdfInfo(PathOf("late.pdf"), "Title"), "Late Report");
}

TEST_F(ReportPrintTest, TheCommandPrintsTheSamePages) {
    WriteMarchOrders(60);
    const std::vector<PdfPage> printed = PrintFromTheListing(PathOf("listing.pdf"));
    const std::string pdf = PathOf("command.pdf");
    const char* const arguments[] = {"report", "orders", "03/01/95", "03/31/95", "--pdf", pdf.c_str()};
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(RunReportCommand(6, arguments, out, err), 0);
    EXPECT_EQ(std::ftell(out), 0L);
    EXPECT_EQ(std::ftell(err), 0L);
    std::fclose(out);
    std::fclose(err);
    const std::vector<PdfPage> commanded = ReadPdfPages(pdf);
    ASSERT_EQ(commanded.size(), printed.size());
    ASSERT_EQ(commanded.size(), 2u);
    for (std::size_t p = 0; p < printed.size(); ++p) {
        ASSERT_EQ(commanded[p].lines.size(), printed[p].lines.size());
        for (std::size_t i = 0; i < printed[p].lines.size(); ++i) {
            EXPECT_EQ(commanded[p].lines[i].text, printed[p].lines[i].text);
            EXPECT_NEAR(commanded[p].lines[i].yMin, printed[p].lines[i].yMin, 0.01);
        }
    }
}

// Every character of a line stands one character width right of the one
// before it, over the whole width of 94 characters: 22 dots on letter paper,
// 21 on A4 (the system's paper, which the PDF printer takes).
TEST_F(ReportPrintTest, EachCharacterStandsAtItsColumnOfTheWidthThePageGives) {
    const std::string line = "A" + std::string(9, ' ') + "B" + std::string(39, ' ') + "C" + std::string(42, ' ') + "D";
    ASSERT_EQ(line.size(), 94u);
    struct Case {
        const char* paper;
        int characterWidth; // dots
        double pageWidth;   // points
    } cases[] = {{"letter", 22, 612}, {"a4", 21, 595.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        const SystemPaper paper(c.paper);
        const std::string pdf = PathOf(std::string("columns-") + c.paper + ".pdf");
        HDC printer = CreateDC(PdfDriverName, PdfPrinterName, PdfPortName, nullptr);
        ASSERT_NE(printer, nullptr);
        EXPECT_EQ(PrintListingOn(printer, "Order Report", pdf.c_str(),
                                 ListingLinesOfText("Title\r\nMarker\r\n----\r\n" + line + "\r\n")),
                  ListingPrinted::Printed);
        DeleteDC(printer);
        const std::vector<PdfPage> pages = ReadPdfPages(pdf);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NEAR(pages[0].width, c.pageWidth, 0.5);
        ASSERT_EQ(pages[0].lines.size(), 3u);
        const std::vector<PdfWord>& words = pages[0].lines[2].words;
        ASSERT_EQ(words.size(), 4u);
        const int columns[] = {0, 10, 50, 94 - 1};
        for (std::size_t i = 1; i < words.size(); ++i) {
            SCOPED_TRACE(words[i].text);
            EXPECT_NEAR(words[i].xMin - words[0].xMin, columns[i] * c.characterWidth * PointsPerDot, 0.1);
        }
    }
}

TEST_F(ReportPrintTest, ALineLongerThan94CharactersPrintsItsFirst94) {
    // A ten-character date widens its column: the line is 96 characters long.
    WriteOrders({MakeOrder({"3/15/95   ", "N1", "Paper", 1, "Shipped", "ABCDEFGHIJ", 1.0f})});
    const std::vector<PdfPage> pages = PrintFromTheListing(PathOf("long.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    bool found = false;
    for (const PdfLine& line : pages[0].lines) {
        if (line.text.rfind("*3/15/95", 0) == 0) {
            found = true;
            EXPECT_TRUE(line.text.ends_with(" $ 1.00 ABCDEFGH")) << line.text;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ReportPrintTest, ChoosingNoFileCancelsThePrintQuietly) {
    WriteMarchOrders(3);
    SetNextSaveFileName("");
    SetNextDialogAction("REPORT", [](HWND dialog) { UserClick(GetDlgItem(dialog, IDC_PRINTLISTING)); });
    EXPECT_EQ(DialogBox(&VantrelModule, "REPORT", App.MainWindow, REPORTPROC), 1);
    EXPECT_TRUE(RecordedMessageBoxes().empty());
}

// A full disk: the printer error names the file and the reason, and no part
// of the PDF is left where it was to be.
TEST_F(ReportPrintTest, APdfThatCannotBeWrittenIsNamedWithTheReason) {
    WriteMarchOrders(3);
    const std::string pdf = PathOf("march.pdf");
    SetNextSaveFileName(pdf.c_str());
    FailFileCallOf("_lwrite", 1, ENOSPC, true);
    SetNextDialogAction("REPORT", [](HWND dialog) { UserClick(GetDlgItem(dialog, IDC_PRINTLISTING)); });
    EXPECT_EQ(DialogBox(&VantrelModule, "REPORT", App.MainWindow, REPORTPROC), 1);
    ClearFileFaults();
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text,
              "Printer error!\n\nThe file could not be written:\n" + pdf + "\nNo space left on device.");
    EXPECT_FALSE(FileExists(pdf));
}

} // namespace
