// SPDX-License-Identifier: GPL-3.0-or-later
// Driver modules and their ExtDeviceMode: the record's size, the current
// settings, and the merge that leaves the stored settings alone.
#include "platform/gdi.h"
#include "platform/printer.h"
#include "platform/seams.h"
#include "tests/support/windows_folder.h"

#include <vector>

namespace {

// Talks to the printer drivers the way a Windows 3.1 program does: load the module, look up
// ExtDeviceMode by name and call it with mode bits. The fixture keeps the PDF driver loaded for
// the length of a test, and Call, Block and Record spare the tests the unchanging arguments and
// the casts. A test first asks for a block of the right size, has it filled with DM_COPY, then
// changes fields and hands the record back to be merged or stored. A table of cases at the end
// checks how a paper source becomes a CUPS option.
class DeviceModeTest : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        module_ = LoadLibrary("PDF.DRV");
        ASSERT_NE(module_, nullptr);
        call_ = reinterpret_cast<EXTDEVICEMODE>(GetProcAddress(module_, "ExtDeviceMode"));
        ASSERT_NE(call_, nullptr);
    }
    void TearDown() override {
        FreeLibrary(module_);
        WindowsFolderTest::TearDown();
    }
    // The result is the driver's own: a size for mode 0, 1 for a call that worked and a negative
    // number for a refusal.
    int Call(DEVMODE* output, const DEVMODE* input, UINT mode, const char* device = PdfPrinterName) {
        return call_(nullptr, module_, output, device, PdfPortName, input, nullptr, mode);
    }
    // The driver says how many bytes a record needs, so its private part fits as well.
    std::vector<char> Block() { return std::vector<char>(static_cast<std::size_t>(Call(nullptr, nullptr, 0)), '\0'); }
    // The pointer leads into the vector's storage and is lost when the vector is resized.
    static DEVMODE* Record(std::vector<char>& block) { return reinterpret_cast<DEVMODE*>(block.data()); }

    HMODULE module_ = nullptr;
    EXTDEVICEMODE call_ = nullptr;
};

} // namespace

TEST(DriverModules, AreFoundByFileNameWithoutRegardToCase) {
    for (const char* name : {"PDF.DRV", "pdf.drv", "CUPS.DRV", "Cups.Drv"}) {
        HMODULE module = LoadLibrary(name);
        EXPECT_NE(module, nullptr) << name;
        EXPECT_NE(GetProcAddress(module, "ExtDeviceMode"), nullptr) << name;
        // A loaded driver still answers null for a function it does not have, so a caller can test
        // for ExtDeviceMode this way.
        EXPECT_EQ(GetProcAddress(module, "DeviceMode"), nullptr) << name;
        EXPECT_TRUE(FreeLibrary(module));
    }
    // The extension is part of the name, so PDF alone finds nothing, and neither does a driver
    // that is not among those provided.
    for (const char* name : {"HPPCL.DRV", "PDF", "TTY.DRV", ""}) {
        EXPECT_EQ(LoadLibrary(name), nullptr) << name;
    }
    EXPECT_EQ(LoadLibrary(nullptr), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "ExtDeviceMode"), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST_F(DeviceModeTest, ModeZeroGivesTheWholeRecordWithItsPrivatePart) {
    std::vector<char> block = Block();
    // Strictly larger, because the driver's private data follows the public record; dmSize and
    // dmDriverExtra together must make up the whole block.
    ASSERT_GT(block.size(), sizeof(DEVMODE));
    ASSERT_EQ(Call(Record(block), nullptr, DM_COPY), 1);
    const DEVMODE& current = *Record(block);
    EXPECT_EQ(current.dmSize, sizeof(DEVMODE));
    EXPECT_EQ(current.dmSize + current.dmDriverExtra, block.size());
    EXPECT_STREQ(current.dmDeviceName, PdfPrinterName);
    EXPECT_EQ(current.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(current.dmPaperSize, DMPAPER_LETTER);
    // In tenths of a millimetre: 11 inches are 279.4 mm, which gives 2794, and 8.5 inches are
    // 215.9 mm, which gives 2159.
    EXPECT_EQ(current.dmPaperLength, 2794);
    EXPECT_EQ(current.dmPaperWidth, 2159);
    EXPECT_NE(current.dmFields & DM_ORIENTATION, 0u);
}

TEST_F(DeviceModeTest, ModifyTakesTheNamedFieldsAndLeavesTheStoredSettings) {
    std::vector<char> block = Block();
    Call(Record(block), nullptr, DM_COPY);
    // A second block carries the changes, so the first can be the output and shows just what the
    // merge took over.
    std::vector<char> copy = block;
    DEVMODE* changed = Record(copy);
    changed->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE;
    // The five flags are 1, 2, 4, 8 and 200 hex, together 20F.
    EXPECT_EQ(changed->dmFields, 0x0000020Fu);
    changed->dmOrientation = DMORIENT_LANDSCAPE;
    changed->dmPaperSize = DMPAPER_USER;
    changed->dmDefaultSource = DMBIN_ENVMANUAL;
    changed->dmCopies = 7; // not named in dmFields: not taken
    ASSERT_EQ(Call(Record(block), changed, DM_MODIFY | DM_COPY), 1);
    const DEVMODE& merged = *Record(block);
    EXPECT_EQ(merged.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(merged.dmPaperSize, DMPAPER_USER);
    EXPECT_EQ(merged.dmDefaultSource, DMBIN_ENVMANUAL);
    EXPECT_EQ(merged.dmPaperLength, 2794);
    EXPECT_EQ(merged.dmCopies, 1);

    // A fresh record still shows portrait and the automatic source: without DM_UPDATE the merge
    // reaches the output and nothing else.
    std::vector<char> again = Block();
    Call(Record(again), nullptr, DM_COPY);
    EXPECT_EQ(Record(again)->dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(Record(again)->dmDefaultSource, DMBIN_AUTO);
}

TEST_F(DeviceModeTest, UpdateStoresTheSettingsForLaterJobs) {
    std::vector<char> block = Block();
    Call(Record(block), nullptr, DM_COPY);
    // Orientation alone is named, so it is the one setting the update takes from this record.
    Record(block)->dmFields = DM_ORIENTATION;
    Record(block)->dmOrientation = DMORIENT_LANDSCAPE;
    ASSERT_EQ(Call(nullptr, Record(block), DM_MODIFY | DM_UPDATE), 1);
    // With no record given, the DC takes the stored settings, so its width tells whether the
    // update was kept.
    HDC dc = CreateDC(PdfDriverName, PdfPrinterName, PdfPortName, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 3150);
    DeleteDC(dc);
    // The next test starts from the driver's own settings.
    ResetTestSeams();
    Call(Record(block), nullptr, DM_COPY);
    EXPECT_EQ(Record(block)->dmOrientation, DMORIENT_PORTRAIT);
}

TEST_F(DeviceModeTest, UnknownDevicesAndUnreadableRecordsGiveANegativeResult) {
    std::vector<char> block = Block();
    EXPECT_LT(Call(Record(block), nullptr, DM_COPY, "No Such Printer"), 0);
    // DM_COPY needs somewhere to write, so a missing output record is an error.
    EXPECT_LT(Call(nullptr, nullptr, DM_COPY), 0);
    Call(Record(block), nullptr, DM_COPY);
    std::vector<char> bad = block;
    // Shorter than a DEVMODE, so the record cannot hold the fields it claims to have.
    Record(bad)->dmSize = 12;
    EXPECT_LT(Call(Record(block), Record(bad), DM_MODIFY | DM_COPY), 0);
    // Starts again from the good record, so the orientation is the one thing wrong with it.
    bad = block;
    Record(bad)->dmFields = DM_ORIENTATION;
    // Orientation is 1 for portrait or 2 for landscape; 3 is neither.
    Record(bad)->dmOrientation = 3;
    EXPECT_LT(Call(Record(block), Record(bad), DM_MODIFY | DM_COPY), 0);
    // A record that is not a device-mode record is refused by CreateDC too.
    EXPECT_EQ(CreateDC(PdfDriverName, PdfPrinterName, PdfPortName, Record(bad)), nullptr);
}

// One choice of paper source: the DMBIN number asked for, the queue's options as text in the form
// lpoptions lists them, and the option name and value expected. An empty name and value mean that
// no option is to be passed.
struct SourceCase {
    short source;
    const char* listed;
    const char* name;
    const char* value;
};

class CupsSourceTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(CupsSourceTest, ChoosesWhatTheQueueOffers) {
    const SourceCase& c = GetParam();
    // The pair is the option's name and its value.
    const auto option = CupsSourceOption(c.source, c.listed);
    EXPECT_EQ(option.first, c.name);
    EXPECT_EQ(option.second, c.value);
}

// For the manual envelope feed EnvManual wins over Manual, ManualFeed wins over Envelope, and
// Envelope will do when no manual slot is listed. Without an InputSlot line the choice goes into
// media-source instead. The star marks the queue's default and is not part of the value, so
// "*Manual" gives Manual. The automatic source gives no option even though Auto is listed, which
// leaves the queue to its default.
INSTANTIATE_TEST_SUITE_P(
    Sources, CupsSourceTest,
    ::testing::Values(
        SourceCase{DMBIN_ENVMANUAL,
                   "PageSize/Media Size: *Letter A4\nInputSlot/Media Source: *Auto Tray1 Manual EnvManual\n",
                   "InputSlot", "EnvManual"},
        SourceCase{DMBIN_ENVMANUAL, "InputSlot/Media Source: *Auto Tray1 ManualFeed Envelope\n", "InputSlot",
                   "ManualFeed"},
        SourceCase{DMBIN_ENVMANUAL, "InputSlot/Paper Source: *Default Envelope\n", "InputSlot", "Envelope"},
        SourceCase{DMBIN_ENVMANUAL, "PageSize/Media Size: *Letter\n", "media-source", "manual"},
        SourceCase{DMBIN_ENVELOPE, "", "media-source", "envelope"},
        SourceCase{DMBIN_MANUAL, "InputSlot/Media Source: Auto *Manual\n", "InputSlot", "Manual"},
        SourceCase{DMBIN_AUTO, "InputSlot/Media Source: *Auto Manual\n", "", ""}));
