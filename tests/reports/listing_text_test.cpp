// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/device_entry.h"
#include "reports/print_listing.h"
#include "store/ansi_text.h"

#include <gtest/gtest.h>

namespace {

// Checks the text handling behind printing a listing: splitting a printer's device entry into its
// three fields, turning Windows-1252 bytes into UTF-8, and cutting a report's text into lines that
// fit the page. The device entries run from a table, one row per test, while the other tests call
// their function directly on short literals.
struct DeviceEntryCase {
    const char* value;
    const char* device;
    const char* driver;
    const char* port;
    bool complete;
};

class DeviceEntryTest : public ::testing::TestWithParam<DeviceEntryCase> {};

TEST_P(DeviceEntryTest, SplitsAsTheTokenizerDoes) {
    const DeviceEntryCase& c = GetParam();
    const DeviceEntry entry = SplitDeviceEntry(c.value);
    EXPECT_EQ(entry.device, c.device) << c.value;
    EXPECT_EQ(entry.driver, c.driver) << c.value;
    EXPECT_EQ(entry.port, c.port) << c.value;
    EXPECT_EQ(entry.complete, c.complete) << c.value;
}

// Commas before a field are skipped, so ",,Office Laser" still gives a device. Blanks belong to
// the device name but end a driver: "CUPS driver,port" gives the driver CUPS and the port
// "driver".
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceEntryTest,
    ::testing::Values(DeviceEntryCase{"Generic / Text Only,TTY,FILE:", "Generic / Text Only", "TTY", "FILE:", true},
                      DeviceEntryCase{"HP LaserJet III,HPPCL5A,LPT1:", "HP LaserJet III", "HPPCL5A", "LPT1:", true},
                      DeviceEntryCase{",,Office Laser, CUPS ,  ipp", "Office Laser", "CUPS", "ipp", true},
                      DeviceEntryCase{"Office,CUPS driver,port", "Office", "CUPS", "driver", true},
                      DeviceEntryCase{"No printers are setup!", "No printers are setup!", "", "", false},
                      DeviceEntryCase{",,,", "", "", "", false},
                      DeviceEntryCase{"Name,Driver", "Name", "Driver", "", false},
                      DeviceEntryCase{"", "", "", "", false}));

TEST(AnsiText, BecomesUtf8) {
    EXPECT_EQ(AnsiToUtf8("Caf\xE9 \x80 5\r\n"), "Caf\xC3\xA9 \xE2\x82\xAC 5\r\n");
    // Windows-1252 assigns no character to 0x81; it becomes U+0081 and is not dropped.
    EXPECT_EQ(AnsiToUtf8("\x81\x9F\xFF"), "\xC2\x81\xC5\xB8\xC3\xBF");
}

TEST(ListingLines, TheTextsLinesEndAtCrLfWithAnEmptyLastLine) {
    const std::string text = "Title\r\nMarker\r\n---\r\n\r\nLast";
    const ListingLines lines = ListingLinesOfText(text + "\r\n");
    // Four line ends in the text and the one appended make five, and the empty line after the last
    // makes six.
    ASSERT_EQ(lines.count, 6);
    EXPECT_EQ(lines.lineAt(0), "Title");
    EXPECT_EQ(lines.lineAt(3), "");
    EXPECT_EQ(lines.lineAt(4), "Last");
    EXPECT_EQ(lines.lineAt(5), "");
}

TEST(ListingLines, ALineIsCutTo94Characters) {
    const std::string text = std::string(93, '-') + "\r\n" + std::string(120, 'x') + "\r\n";
    const ListingLines lines = ListingLinesOfText(text);
    // A line of 93 stays whole; the one of 120 loses its last 26 characters.
    EXPECT_EQ(lines.lineAt(0).size(), 93u);
    EXPECT_EQ(lines.lineAt(1), std::string(94, 'x'));
}

TEST(ListingLines, MetricsComeFromThePage) {
    const ListingPrintMetrics metrics = ListingMetricsFor(2400, 3150);
    EXPECT_EQ(metrics.lineHeight, 52);
    EXPECT_EQ(metrics.charWidth, 22);
}

} // namespace
