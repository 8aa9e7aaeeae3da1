// SPDX-License-Identifier: GPL-3.0-or-later
// A device context in landscape: the driver's own settings with only the
// orientation changed, for the job alone; nothing when the driver fails.
#include "platform/gdi.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "platform/windows.h"
#include "printing/changed_settings_dc.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Checks how a landscape device context is made, using a fake printer driver that notes what it is
// asked. Driver adds each call's mode to Modes and keeps the settings handed to it for merging in
// Merged; a Record is a DEVMODE followed by private driver bytes, so a copy that stops at the
// DEVMODE shows up. The expected calls are size, read, then merge. SetUp clears both globals,
// which outlive a single test. The last test uses the PDF printer instead and compares real page
// sizes.
struct Record {
    DEVMODE dm;
    char extra[8];
};

// Global because the driver is registered as a plain function and has no object to keep its notes
// in; for the same reason the failing mode is a template argument.
std::vector<UINT> Modes;
Record Merged;

// Reports portrait letter with a private part; fails at `failing` (-1: never).
template <int failing>
int Driver(HWND, HMODULE, DEVMODE* output, const char*, const char*, const DEVMODE* input, const char*, UINT mode) {
    Modes.push_back(mode);
    // The mode is noted before the failure, so a failed call is in Modes too.
    if (static_cast<int>(mode) == failing)
        return -1;
    // Mode 0 asks for the size needed. The answer includes the 8 private bytes, so a buffer of
    // sizeof(DEVMODE) is too small.
    if (mode == 0)
        return sizeof(Record);
    Record reported{};
    reported.dm.dmSize = sizeof(DEVMODE);
    reported.dm.dmDriverExtra = sizeof reported.extra;
    reported.dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    reported.dm.dmOrientation = DMORIENT_PORTRAIT;
    reported.dm.dmPaperSize = DMPAPER_LETTER;
    // Seven letters and the closing zero fill the 8 bytes exactly.
    std::memcpy(reported.extra, "private", sizeof reported.extra);
    // Compared as a whole, not as a bit: DM_MODIFY | DM_COPY also contains DM_COPY but must go on
    // to the merge below.
    if (mode == DM_COPY) {
        std::memcpy(static_cast<void*>(output), &reported, sizeof reported);
        return IDOK;
    }
    // Reads a full Record, so the caller has to pass the private part along with the DEVMODE.
    std::memcpy(&Merged, input, sizeof Merged);
    std::memcpy(static_cast<void*>(output), input, sizeof Merged);
    return IDOK;
}

class LandscapePrinterTest : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        Modes.clear();
        Merged = Record{};
    }
};

TEST_F(LandscapePrinterTest, OnlyTheOrientationChangesOnACopyOfTheDriversSettings) {
    AddTestPrinterDriver("FAKE.DRV", &Driver<-1>);
    // The fake driver makes no device context.
    EXPECT_EQ(CreateLandscapeDC({"Fake", "FAKE", "F:", true}), nullptr);
    EXPECT_EQ(Modes, (std::vector<UINT>{0, DM_COPY, DM_MODIFY | DM_COPY})) << "never DM_UPDATE";
    // The driver reported orientation and paper size as set; only orientation may remain marked,
    // while the paper size value itself stays in the copy.
    EXPECT_EQ(Merged.dm.dmFields, DM_ORIENTATION);
    EXPECT_EQ(Merged.dm.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(Merged.dm.dmPaperSize, DMPAPER_LETTER);
    EXPECT_EQ(std::memcmp(Merged.extra, "private", sizeof Merged.extra), 0);
    // The driver must be released even though no context came of it.
    EXPECT_EQ(LoadedTestPrinterDrivers(), 0);
}

TEST_F(LandscapePrinterTest, AFailingDriverOrAnIncompleteEntryGivesNoContextAndNoMessage) {
    AddTestPrinterDriver("NOREAD.DRV", &Driver<DM_COPY>);
    AddTestPrinterDriver("NOMERGE.DRV", &Driver<DM_MODIFY | DM_COPY>);
    AddTestPrinterDriver("NOENTRY.DRV", nullptr);
    // In order: reading the settings fails, merging them fails, the driver lacks the entry point,
    // no such driver is registered, and the device entry is incomplete.
    const DeviceEntry entries[] = {
        {"Read", "NOREAD", "R:", true},
        {"Merge", "NOMERGE", "M:", true},
        {"Entry", "NOENTRY", "E:", true},
        {"Missing", "MISSING", "X:", true},
        {"", "", "", false},
    };
    for (const DeviceEntry& entry : entries)
        EXPECT_EQ(CreateLandscapeDC(entry), nullptr) << entry.driver;
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    EXPECT_EQ(LoadedTestPrinterDrivers(), 0);
}

// The PDF printer's page is wider than high in landscape, as the default printer's.
TEST_F(LandscapePrinterTest, ThePdfPrintersPageLiesOnItsSide) {
    const std::string device = std::string(PdfPrinterName) + "," + PdfDriverName + "," + PdfPortName;
    // Makes the PDF printer the default, which CreateLandscapeDefaultPrinterDC takes no argument
    // for.
    WriteProfileString("windows", "device", device.c_str());
    for (HDC dc :
         {CreateLandscapeDC({PdfPrinterName, PdfDriverName, PdfPortName, true}), CreateLandscapeDefaultPrinterDC()}) {
        ASSERT_NE(dc, nullptr);
        EXPECT_GT(GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES));
        DeleteDC(dc);
    }
    // Made after both landscape contexts, so a change that outlived its job would show here.
    // CreateDC takes the driver before the printer name, the reverse of the device line.
    HDC upright = CreateDC(PdfDriverName, PdfPrinterName, PdfPortName, nullptr);
    ASSERT_NE(upright, nullptr);
    EXPECT_LT(GetDeviceCaps(upright, HORZRES), GetDeviceCaps(upright, VERTRES)) << "the driver's settings stay";
    DeleteDC(upright);
}

} // namespace
