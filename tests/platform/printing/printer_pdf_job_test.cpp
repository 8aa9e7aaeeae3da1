// SPDX-License-Identifier: GPL-3.0-or-later
// Jobs on the built-in PDF printer, read back from the file they wrote.
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/printer.h"
#include "platform/seams.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/system_paper.h"
#include "tests/support/windows_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Prints small jobs through the GDI calls and checks what they leave behind: page sizes and word
// boxes from the written PDF, the failure kept by LastPrintFileFailure, or the files in the test's
// folder. A normal job runs StartDoc, StartPage, drawing, EndPage, EndDoc and DeleteDC in that
// order, and the PDF is read back only after that. Positions go in as 300 dpi dots from the
// printable corner and come back as points from the sheet's corner, so the expected values convert
// between the two. Answers for the save dialog and file faults are set before the StartDoc they
// are meant for.
class PdfJobTest : public WindowsFolderTest {
protected:
    // With null settings the DC takes the driver's own defaults; with a record it takes the paper
    // and orientation flagged there. The caller deletes the DC.
    HDC PdfPrinter(const DEVMODE* settings = nullptr) {
        return CreateDC(PdfDriverName, PdfPrinterName, PdfPortName, settings);
    }
    // The report's way of writing: a fixed-pitch font sized from the page.
    static HFONT ListingFont(HDC dc) {
        // Integer division comes first: on Letter, 3150 / 55 is 57, less 5 gives a line height of
        // 52 dots.
        const int lineHeight = GetDeviceCaps(dc, VERTRES) / 55 - 5;
        // On Letter, 2400 / 95 is 25, less 3 gives characters 22 dots wide. The expected positions
        // in the two-page test rest on this 22 and the 52 above.
        const int charWidth = GetDeviceCaps(dc, HORZRES) / 95 - 3;
        // A negative height asks for a character height rather than a cell height. The caller owns
        // the font and must take it out of the DC before deleting it.
        return CreateFont(-lineHeight, charWidth, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
    }
    static void Write(HDC dc, int x, int y, const char* text) {
        TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
    }
};

// Device pixels at 300 dpi from the printable corner to points from the
// sheet's corner (a quarter-inch margin).
double PointsX(int x) {
    // For example x = 60 gives 18 + 14.4 = 32.4 points; one dot is 0.24 points.
    return 18.0 + x * 72.0 / 300.0;
}

} // namespace

TEST_F(PdfJobTest, PrintableAreaIsALetterSheetLessQuarterInchMarginsAt300Dpi) {
    HDC dc = PdfPrinter();
    ASSERT_NE(dc, nullptr);
    // 8.5 inches less two quarter-inch margins is 8 inches, or 2400 dots; the height is 11 - 0.5 =
    // 10.5 inches, or 3150 dots. Both hold only while the default paper is Letter.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2400);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 3150);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);
    DeleteDC(dc);
}

// The driver's own paper is the system's: libpaper's choice ($PAPERSIZE, else
// the papersize file), else the locale's (C.UTF-8 here: A4), and the printable
// area follows it; a record that names its paper keeps it.
TEST_F(PdfJobTest, ThePaperIsTheSystemsDefault) {
    struct Case {
        const char* papersize; // the file's word; null: no file
        const char* variable;  // $PAPERSIZE, or null
        short paperNumber;
        double width, height; // points
    } cases[] = {
        {"letter", nullptr, DMPAPER_LETTER, 612, 792},        {"a4", nullptr, DMPAPER_A4, 595.3, 841.9},
        {"Legal", nullptr, DMPAPER_LEGAL, 612, 1008},         {"a5", nullptr, DMPAPER_USER, 419.5, 595.3},
        {"letter", "a4", DMPAPER_A4, 595.3, 841.9},           {nullptr, nullptr, DMPAPER_A4, 595.3, 841.9},
        {"no such paper", nullptr, DMPAPER_A4, 595.3, 841.9},
    };
    // ExtDeviceMode is looked up in the driver module by name, so the module must stay loaded for
    // as long as the pointer is called.
    HMODULE driver = LoadLibrary("PDF.DRV");
    ASSERT_NE(driver, nullptr);
    auto extDeviceMode = reinterpret_cast<EXTDEVICEMODE>(GetProcAddress(driver, "ExtDeviceMode"));
    for (const Case& c : cases) {
        // A std::string cannot be made from a null pointer, so missing values get words of their
        // own in the failure message.
        const std::string shown =
            std::string(c.papersize ? c.papersize : "(no file)") + "/" + (c.variable ? c.variable : "(no variable)");
        // The paper must be in place before ExtDeviceMode and CreateDC run, and the object lives
        // to the end of this round.
        const SystemPaper paper(c.papersize);
        if (c.variable != nullptr)
            setenv("PAPERSIZE", c.variable, 1);
        // Called with mode 0, ExtDeviceMode returns the bytes its record needs. That can exceed
        // sizeof(DEVMODE) because of private driver data, hence a byte block rather than a plain
        // DEVMODE.
        std::vector<char> block(static_cast<std::size_t>(
            extDeviceMode(nullptr, driver, nullptr, PdfPrinterName, PdfPortName, nullptr, nullptr, 0)));
        auto* settings = reinterpret_cast<DEVMODE*>(block.data());
        // DM_COPY has the driver write its current settings into the block; 1 is IDOK.
        ASSERT_EQ(extDeviceMode(nullptr, driver, settings, PdfPrinterName, PdfPortName, nullptr, nullptr, DM_COPY), 1);
        EXPECT_EQ(settings->dmPaperSize, c.paperNumber) << shown;
        // The record counts in tenths of a millimetre, 254 to the inch: 612 points become 612 *
        // 254 / 72 = 2159.
        EXPECT_NEAR(settings->dmPaperWidth, c.width * 254 / 72, 1) << shown;
        EXPECT_NEAR(settings->dmPaperLength, c.height * 254 / 72, 1) << shown;

        const std::string output = PathOf("paper.pdf");
        HDC dc = PdfPrinter();
        ASSERT_NE(dc, nullptr);
        // Qt holds page sizes in whole points.
        EXPECT_NEAR(GetDeviceCaps(dc, HORZRES), (c.width / 72 - 0.5) * 300, 3) << shown;
        // Rounding to a whole point can move the size by half a point, about 2 dots, so 3 dots are
        // allowed. A4 expects (841.9 / 72 - 0.5) * 300, about 3358.
        EXPECT_NEAR(GetDeviceCaps(dc, VERTRES), (c.height / 72 - 0.5) * 300, 3) << shown;
        DOCINFO info{10, "Order Report", output.c_str()};
        ASSERT_GT(StartDoc(dc, &info), 0);
        StartPage(dc);
        Write(dc, 0, 0, "Paper");
        EndPage(dc);
        EndDoc(dc);
        DeleteDC(dc);
        // Left set, "a4" would also answer for the two rows after it, which expect A4 for other
        // reasons, and would hide a failure there.
        unsetenv("PAPERSIZE");
        const std::vector<PdfPage> pages = ReadPdfPages(output);
        ASSERT_EQ(pages.size(), 1u) << shown;
        EXPECT_NEAR(pages[0].width, c.width, 0.5) << shown;
        EXPECT_NEAR(pages[0].height, c.height, 0.5) << shown;
    }
    {
        // An envelope's record names its own paper, whatever the system's.
        const SystemPaper paper("a4");
        std::vector<char> block(static_cast<std::size_t>(
            extDeviceMode(nullptr, driver, nullptr, PdfPrinterName, PdfPortName, nullptr, nullptr, 0)));
        auto* settings = reinterpret_cast<DEVMODE*>(block.data());
        ASSERT_EQ(extDeviceMode(nullptr, driver, settings, PdfPrinterName, PdfPortName, nullptr, nullptr, DM_COPY), 1);
        // The copied record still holds the A4 width and length; flagging the paper number alone
        // makes that number decide the size.
        settings->dmFields = DM_PAPERSIZE;
        settings->dmPaperSize = DMPAPER_ENV_10;
        HDC dc = PdfPrinter(settings);
        ASSERT_NE(dc, nullptr);
        // The envelope is 4.125 inches wide, so the exact value is 1087.5 dots and the tolerance
        // of 1 takes either rounding.
        EXPECT_NEAR(GetDeviceCaps(dc, HORZRES), (4.125 - 0.5) * 300, 1);
        DeleteDC(dc);
    }
    // Freed after the last call through extDeviceMode, which points into the module.
    FreeLibrary(driver);
}

TEST_F(PdfJobTest, TwoPagesWithTextWhereTheProgramPutIt) {
    const std::string output = PathOf("report.pdf");
    HDC dc = PdfPrinter();
    ASSERT_NE(dc, nullptr);
    DOCINFO info{10, "Order Report", output.c_str()};
    ASSERT_GT(StartDoc(dc, &info), 0);
    StartPage(dc);
    HFONT font = ListingFont(dc); // 52 high, 22 wide
    HGDIOBJ previous = SelectObject(dc, font);
    Write(dc, 60, 150, "Title");
    // 202 is 150 + 52, one line height below the title.
    Write(dc, 60, 202, "Marker");
    // Ten character widths to the right, x = 280, and three lines down, 150 + 3 * 52 = 306.
    Write(dc, 60 + 22 * 10, 306, "Column");
    EndPage(dc);
    StartPage(dc);
    // Windows 95 and earlier reset a DC's attributes at StartPage, so programs of that kind select
    // their font anew on each page.
    SelectObject(dc, font);
    Write(dc, 60, 150, "Second");
    EndPage(dc);
    EXPECT_GT(EndDoc(dc), 0);
    // The old font goes back first, because a font must not be deleted while a DC holds it.
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);

    const std::vector<PdfPage> pages = ReadPdfPages(output);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NEAR(pages[0].width, 612, 0.5);
    EXPECT_NEAR(pages[0].height, 792, 0.5);
    const PdfWord* title = FindWord(pages[0], "Title");
    const PdfWord* marker = FindWord(pages[0], "Marker");
    const PdfWord* column = FindWord(pages[0], "Column");
    // FindWord returns null for a missing word, so the test stops here before the pointers are
    // used.
    ASSERT_NE(title, nullptr);
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(column, nullptr);
    EXPECT_NEAR(title->xMin, PointsX(60), 1.0);
    // The text cell's top at y: 150 dots below the printable corner.
    EXPECT_NEAR(title->yMin, 18.0 + 150 * 72.0 / 300.0, 2.0);
    // One line of 52 dots is 12.48 points. Taking the difference of two words in the same font
    // cancels the gap between cell top and word box, so the tolerance can be tight.
    EXPECT_NEAR(marker->yMin - title->yMin, 52 * 72.0 / 300.0, 0.5);
    // Ten characters 22 dots wide to the right.
    EXPECT_NEAR(column->xMin - title->xMin, 220 * 72.0 / 300.0, 1.0);
    // Five characters of 22 dots are 26.4 points, which shows that the requested width was used
    // and not the font's natural one.
    EXPECT_NEAR(title->xMax - title->xMin, 5 * 22 * 72.0 / 300.0, 1.5);
    ASSERT_NE(FindWord(pages[1], "Second"), nullptr);
    // The second page must start blank, with nothing carried over from the first.
    EXPECT_EQ(FindWord(pages[1], "Title"), nullptr);
    EXPECT_EQ(ReadPdfInfo(output, "Creator"), "Vantrel");
}

TEST_F(PdfJobTest, LoEnglishPositionsAreHundredthsOfAnInchFromTheCorner) {
    const std::string output = PathOf("label.pdf");
    HDC dc = PdfPrinter();
    DOCINFO info{10, "Vantrel Label", output.c_str()};
    ASSERT_GT(StartDoc(dc, &info), 0);
    StartPage(dc);
    // In this mode y grows upward, so positions down the page are negative. It is set before the
    // font is selected, since a font's size is taken in the units then in force.
    SetMapMode(dc, MM_LOENGLISH);
    // 16 hundredths of an inch is 11.52 points. Width 0 leaves the characters their natural
    // proportions.
    HFONT font = CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH, "Arial");
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    Write(dc, 85, -9, "Acme");
    Write(dc, 100, -200, "Inch");
    EndPage(dc);
    EndDoc(dc);
    // A stock font takes the place of the created one so that it can be deleted.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    DeleteDC(dc);

    const std::vector<PdfPage> pages = ReadPdfPages(output);
    ASSERT_EQ(pages.size(), 1u);
    const PdfWord* acme = FindWord(pages[0], "Acme");
    const PdfWord* inch = FindWord(pages[0], "Inch");
    ASSERT_NE(acme, nullptr);
    ASSERT_NE(inch, nullptr);
    EXPECT_NEAR(acme->xMin, 18.0 + 0.85 * 72, 1.0);
    EXPECT_NEAR(inch->xMin, 18.0 + 1.00 * 72, 1.0);
    // From -9 to -200 is 191 hundredths, so the words stand 1.91 inches or 137.52 points apart.
    EXPECT_NEAR(inch->yMin - acme->yMin, 1.91 * 72, 1.0);
}

TEST_F(PdfJobTest, OrientationComesFromTheDeviceModeRecord) {
    HMODULE driver = LoadLibrary("PDF.DRV");
    ASSERT_NE(driver, nullptr);
    auto extDeviceMode = reinterpret_cast<EXTDEVICEMODE>(GetProcAddress(driver, "ExtDeviceMode"));
    ASSERT_NE(extDeviceMode, nullptr);
    std::vector<char> block(static_cast<std::size_t>(
        extDeviceMode(nullptr, driver, nullptr, PdfPrinterName, PdfPortName, nullptr, nullptr, 0)));
    auto* settings = reinterpret_cast<DEVMODE*>(block.data());
    ASSERT_EQ(extDeviceMode(nullptr, driver, settings, PdfPrinterName, PdfPortName, nullptr, nullptr, DM_COPY), 1);
    // Only flagged fields count. The width and length are flagged but keep the values DM_COPY put
    // there, so the user-defined paper is still Letter's size, now turned.
    settings->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE;
    settings->dmOrientation = DMORIENT_LANDSCAPE;
    settings->dmPaperSize = DMPAPER_USER;
    // The paper source does not change the page; it shows in the Creator text checked below.
    settings->dmDefaultSource = DMBIN_ENVMANUAL;

    const std::string output = PathOf("envelope.pdf");
    HDC dc = PdfPrinter(settings);
    ASSERT_NE(dc, nullptr);
    // The portrait figures 2400 by 3150 change places.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 3150);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 2400);
    DOCINFO info{10, "Vantrel Envelope", output.c_str()};
    ASSERT_GT(StartDoc(dc, &info), 0);
    StartPage(dc);
    Write(dc, 0, 0, "Sideways");
    EndPage(dc);
    EndDoc(dc);
    DeleteDC(dc);
    FreeLibrary(driver);

    const std::vector<PdfPage> pages = ReadPdfPages(output);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].width, 792, 0.5);
    EXPECT_NEAR(pages[0].height, 612, 0.5);
    ASSERT_NE(FindWord(pages[0], "Sideways"), nullptr);
    EXPECT_EQ(ReadPdfInfo(output, "Creator"), "Vantrel (manual envelope feed)");

    // The driver's own settings stay portrait.
    HDC plain = PdfPrinter();
    // The landscape record belonged to the one DC made with it and did not alter the defaults.
    EXPECT_EQ(GetDeviceCaps(plain, HORZRES), 2400);
    DeleteDC(plain);
}

TEST_F(PdfJobTest, AbortDocLeavesNoFile) {
    const std::string output = PathOf("abandoned.pdf");
    HDC dc = PdfPrinter();
    DOCINFO info{10, "Vantrel Envelope", output.c_str()};
    ASSERT_GT(StartDoc(dc, &info), 0);
    StartPage(dc);
    Write(dc, 10, 10, "Return address");
    // Called with the page still open: aborting needs no EndPage first.
    EXPECT_GT(AbortDoc(dc), 0);
    DeleteDC(dc);
    EXPECT_FALSE(FileExists(output));
}

TEST_F(PdfJobTest, WithoutAnOutputFileTheUserIsAskedWhere) {
    const std::string chosen = PathOf("chosen.pdf");
    // Queued before StartDoc, because a null output name makes StartDoc ask for the file.
    SetNextSaveFileName(chosen.c_str());
    HDC dc = PdfPrinter();
    DOCINFO info{10, "Vantrel Label", nullptr};
    ASSERT_GT(StartDoc(dc, &info), 0);
    StartPage(dc);
    Write(dc, 0, 0, "Asked");
    EndPage(dc);
    EXPECT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    const auto pages = ReadPdfPages(chosen);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(FindWord(pages[0], "Asked"), nullptr);
}

// A bare name typed into the save dialog lands where the dialog opened: the
// documents folder when there is one, else the home folder, never the folder
// the program was started in.
TEST_F(PdfJobTest, TheSaveDialogOpensInTheDocumentsFolderElseTheHomeFolder) {
    const std::string home = std::getenv("HOME");
    const std::string started = PathOf("started here");
    std::filesystem::create_directory(started);
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder is moved away from both expected places, so a bare name resolved against
    // it would show up as a stray file.
    std::filesystem::current_path(started);
    // The round with a Documents folder runs first; its removal at the end of the round sets up
    // the fallback to the home folder.
    for (const bool documents : {true, false}) {
        if (documents)
            std::filesystem::create_directory(home + "/Documents");
        SetNextSaveFileName("bare.pdf");
        HDC dc = PdfPrinter();
        DOCINFO info{10, "Order Report", nullptr};
        ASSERT_GT(StartDoc(dc, &info), 0);
        StartPage(dc);
        // A page with nothing drawn on it still counts as a page in the file.
        EndPage(dc);
        EXPECT_GT(EndDoc(dc), 0);
        DeleteDC(dc);
        const std::string expected = documents ? home + "/Documents/bare.pdf" : home + "/bare.pdf";
        EXPECT_EQ(ReadPdfPages(expected).size(), 1u) << expected;
        EXPECT_FALSE(FileExists(started + "/bare.pdf"));
        std::filesystem::remove_all(home + "/Documents");
        std::filesystem::remove(home + "/bare.pdf");
    }
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    std::filesystem::current_path(before);
}

TEST_F(PdfJobTest, StartDocFailsWhenTheUserCancelsOrTheFileCannotBeWritten) {
    HDC dc = PdfPrinter();
    DOCINFO asked{10, "Vantrel Label", nullptr};
    SetNextSaveFileName("");
    // SP_USERABORT tells a Cancel apart from SP_ERROR, which the unwritable places below return.
    EXPECT_EQ(StartDoc(dc, &asked), SP_USERABORT);
    EXPECT_EQ(LastPrintFileFailure().error, 0) << "a Cancel is no failure of a file";
    // No answer queued under a test is a Cancel too, never a dialog.
    EXPECT_EQ(StartDoc(dc, &asked), SP_USERABORT);
    // A place no file can be made, one a rename would put a file over
    // something else, or a FIFO that nobody reads: refused at once, with the
    // reason, never waited on.
    ASSERT_EQ(mkfifo(PathOf("fifo.pdf").c_str(), 0600), 0);
    std::filesystem::create_directory(PathOf("folder.pdf"));
    const struct {
        std::string path;
        int error;
    } places[] = {
        {PathOf("no such folder/x.pdf"), ENOENT},
        {PathOf("fifo.pdf"), ERROR_PIPE_NOT_READ},
        {PathOf("folder.pdf"), EISDIR},
    };
    for (const auto& place : places) {
        DOCINFO bad{10, "Vantrel Label", place.path.c_str()};
        EXPECT_EQ(StartDoc(dc, &bad), SP_ERROR) << place.path;
        EXPECT_EQ(LastPrintFileFailure().file, place.path);
        EXPECT_EQ(LastPrintFileFailure().error, place.error) << place.path;
    }
    // Refusal must leave both as they were: the FIFO not replaced by a file, the folder with
    // nothing put into it.
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("fifo.pdf")));
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("folder.pdf")));
    // The DC is still good for a job that can be written.
    const std::string output = PathOf("ok.pdf");
    DOCINFO good{10, "Vantrel Label", output.c_str()};
    EXPECT_GT(StartDoc(dc, &good), 0);
    EXPECT_LE(StartDoc(dc, &good), 0); // one job at a time
    StartPage(dc);
    EndPage(dc);
    // The refused second StartDoc leaves the first job open, so it can still be finished.
    EXPECT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    EXPECT_EQ(ReadPdfPages(output).size(), 1u);
}

// Every write, the flush, the close and the rename of a job's file are
// checked: a failure at any of them fails EndDoc with the file and the
// reason, leaves the file that was there as it was and no part of the job
// beside it, and the next job succeeds.
TEST_F(PdfJobTest, AFileThatCannotBeWrittenWholeFailsTheJobAndLeavesNoPartOfIt) {
    const std::string output = PathOf("report.pdf");
    // nth picks which call of that kind fails and andAfter makes the later ones fail too. With
    // {"_lwrite", 3, false} only the third write fails and later ones succeed, so the job has to
    // remember the failure until EndDoc.
    const struct {
        const char* kind;
        int nth;
        bool andAfter;
        int error;
    } faults[] = {
        {"_lwrite", 1, true, ENOSPC},
        {"_lwrite", 3, false, ENOSPC},
        {"_lwrite", 2, true, EIO},
        {"_lflush", 1, false, EIO},
        {"_lclose", 1, false, EIO},
        {"RenameFile", 1, false, EACCES},
        {"CreateUniqueFile", 1, false, EACCES},
    };
    for (const auto& fault : faults) {
        const std::string shown = std::string(fault.kind) + " " + std::to_string(fault.nth);
        // Each round starts from the same earlier file, written before the fault is set so that
        // this write does not meet it.
        WriteWholeFile(output, "the earlier report");
        HDC dc = PdfPrinter();
        DOCINFO info{10, "Order Report", output.c_str()};
        FailFileCallOf(fault.kind, fault.nth, fault.error, fault.andAfter);
        const int job = StartDoc(dc, &info);
        // A fault may already strike in StartDoc; its result then stands as the job's outcome and
        // the page calls are skipped.
        int ended = job;
        if (job > 0) {
            StartPage(dc);
            Write(dc, 60, 150, "Lost");
            EndPage(dc);
            ended = EndDoc(dc);
        }
        // Cleared before the checks, so that reading the file back and writing it for the next
        // round work normally.
        ClearFileFaults();
        DeleteDC(dc);
        EXPECT_EQ(ended, SP_ERROR) << shown;
        EXPECT_EQ(LastPrintFileFailure().file, output) << shown;
        EXPECT_EQ(LastPrintFileFailure().error, fault.error) << shown;
        EXPECT_EQ(ReadWholeFile(output), "the earlier report") << shown;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(PathOf("")))
            names.push_back(entry.path().filename().string());
        // An exact list of names also catches a temporary file left beside the report.
        EXPECT_EQ(names, std::vector<std::string>{"report.pdf"}) << shown << ": nothing of the job is left";
    }
    HDC dc = PdfPrinter();
    DOCINFO info{10, "Order Report", output.c_str()};
    ASSERT_GT(StartDoc(dc, &info), 0);
    StartPage(dc);
    Write(dc, 60, 150, "Kept");
    EndPage(dc);
    EXPECT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    // The last fault left EACCES here; a job that succeeds sets the error back to 0.
    EXPECT_EQ(LastPrintFileFailure().error, 0);
    const std::vector<PdfPage> pages = ReadPdfPages(output);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(FindWord(pages[0], "Kept"), nullptr);
}

// A pipe or a device has no file to keep whole: the job is written into it as
// it is, as a shell's process substitution or /dev/null expects.
TEST_F(PdfJobTest, AFifoWithAReaderOrADeviceTakesTheJobAsItIs) {
    const std::string fifo = PathOf("fifo.pdf");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opened before the job, since a FIFO without a reader is refused. O_NONBLOCK lets this open
    // return at once although no writer exists yet.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const std::string& place : {fifo, std::string("/dev/null")}) {
        HDC dc = PdfPrinter();
        DOCINFO info{10, "Order Report", place.c_str()};
        ASSERT_GT(StartDoc(dc, &info), 0) << place;
        StartPage(dc);
        Write(dc, 0, 0, "Piped");
        EndPage(dc);
        EXPECT_GT(EndDoc(dc), 0) << place;
        DeleteDC(dc);
    }
    std::string bytes(1 << 16, '\0');
    // Nothing is read until both jobs are over, so the job must fit in the pipe's own buffer. One
    // read of up to 65536 bytes then fetches it.
    const ssize_t got = read(reader, bytes.data(), bytes.size());
    close(reader);
    ASSERT_GT(got, 0);
    bytes.resize(static_cast<std::size_t>(got));
    EXPECT_TRUE(bytes.starts_with("%PDF-"));
    // Header and end marker together show that the job arrived from first byte to last.
    EXPECT_TRUE(bytes.ends_with("%%EOF\n"));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A link is followed: the file it points at is replaced, the link stays.
TEST_F(PdfJobTest, ALinkKeepsPointingAtTheFileItNames) {
    std::filesystem::create_directory(PathOf("reports"));
    WriteWholeFile(PathOf("reports/march.pdf"), "old");
    std::filesystem::create_symlink(PathOf("reports/march.pdf"), PathOf("latest.pdf"));
    HDC dc = PdfPrinter();
    const std::string link = PathOf("latest.pdf");
    DOCINFO info{10, "Order Report", link.c_str()};
    ASSERT_GT(StartDoc(dc, &info), 0);
    StartPage(dc);
    Write(dc, 0, 0, "Linked");
    EndPage(dc);
    EXPECT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    // Replacing the link itself with the new file would also show the right text through its name,
    // so the link and its target are checked separately.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // at(0) throws when no page could be read, where [] would be undefined.
    EXPECT_NE(FindWord(ReadPdfPages(PathOf("reports/march.pdf")).at(0), "Linked"), nullptr);
}

TEST_F(PdfJobTest, JobCallsOutsideAJobFail) {
    HDC dc = PdfPrinter();
    // With no StartDoc before them, the job calls must report failure through a result of 0 or
    // less.
    EXPECT_LE(StartPage(dc), 0);
    EXPECT_LE(EndPage(dc), 0);
    EXPECT_LE(EndDoc(dc), 0);
    EXPECT_LE(AbortDoc(dc), 0);
    DeleteDC(dc);
    EXPECT_LE(StartDoc(nullptr, nullptr), 0);
}

TEST_F(PdfJobTest, CreateDcRefusesUnknownDriversAndDevices) {
    EXPECT_EQ(CreateDC("HPPCL", "HP LaserJet", "LPT1:", nullptr), nullptr);
    EXPECT_EQ(CreateDC(PdfDriverName, "Some Other Printer", PdfPortName, nullptr), nullptr);
    EXPECT_EQ(CreateDC(nullptr, nullptr, nullptr, nullptr), nullptr);
    // The driver and device names are matched without regard to case.
    HDC lower = CreateDC("pdf", "vantrel pdf printer", "PDF:", nullptr);
    EXPECT_NE(lower, nullptr);
    DeleteDC(lower);
}
