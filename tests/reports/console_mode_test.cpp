// SPDX-License-Identifier: GPL-3.0-or-later
// The report command as a script runs it: under RunConsoleMain, without a
// display, with message boxes as lines on standard error. No test fixture:
// RunConsoleMain makes the application object itself.
#include "platform/output_file.h"
#include "platform/windows.h"
#include "reports/report_command.h"
#include "resources/module.h"
#include "store/records.h"
#include "store/store_messages.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Runs `body` with standard error going to a file; gives what was written.
template <typename Body>
std::string CaptureStandardError(Body body) {
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    const int saved = dup(fileno(stderr));
    dup2(fileno(capture), fileno(stderr));
    body();
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    std::string text;
    std::rewind(capture);
    char block[1024];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, capture)) > 0;)
        text.append(block, got);
    std::fclose(capture);
    return text;
}

int AskTwice(int, const char* const*) {
    const bool told = MessageBox(nullptr, "Error, could not open\nthe Order file: /x\n", "Vantrel", MB_OK) == IDOK;
    const bool refused = MessageBox(nullptr, "Caf\xE9?", "Vantrel", MB_YESNO | MB_ICONQUESTION) == IDNO;
    MessageBox(nullptr, "The file cannot be read:\n/w/x.ini\nIs a directory.\nNothing changed.", "Setup", MB_OK);
    return told && refused ? 0 : 5;
}

TEST(ConsoleMode, MessageBoxesAreLinesOnStandardErrorAndQuestionsGetNo) {
    char program[] = "vantrel", word[] = "probe";
    char* argv[] = {program, word, nullptr};
    int result = -1;
    const std::string err = CaptureStandardError([&] { result = RunConsoleMain(2, argv, &VantrelModule, AskTwice); });
    EXPECT_EQ(result, 0);
    // One line each in the form of the commands' own messages; a caption other
    // than the program's name is kept.
    EXPECT_EQ(err, "vantrel: could not open the Order file: /x\nvantrel: Caf\xC3\xA9?\n"
                   "vantrel: Setup: The file cannot be read: /w/x.ini: Is a directory. Nothing changed.\n");
}

std::string storePath;

int TellStoreFailure(int, const char* const*) {
    ShowStoreMessage(OpenFailureText(FilePurpose::Reading, DataFile{storePath.c_str(), CompanyRecordSize, "Company"}));
    return 0;
}

// A path in the store's message reaches standard error byte for byte: UTF-8
// as it is, not taken for Windows-1252, and a byte that is no UTF-8 too.
TEST(ConsoleMode, AStoreMessageNamesTheFileAsTheSystemDoes) {
    char program[] = "vantrel", word[] = "probe";
    char* argv[] = {program, word, nullptr};
    for (const char* path : {"/home/zo\xC3\xAB/Bestellungen/company.db", "/home/caf\xE9/company.db"}) {
        storePath = path;
        const std::string err =
            CaptureStandardError([&] { RunConsoleMain(2, argv, &VantrelModule, TellStoreFailure); });
        EXPECT_EQ(err, "vantrel: could not open (for reading) the Company file: " + storePath + "\n");
    }
}

std::string limitedPath;

// Writes 64 KB as an export does; 0 when the write failed as a full disk
// would, with "File too large", and left nothing behind.
int WritePastTheLimit(int, const char* const*) {
    const std::string bytes(64 * 1024, 'x');
    int error = 0;
    {
        OutputFile file(limitedPath);
        if (file.Write(bytes.data(), bytes.size()) && file.Commit())
            return 3;
        error = file.Error();
    }
    return error == EFBIG ? 0 : 4;
}

class ConsoleModeFiles : public WindowsFolderTest {};

// A file size limit (ulimit -f) makes a write fail with its reason, as a
// full disk does, where the system's default ends the program in the middle
// of the write.
TEST_F(ConsoleModeFiles, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    limitedPath = PathOf("export.csv");
    char program[] = "vantrel", word[] = "export";
    char* argv[] = {program, word, nullptr};
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int result = RunConsoleMain(2, argv, &VantrelModule, WritePastTheLimit);
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(std::filesystem::is_empty(Folder())) << "the temporary is removed";
}

TEST(ConsoleMode, TheReportCommandGivesItsExitCode) {
    char program[] = "vantrel", word[] = "report", kind[] = "invoices";
    char* argv[] = {program, word, kind, nullptr};
    int result = -1;
    const std::string err =
        CaptureStandardError([&] { result = RunConsoleMain(3, argv, &VantrelModule, RunReportCommand); });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(err, "vantrel: unknown kind of report 'invoices' (orders, payment or late)\n"
                   "Try 'vantrel --help' for more information.\n");
}

} // namespace
