// SPDX-License-Identifier: GPL-3.0-or-later
// Jobs on a CUPS queue of a private scheduler (tests/platform/printing/private_cupsd.sh):
// the queue in WIN.INI, a job with the manual envelope feed, an abandoned job.
// Without the scheduler (no cupsd, no rights to run it) the tests skip.
#include "platform/gdi.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/windows_folder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Prints to a real CUPS scheduler that serves the tests alone, then looks into its spool folder to
// see what arrived. The fixture finds the scheduler through an environment variable and points
// this process at it before any printing call. Tests take the newest job number before and after
// they print, since a new job is known by its higher number. The spooled document and the job's
// attributes are then read back from the scheduler's side.
const char* const Queue = "VantrelTest";

class CupsJobTest : public WindowsFolderTest {
protected:
    void SetUp() override {
        const char* dir = std::getenv("VANTREL_TEST_CUPSD");
        std::ifstream serverFile(std::string(dir != nullptr ? dir : "") + "/server");
        // The variable names the scheduler's folder, and the first line of its server file is the
        // address to use. If the variable, the file or the line is missing, there is nothing to
        // print to.
        if (dir == nullptr || !std::getline(serverFile, server_) || server_.empty()) {
            GTEST_SKIP() << "no private CUPS scheduler";
        }
        dir_ = dir;
        // Before anything asks CUPS: every query of this process goes there.
        setenv("CUPS_SERVER", server_.c_str(), 1);
        WindowsFolderTest::SetUp();
    }
    // The number of the newest job the scheduler has spooled, 0 for none.
    int NewestJob() const {
        int newest = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir_ + "/spool")) {
            const std::string name = entry.path().filename().string();
            // CUPS names a job's document files d, job number, dash, document number. atoi stops
            // at the dash, so d00012-001 gives 12; the control files, which begin with c, are
            // passed over.
            if (name.size() > 1 && name[0] == 'd') {
                newest = std::max(newest, std::atoi(name.c_str() + 1));
            }
        }
        return newest;
    }
    std::string DocumentOf(int job) const {
        char name[32];
        // The job's first document, with the number padded to five digits as CUPS writes it: job
        // 12 is d00012-001.
        std::snprintf(name, sizeof name, "/spool/d%05d-001", job);
        return dir_ + name;
    }
    // The job's attributes as the scheduler lists them; empty without ipptool.
    std::string AttributesOf(int job) const {
        const std::string command =
            "ipptool -tv ipp://" + server_ + "/jobs/" + std::to_string(job) + " get-job-attributes.test 2>/dev/null";
        std::string text;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
                text += buffer;
            }
            pclose(pipe);
        }
        return text;
    }

    std::string server_;
    std::string dir_;
};

} // namespace

TEST_F(CupsJobTest, TheQueueIsListedInWinIni) {
    RefreshPrinterPorts();
    char value[80] = {};
    GetProfileString("PrinterPorts", Queue, "", value, sizeof value);
    // The brackets are part of the port's name, and the other tests must pass it to the driver and
    // CreateDC in the same form.
    EXPECT_STREQ(value, "CUPS,[VantrelTest],15,45");
    GetProfileString("PrinterPorts", PdfPrinterName, "", value, sizeof value);
    EXPECT_STREQ(value, "PDF,PDF:,15,45");
}

TEST_F(CupsJobTest, AnEnvelopeJobTakesTheManualEnvelopeFeedTheQueueOffers) {
    HMODULE driver = LoadLibrary("CUPS.DRV");
    ASSERT_NE(driver, nullptr);
    auto extDeviceMode = reinterpret_cast<EXTDEVICEMODE>(GetProcAddress(driver, "ExtDeviceMode"));
    // Mode 0 without an output record asks for the size in bytes. The driver's private data
    // follows the DEVMODE, which is why the record lives in a block of chars.
    const int size = extDeviceMode(nullptr, driver, nullptr, Queue, "[VantrelTest]", nullptr, nullptr, 0);
    ASSERT_GT(size, 0);
    std::vector<char> block(static_cast<std::size_t>(size));
    auto* settings = reinterpret_cast<DEVMODE*>(block.data());
    ASSERT_EQ(extDeviceMode(nullptr, driver, settings, Queue, "[VantrelTest]", nullptr, nullptr, DM_COPY), 1);
    // Copies the whole block, private part included, so the changes start from a record the driver
    // made itself.
    std::vector<char> changed = block;
    auto* envelope = reinterpret_cast<DEVMODE*>(changed.data());
    // The merge takes over just the fields named here. Length and width are named too but keep the
    // values the copy brought along.
    envelope->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE;
    envelope->dmDefaultSource = DMBIN_ENVMANUAL;
    envelope->dmPaperSize = DMPAPER_USER;
    envelope->dmOrientation = DMORIENT_LANDSCAPE;
    // The same record is output and current settings in one: the envelope's fields are merged into
    // what DM_COPY put there, and CreateDC below uses the result.
    ASSERT_EQ(extDeviceMode(nullptr, driver, settings, Queue, "[VantrelTest]", envelope, nullptr, DM_MODIFY | DM_COPY),
              1);

    HDC dc = CreateDC("CUPS", Queue, "[VantrelTest]", settings);
    ASSERT_NE(dc, nullptr);
    // Wider than high shows that the landscape setting reached the DC.
    EXPECT_GT(GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES));
    const int before = NewestJob();
    DOCINFO info{10, "Vantrel Envelope", nullptr};
    ASSERT_GT(StartDoc(dc, &info), 0);
    StartPage(dc);
    // Units are now hundredths of an inch with y growing upwards, so the text at 325, -159 stands
    // 3.25 inches from the left and 1.59 inches down.
    SetMapMode(dc, MM_LOENGLISH);
    HFONT font = CreateFont(-18, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH, "Times New Roman");
    HGDIOBJ previous = SelectObject(dc, font);
    TextOut(dc, 325, -159, "Acme", 4);
    EndPage(dc);
    EXPECT_GT(EndDoc(dc), 0);
    // The old font goes back first, because a font must not be deleted while it is selected into a
    // DC.
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
    FreeLibrary(driver);

    const int job = NewestJob();
    ASSERT_EQ(job, before + 1);
    const auto pages = ReadPdfPages(DocumentOf(job));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(FindWord(pages[0], "Acme"), nullptr);
    const std::string attributes = AttributesOf(job);
    // Without ipptool the text is empty, and the feed goes unchecked instead of failing the test.
    if (!attributes.empty()) {
        EXPECT_NE(attributes.find("InputSlot (nameWithoutLanguage) = EnvManual"), std::string::npos) << attributes;
    }
}

TEST_F(CupsJobTest, AnAbandonedJobReachesNoQueue) {
    HDC dc = CreateDC("CUPS", Queue, "[VantrelTest]", nullptr);
    ASSERT_NE(dc, nullptr);
    const int before = NewestJob();
    DOCINFO info{10, "Vantrel Label", nullptr};
    ASSERT_GT(StartDoc(dc, &info), 0);
    StartPage(dc);
    // Something is drawn before the abort, so there is content that could have reached the queue.
    TextOut(dc, 0, 0, "Never", 5);
    EXPECT_GT(AbortDoc(dc), 0);
    DeleteDC(dc);
    // The newest number has not moved, so the scheduler was given no job at all.
    EXPECT_EQ(NewestJob(), before);
}

TEST_F(CupsJobTest, AQueueThatIsGoneMakesNoDc) {
    EXPECT_EQ(CreateDC("CUPS", "NoSuchQueue", "NoSuchQueue:", nullptr), nullptr);
}
