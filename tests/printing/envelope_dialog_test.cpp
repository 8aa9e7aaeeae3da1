// SPDX-License-Identifier: GPL-3.0-or-later
// The envelope dialog: its settings, the driver set-up for envelopes with each
// of its failures, and envelopes printed on the PDF printer.
#include "app/app_state.h"
#include "printing/envelope_dialog.h"
#include "printing/envelope_printer.h"
#include "resources/resource_ids.h"
#include "store/settings.h"
#include "tests/printing/print_dialog_fixture.h"
#include "tests/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// A driver's whole record: the public part and a private part of its own.
struct FakeRecord {
    // The public part has to come first: code that holds only a DEVMODE pointer finds the private
    // bytes directly behind it.
    DEVMODE dm;
    // Exactly as long as the text "private settings" without its terminating zero, so it is copied
    // and compared as 16 bytes, not as a string.
    char extra[16];
};

// The mode of each call to the fake driver, in order. It is global because the driver entry point
// is a plain function with no object to write to; SetUp and the loops clear it.
std::vector<UINT> Modes;
// The record handed over in the merge call, kept so that a test can inspect what the driver was
// asked to apply.
FakeRecord Merged;

// Builds the settings the fake driver claims to have. Paper size, source and orientation are
// chosen to differ from what a landscape envelope needs, so a field left untouched shows up in the
// checks.
FakeRecord Reported() {
    FakeRecord record{};
    record.dm.dmSize = sizeof(DEVMODE);
    // dmSize and dmDriverExtra together tell a caller how long the record is; the private part
    // lies beyond sizeof(DEVMODE).
    record.dm.dmDriverExtra = sizeof record.extra;
    // DM_COPIES is set here so that a test can tell whether the caller replaces the field mask or
    // only adds to it.
    record.dm.dmFields = DM_ORIENTATION | DM_COPIES;
    record.dm.dmOrientation = DMORIENT_PORTRAIT;
    record.dm.dmPaperSize = DMPAPER_LETTER;
    // DEVMODE paper lengths are in tenths of a millimetre: 2413 is 241.3 mm, or 9.5 inches.
    record.dm.dmPaperLength = 2413;
    record.dm.dmPaperWidth = 1047;
    record.dm.dmDefaultSource = DMBIN_AUTO;
    std::memcpy(record.extra, "private settings", sizeof record.extra);
    return record;
}

// Fails at `failing` (a mode, or -1 for none); records the modes it is asked
// for and the record it is asked to merge.
template <int failing>
int FakeExtDeviceMode(HWND, HMODULE, DEVMODE* output, const char*, const char*, const DEVMODE* input, const char*,
                      UINT mode) {
    // Recorded before the failure check, so the call that fails is listed too.
    Modes.push_back(mode);
    if (static_cast<int>(mode) == failing)
        return -1;
    // Mode 0 asks for the size of the buffer the caller must provide, which covers the private
    // part as well as the DEVMODE.
    if (mode == 0)
        return sizeof(FakeRecord);
    const FakeRecord reported = Reported();
    // A plain read: the current settings go into the caller's buffer, which must have room for the
    // whole record.
    if (mode == DM_COPY) {
        std::memcpy(static_cast<void*>(output), &reported, sizeof reported);
        return IDOK;
    }
    // A merge is accepted only with two different buffers. A caller that passed the same one as
    // input and output would fall through to the error below.
    if (mode == (DM_MODIFY | DM_COPY) && input != nullptr && output != nullptr && input != output) {
        std::memcpy(&Merged, input, sizeof Merged);
        std::memcpy(static_cast<void*>(output), input, sizeof Merged);
        return IDOK;
    }
    // An unexpected mode or a missing buffer counts as a driver failure, which the code under test
    // then reports in a message box.
    return -1;
}

class EnvelopeDialogTest : public PrintDialogTest {
protected:
    // The globals outlive a single test, so they are emptied here once the base fixture is ready.
    void SetUp() override {
        PrintDialogTest::SetUp();
        Modes.clear();
        Merged = FakeRecord{};
    }
};

TEST_F(EnvelopeDialogTest, OpensWithTheStoredSettings) {
    std::string height, width, points;
    // 9 is no button state, so a value that was not read from the dialog cannot pass for checked
    // or unchecked.
    UINT portrait = 9, landscape = 9, printReturn = 9;
    EXPECT_EQ(Run("PRINTENVELOPE", ENVELOPEPROC,
                  [&](HWND dialog) {
                      EXPECT_EQ(Caption(dialog), "Print Envelope");
                      char text[32];
                      GetDlgItemText(dialog, IDC_ENVELOPEHEIGHT, text, sizeof text);
                      height = text;
                      GetDlgItemText(dialog, IDC_ENVELOPEWIDTH, text, sizeof text);
                      width = text;
                      GetDlgItemText(dialog, IDC_ENVELOPEFONTHEIGHT, text, sizeof text);
                      points = text;
                      portrait = IsDlgButtonChecked(dialog, IDC_PORTRAIT);
                      landscape = IsDlgButtonChecked(dialog, IDC_LANDSCAPE);
                      printReturn = IsDlgButtonChecked(dialog, IDC_PRINTRETURN);
                      // The press ends the dialog, so the controls are read before it and compared
                      // only after Run returns.
                      Press(dialog, IDC_PRINTCANCEL);
                  }),
              1);
    EXPECT_EQ(height, "4.10");
    EXPECT_EQ(width, "9.50");
    EXPECT_EQ(points, "13");
    EXPECT_EQ(portrait, BST_UNCHECKED);
    EXPECT_EQ(landscape, BST_CHECKED);
    EXPECT_EQ(printReturn, BST_CHECKED);
    // Cancel stores nothing and leaves the default printer alone.
    EXPECT_FALSE(FileExists(PathOf("VANTREL.INI")));
    EXPECT_EQ(Device(), PdfDevice);
}

TEST_F(EnvelopeDialogTest, HelpShowsTheEnvelopesTopicAndStaysOpen) {
    // Help leaves the dialog open when the script ends. The fixture then reports IDCANCEL and
    // counts one unanswered dialog, unlike the Cancel button, which ends it with 1.
    EXPECT_EQ(Run("PRINTENVELOPE", ENVELOPEPROC, [&](HWND dialog) { Press(dialog, IDC_PRINTHELP); }), IDCANCEL);
    EXPECT_EQ(UnansweredDialogs(), 1);
    ASSERT_EQ(RecordedHelpCalls().size(), 1u);
    EXPECT_EQ(RecordedHelpCalls()[0].file, "VANTREL.HLP");
    // 0x0101 is HELP_KEY, a lookup by keyword.
    EXPECT_EQ(RecordedHelpCalls()[0].command, 0x0101u);
    EXPECT_EQ(RecordedHelpCalls()[0].keyword, "Envelopes");
}

TEST_F(EnvelopeDialogTest, EnvelopeFieldsAreSetOnACopyOfTheDriversSettings) {
    AddTestPrinterDriver("GOOD.DRV", &FakeExtDeviceMode<-1>);
    // The device entry holds the printer name, driver and port, separated by commas.
    WriteWholeFile(PathOf("WIN.INI"), "[windows]\r\ndevice=Good one,GOOD,G:\r\n");
    for (const BOOL landscape : {TRUE, FALSE}) {
        Modes.clear();
        // The fake driver makes no device context.
        EXPECT_EQ(CreateEnvelopePrinterDC(landscape), nullptr);
        // The order matters: the size is needed to allocate the record, the record must be read
        // before it is changed, and the merge comes last.
        EXPECT_EQ(Modes, (std::vector<UINT>{0, DM_COPY, DM_MODIFY | DM_COPY}));
        // 0x20F is orientation, paper size, length, width and default source (1 + 2 + 4 + 8 +
        // 0x200). The driver's DM_COPIES bit, 0x100, is gone, so the mask is replaced; adding to
        // it would give 0x30F.
        EXPECT_EQ(Merged.dm.dmFields, 0x0000020Fu);
        EXPECT_EQ(Merged.dm.dmDefaultSource, DMBIN_ENVMANUAL);
        EXPECT_EQ(Merged.dm.dmPaperSize, DMPAPER_USER);
        EXPECT_EQ(Merged.dm.dmOrientation, landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
        EXPECT_EQ(Merged.dm.dmPaperLength, 2413);
        EXPECT_EQ(Merged.dm.dmPaperWidth, 1047);
        // The private bytes survive only if the whole record is copied, not just sizeof(DEVMODE)
        // of it.
        EXPECT_EQ(std::memcmp(Merged.extra, "private settings", sizeof Merged.extra), 0);
    }
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    // Each driver that was loaded must be freed again, also when no device context results.
    EXPECT_EQ(LoadedTestPrinterDrivers(), 0);
}

TEST_F(EnvelopeDialogTest, DriverFileNameGetsDotDrvOnlyWithoutADot) {
    AddTestPrinterDriver("TTY.DRV", &FakeExtDeviceMode<-1>);
    AddTestPrinterDriver("PSCRIPT.EXT", &FakeExtDeviceMode<-1>);
    // TTY has no dot and must be looked up as TTY.DRV; PSCRIPT.EXT already has an extension and
    // must be used as it stands.
    const char* const devices[] = {"Generic / Text Only,TTY,FILE:", "Office,PSCRIPT.EXT,LPT1:"};
    for (const char* device : devices) {
        Modes.clear();
        WriteWholeFile(PathOf("WIN.INI"), std::string("[windows]\r\ndevice=") + device + "\r\n");
        EXPECT_EQ(CreateEnvelopePrinterDC(TRUE), nullptr) << device;
        // The context is null in either case, so the recorded modes are the evidence that the
        // right driver file was found.
        EXPECT_EQ(Modes, (std::vector<UINT>{0, DM_COPY, DM_MODIFY | DM_COPY})) << device << ": its driver was loaded";
    }
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    EXPECT_EQ(LoadedTestPrinterDrivers(), 0);
}

TEST_F(EnvelopeDialogTest, DeviceEntryWithoutADriverGivesNoContextAndNoMessage) {
    // Without commas the entry names no driver, so there is nothing to load. This counts as having
    // no printer, not as a driver error, and no driver message is shown.
    WriteWholeFile(PathOf("WIN.INI"), "[windows]\r\ndevice=No printers are setup!\r\n");
    EXPECT_EQ(CreateEnvelopePrinterDC(TRUE), nullptr);
    EXPECT_TRUE(RecordedMessageBoxes().empty());
}

struct DriverFailure {
    const char* name;
    EXTDEVICEMODE entryPoint; // null: the module has none
    // False leaves the driver file unknown to the loader, while true with a null entry point gives
    // a module that loads but lacks the function.
    bool registered;
    const char* message;
};

TEST_F(EnvelopeDialogTest, DriverFailuresAreToldThenThePrinterErrorAndWinIniIsRestored) {
    // The rows follow the set-up in order: load the module, find its entry point, ask for the
    // size, read the settings, merge them. The first two share a message, as do the size query and
    // the read.
    const DriverFailure failures[] = {
        {"MISSING", nullptr, false, "Error loading print driver.\n(Is print driver an old version?)"},
        {"NOENTRY", nullptr, true, "Error loading print driver.\n(Is print driver an old version?)"},
        {"NOSIZE", &FakeExtDeviceMode<0>, true, "Error reading driver settings"},
        {"NOREAD", &FakeExtDeviceMode<DM_COPY>, true, "Error reading driver settings"},
        {"NOMERGE", &FakeExtDeviceMode<DM_MODIFY | DM_COPY>, true, "Error setting driver for envelopes"},
    };
    for (const DriverFailure& failure : failures) {
        SCOPED_TRACE(failure.name);
        ClearRecordedMessageBoxes();
        if (failure.registered)
            AddTestPrinterDriver((std::string(failure.name) + ".DRV").c_str(), failure.entryPoint);
        UseWinIni(failure.name);
        std::string deviceDuringJob, caption;
        EXPECT_EQ(Run("PRINTENVELOPE", ENVELOPEPROC,
                      [&](HWND dialog) {
                          // The search starts at the top of the list, as -1 asks. Choosing a
                          // printer other than the default makes the later check on the restored
                          // default meaningful.
                          SendDlgItemMessage(dialog, IDC_PRINTERLIST, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>("Other on O:"));
                          Press(dialog, IDC_PRINTOK);
                          // The caption is read while the dialog is still open: a printer error
                          // does not close it, so Cancel has to.
                          caption = Caption(dialog);
                          Press(dialog, IDC_PRINTCANCEL);
                      }),
                  1);
        EXPECT_EQ(caption, "Printing Envelope");
        // The driver's own message comes first and the general printer error second.
        ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
        EXPECT_EQ(RecordedMessageBoxes()[0].text, failure.message);
        EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");
        EXPECT_EQ(RecordedMessageBoxes()[0].type, MB_OK);
        EXPECT_EQ(RecordedMessageBoxes()[0].owner, App.MainWindow);
        EXPECT_EQ(RecordedMessageBoxes()[1].text, "Printer error!");
        EXPECT_EQ(RecordedMessageBoxes()[1].type, MB_OK | MB_ICONSTOP);
        EXPECT_NE(RecordedMessageBoxes()[1].owner, App.MainWindow);
        // The default printer is back although the job ran with another one chosen.
        EXPECT_EQ(Device(), PdfDevice);
        // The choice and the settings were stored before the job started.
        EXPECT_EQ(Stored("EnvelopePrinter"), "Other on O:");
        EXPECT_EQ(Stored("EnvelopeOrient"), "1");
        EXPECT_EQ(LoadedTestPrinterDrivers(), 0);
    }
}

class EnvelopePdfTest : public EnvelopeDialogTest {
protected:
    // Prints with the PDF printer chosen and the orientation the dialog shows.
    std::vector<PdfPage> PrintOnPdf(const std::function<void(HWND)>& set = nullptr) {
        const std::string pdf = PathOf("envelope.pdf");
        // The PDF printer asks for a file name while the job starts, inside Run, so the answer has
        // to be queued first.
        SetNextSaveFileName(pdf.c_str());
        EXPECT_EQ(Run("PRINTENVELOPE", ENVELOPEPROC,
                      [&](HWND dialog) {
                          // Changes to the dialog are optional and are made before OK, which reads
                          // the controls.
                          if (set)
                              set(dialog);
                          Press(dialog, IDC_PRINTOK);
                      }),
                  1);
        // Zero shows that a successful job closes the dialog by itself.
        EXPECT_EQ(UnansweredDialogs(), 0);
        std::string error;
        std::vector<PdfPage> pages = ReadPdfPages(pdf, error);
        EXPECT_TRUE(error.empty()) << error;
        return pages;
    }
};

TEST_F(EnvelopePdfTest, LandscapeEnvelopeCarriesTheAddressCentredAndTheReturnAddress) {
    WriteSetting(Setting::CompanyName, "My Firm");
    WriteSetting(Setting::CityStateZip, "Dayton, OH  45402");
    const std::vector<PdfPage> pages = PrintOnPdf();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].width, pages[0].height);
    const std::vector<PdfLine> lines = pages[0].lines;
    // Two return lines, since only two of those settings are filled, and then the four lines of
    // the address.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, "My Firm");
    // The double space before the ZIP code comes back as one, because the lines are rebuilt from
    // the page's words.
    EXPECT_EQ(lines[1].text, "Dayton, OH 45402");
    EXPECT_EQ(lines[2].text, "Acme Tools");
    EXPECT_EQ(lines[5].text, "Springfield, IL 62701");
    // 0.20 inch from the printable area's left edge, a quarter inch in.
    EXPECT_NEAR(lines[0].xMin, 18 + 14.4, 1.5);
    for (std::size_t i = 3; i < 6; ++i)
        EXPECT_NEAR(lines[i].xMin, lines[2].xMin, 0.5);
    EXPECT_EQ(Device(), PdfDevice);
    EXPECT_EQ(Stored("EnvelopeOrient"), "1");
    EXPECT_EQ(ReadPdfInfo(PathOf("envelope.pdf"), "Title"), "Vantrel Envelope") << "the document's name";
}

TEST_F(EnvelopePdfTest, StoredOrientationOfTwoChecksNeitherAndPrintsPortrait) {
    WriteSetting(Setting::EnvelopeOrient, "2");
    UINT portrait = 9, landscape = 9;
    const std::vector<PdfPage> pages = PrintOnPdf([&](HWND dialog) {
        portrait = IsDlgButtonChecked(dialog, IDC_PORTRAIT);
        landscape = IsDlgButtonChecked(dialog, IDC_LANDSCAPE);
    });
    EXPECT_EQ(portrait, BST_UNCHECKED);
    EXPECT_EQ(landscape, BST_UNCHECKED);
    // Only a checked landscape button gives 1, so with neither button checked the job stores 0 and
    // runs as portrait.
    EXPECT_EQ(Stored("EnvelopeOrient"), "0");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_LT(pages[0].width, pages[0].height);
}

// "Print anyway?" answered on the real box: OK (clicked, or Enter on its
// default button) prints the envelope, Cancel and Esc abandon the page.
TEST_F(EnvelopePdfTest, PrintAnywayAnsweredOnTheBoxPrintsOnOkOnly) {
    const struct {
        const char* press;
        std::function<void()> queue;
        bool printed;
    } cases[] = {
        {"OK clicked", [] { SetNextMessageBoxAnswer(IDOK); }, true},
        {"Enter", [] { PressOnNextMessageBox(VK_RETURN); }, true},
        {"Cancel clicked", [] { SetNextMessageBoxAnswer(IDCANCEL); }, false},
        {"Esc", [] { PressOnNextMessageBox(VK_ESCAPE); }, false},
    };
    const std::string pdf = PathOf("envelope.pdf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        // A file left by the previous case would otherwise look like the output of a declined one.
        std::remove(pdf.c_str());
        ClearRecordedMessageBoxes();
        // Queued before Run, since the box appears while the OK press is still being handled.
        c.queue();
        SetNextSaveFileName(pdf.c_str());
        // Half an inch high: the four lines are taller than the envelope.
        EXPECT_EQ(Run("PRINTENVELOPE", ENVELOPEPROC,
                      [&](HWND dialog) {
                          SetDlgItemText(dialog, IDC_ENVELOPEHEIGHT, "0.5");
                          Press(dialog, IDC_PRINTOK);
                      }),
                  1);
        // Exactly one box: declining is not followed by the printer error message.
        ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
        EXPECT_EQ(RecordedMessageBoxes()[0].text, "Text may be too large for envelope.\r\n\r\nPrint anyway?");
        EXPECT_EQ(RecordedMessageBoxes()[0].type, MB_OKCANCEL | MB_ICONSTOP);
        EXPECT_EQ(Device(), PdfDevice);
        // The height is stored whether or not the envelope is printed.
        EXPECT_EQ(Stored("EnvelopeHeight"), "0.5");
        if (!c.printed) {
            EXPECT_FALSE(FileExists(pdf));
            continue;
        }
        std::string error;
        const std::vector<PdfPage> pages = ReadPdfPages(pdf, error);
        ASSERT_EQ(pages.size(), 1u) << error;
        std::string words;
        // The words are joined so that the search does not depend on how they are grouped into
        // lines.
        for (const PdfWord& word : pages[0].words)
            words += word.text + " ";
        EXPECT_NE(words.find("Acme Tools"), std::string::npos) << words;
        EXPECT_NE(words.find("62701"), std::string::npos) << words;
    }
}

} // namespace
