// SPDX-License-Identifier: GPL-3.0-or-later
// A label and an envelope printed through the real dialogs on a CUPS queue of
// the test's own server, read back from the PDF file the queue writes.
#include "app/app_state.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "printing/default_printer.h"
#include "printing/envelope_dialog.h"
#include "printing/label_dialog.h"
#include "reports/print_listing.h"
#include "resources/resource_ids.h"
#include "store/settings.h"
#include "tests/printing/print_dialog_fixture.h"
#include "tests/printing/private_cups.h"
#include "tests/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr const char* LabelQueue = "VantrelLabels";
constexpr const char* EnvelopeQueue = "VantrelEnvelopes";
// A name of 100 characters, as CUPS allows: the device entry is far longer
// than the 79 characters it was once read with.
const std::string LongQueue = "Vantrel_Queue_With_A_Name_As_Long_As_CUPS_Allows_" + std::string(50, 'Q');

class PrintQueueTest : public PrintDialogTest {
protected:
    static void SetUpTestSuite() {
        const std::string cupsd = FindCupsd();
        if (cupsd.empty()) {
            Unavailable() = "cupsd is not installed (packages cups, cups-filters and poppler-utils): "
                            "the print queue test is skipped";
            return;
        }
        Cups() = std::make_unique<PrivateCups>();
        std::string error;
        if (!Cups()->Start(cupsd, error) || !Cups()->AddPdfQueue(LabelQueue, OutputOf(LabelQueue), error) ||
            !Cups()->AddPdfQueue(EnvelopeQueue, OutputOf(EnvelopeQueue), error) ||
            !Cups()->AddPdfQueue(LongQueue, OutputOf(LongQueue.c_str()), error))
            Failure() = error;
    }
    static void TearDownTestSuite() { Cups().reset(); }

    void SetUp() override {
        if (!Unavailable().empty())
            GTEST_SKIP() << Unavailable();
        ASSERT_TRUE(Failure().empty()) << Failure();
        PrintDialogTest::SetUp();
        WriteWholeFile(PathOf("WIN.INI"), std::string("[windows]\r\ndevice=") + PdfDevice + "\r\n");
        RefreshPrinterPorts();
    }

    static std::string OutputOf(const char* queue) { return Cups()->Folder() + "/out/" + queue + ".pdf"; }

    // The pages the queue wrote, once its jobs are done.
    static std::vector<PdfPage> PagesOf(const char* queue) {
        std::string error;
        EXPECT_TRUE(Cups()->WaitForJobs(120, error)) << error;
        std::vector<PdfPage> pages = ReadPdfPages(OutputOf(queue), error);
        EXPECT_TRUE(error.empty()) << error;
        return pages;
    }

    // Prints with the dialog and gives the pages the queue wrote.
    std::vector<PdfPage> Print(const char* templateName, DLGPROC procedure, const char* queue) {
        EXPECT_EQ(Run(templateName, procedure,
                      [&](HWND dialog) {
                          const std::string choice = std::string(queue) + " on [" + queue + "]";
                          EXPECT_GE(SendDlgItemMessage(dialog, IDC_PRINTERLIST, CB_SELECTSTRING,
                                                       static_cast<WPARAM>(-1),
                                                       reinterpret_cast<LPARAM>(choice.c_str())),
                                    0);
                          Press(dialog, IDC_PRINTOK);
                      }),
                  1);
        EXPECT_TRUE(RecordedMessageBoxes().empty());
        EXPECT_EQ(Device(), PdfDevice);
        return PagesOf(queue);
    }

    static std::unique_ptr<PrivateCups>& Cups() {
        static std::unique_ptr<PrivateCups> cups;
        return cups;
    }
    static std::string& Unavailable() {
        static std::string text;
        return text;
    }
    static std::string& Failure() {
        static std::string text;
        return text;
    }
};

// The queue's letter sheet is printable from 0.25 inch in from the left and
// 0.5 inch down from the top (the Generic PDF Printer's imageable area); the
// program's lengths are hundredths of an inch from that corner.
constexpr double LeftEdge = 18.0;
constexpr double TopEdge = 36.0;
constexpr double Tolerance = 1.5; // hundredths of an inch

double Across(double points) {
    return (points - LeftEdge) / 0.72;
}
double Down(double points) {
    return (points - TopEdge) / 0.72;
}

// The first top of a four-line block centred on `middle`, drawn at `pitch`.
double CentredTop(double middle, double pitch) {
    const int height = static_cast<int>(std::lround(pitch));
    return middle - (4 * static_cast<int>(1.1 * height)) / 2;
}

TEST_F(PrintQueueTest, LabelLinesInOrderCentredOnTheLabel) {
    const std::vector<PdfPage> pages = Print("PRINTLABEL", LABELPROC, LabelQueue);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_LT(pages[0].width, pages[0].height);
    const std::vector<PdfLine> lines = pages[0].lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "Acme Tools");
    EXPECT_EQ(lines[1].text, "1 Main St");
    EXPECT_EQ(lines[2].text, "Suite 5");
    EXPECT_EQ(lines[3].text, "Springfield, IL 62701");

    // The widest line is centred on the label's width, shifted by the left margin.
    EXPECT_NEAR(Across((lines[3].xMin + lines[3].xMax) / 2), 10 + 175, Tolerance);
    const double pitch = Down(lines[1].yMin) - Down(lines[0].yMin);
    EXPECT_NEAR(pitch, 18, Tolerance); // 12 points of Arial
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].xMin, lines[0].xMin, 0.1) << lines[i].text;
        EXPECT_NEAR(Down(lines[i].yMin), Down(lines[0].yMin) + static_cast<double>(i) * pitch, Tolerance)
            << lines[i].text;
    }
    EXPECT_NEAR(Down(lines[0].yMin), CentredTop(47, pitch), Tolerance);
    EXPECT_EQ(Stored("LabelPrinter"), std::string(LabelQueue) + " on [" + LabelQueue + "]");
}

TEST_F(PrintQueueTest, EnvelopeTurnedToLandscapeWithTheReturnAddressInTheCorner) {
    WriteSetting(Setting::CompanyName, "My Firm");
    WriteSetting(Setting::Address1, "22 Elm Rd");
    WriteSetting(Setting::CityStateZip, "Dayton, OH  45402");
    const std::vector<PdfPage> pages = Print("PRINTENVELOPE", ENVELOPEPROC, EnvelopeQueue);
    ASSERT_EQ(pages.size(), 1u);
    // A landscape page on an upright sheet: the text runs up the sheet.
    const std::vector<PdfLine> lines = pages[0].TurnedLines();
    ASSERT_EQ(lines.size(), 7u);
    const char* const expected[] = {"My Firm",   "22 Elm Rd", "Dayton, OH 45402",     "Acme Tools",
                                    "1 Main St", "Suite 5",   "Springfield, IL 62701"};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].text, expected[i]);
    EXPECT_TRUE(pages[0].lines.size() > lines.size()) << "the text does not run up the sheet";

    // The return address 0.20 inch from the left, from 0.08 inch down.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(Across(lines[i].xMin), 20, Tolerance) << lines[i].text;
    EXPECT_NEAR(Down(lines[0].yMin), 8, Tolerance);
    const double returnAdvance = Down(lines[1].yMin) - Down(lines[0].yMin);
    EXPECT_NEAR(Down(lines[2].yMin) - Down(lines[1].yMin), returnAdvance, Tolerance);

    // The block centred on the 9.50 x 4.10 inch envelope.
    EXPECT_NEAR(Across((lines[6].xMin + lines[6].xMax) / 2), 475, Tolerance);
    const double pitch = Down(lines[4].yMin) - Down(lines[3].yMin);
    EXPECT_NEAR(pitch, 20, Tolerance); // 13 points of Times New Roman
    EXPECT_NEAR(returnAdvance, static_cast<int>(1.1 * std::lround(pitch)), Tolerance);
    for (std::size_t i = 3; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].xMin, lines[3].xMin, 0.1) << lines[i].text;
        EXPECT_NEAR(Down(lines[i].yMin), Down(lines[3].yMin) + static_cast<double>(i - 3) * pitch, Tolerance)
            << lines[i].text;
    }
    EXPECT_NEAR(Down(lines[3].yMin), CentredTop(205, pitch), Tolerance);
}

TEST_F(PrintQueueTest, AQueueWithALongNamePrintsLabelsAndReports) {
    const std::vector<PdfPage> label = Print("PRINTLABEL", LABELPROC, LongQueue.c_str());
    ASSERT_EQ(label.size(), 1u);
    ASSERT_FALSE(label[0].lines.empty());
    EXPECT_EQ(label[0].lines[0].text, "Acme Tools");

    // A report prints on the default printer, here the long-named queue.
    std::remove(OutputOf(LongQueue.c_str()).c_str());
    WriteProfileString("windows", "device", (LongQueue + ",CUPS,[" + LongQueue + "]").c_str());
    HDC printer = CreateDefaultPrinterDC();
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(PrintListingOn(printer, "Order Report", nullptr,
                             ListingLinesOfText("Order Report\r\nmarker\r\n----\r\nAcme Tools  12.50\r\n")),
              ListingPrinted::Printed);
    DeleteDC(printer);
    const std::vector<PdfPage> report = PagesOf(LongQueue.c_str());
    ASSERT_EQ(report.size(), 1u);
    const std::vector<PdfLine> lines = report[0].lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Order Report");
    EXPECT_EQ(lines[2].text, "Acme Tools 12.50");
}

} // namespace
