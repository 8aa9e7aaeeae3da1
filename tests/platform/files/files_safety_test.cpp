// SPDX-License-Identifier: GPL-3.0-or-later
// The file calls' safety: only regular files are opened and opening never
// waits, new files are made under names nobody else has, a copy takes its
// target's place whole, and a test can end a process at any file call.
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "tests/platform/files/files_folder.h"
#include "tests/support/unix_socket.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using FileSafety = FilesFolderTest;

// A call that blocked would never return: the alarm ends the test instead.
class NoWaiting {
public:
    NoWaiting() { alarm(30); }
    // Runs on every way out of the test, also when an ASSERT returns early, so the alarm cannot
    // strike a later test.
    ~NoWaiting() { alarm(0); }
};

TEST_F(FileSafety, AFolderFifoSocketOrDeviceIsRefusedAndNothingWaits) {
    const NoWaiting watchdog;
    ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(PathOf("folder"));
    ASSERT_TRUE(MakeSocketFile(PathOf("sock")));
    struct Case {
        std::string path;
        int error;
    } cases[] = {
        {PathOf("fifo"), ERROR_NOT_REGULAR_FILE},
        {PathOf("folder"), EISDIR},
        {PathOf("sock"), ERROR_NOT_REGULAR_FILE},
        {"/dev/null", ERROR_NOT_REGULAR_FILE},
    };
    for (const auto& c : cases) {
        for (const int mode : {OF_READ, OF_WRITE, OF_READWRITE}) {
            EXPECT_EQ(_lopen(c.path.c_str(), mode), HFILE_ERROR) << c.path << " mode " << mode;
            EXPECT_EQ(FileError(), c.error) << c.path;
        }
        EXPECT_EQ(_lcreat(c.path.c_str(), 0), HFILE_ERROR) << c.path;
        EXPECT_EQ(FileError(), c.error) << c.path;
        EXPECT_FALSE(CopyWholeFile(c.path.c_str(), PathOf("copy").c_str())) << c.path;
    }
    EXPECT_FALSE(FileExists(PathOf("copy")));
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("fifo")));
    EXPECT_STREQ(FileErrorText(ERROR_NOT_REGULAR_FILE), "Not a regular file (a FIFO, device or socket)");
    // A link to a FIFO is a FIFO.
    std::filesystem::create_symlink(PathOf("fifo"), PathOf("link"));
    EXPECT_EQ(_lopen(PathOf("link").c_str(), OF_READ), HFILE_ERROR);
    EXPECT_EQ(FileError(), ERROR_NOT_REGULAR_FILE);
}

TEST_F(FileSafety, AProfileFileThatIsNoRegularFileReadsAsDefaultsAndIsNotWritten) {
    const NoWaiting watchdog;
    ASSERT_EQ(mkfifo(PathOf("VANTREL.INI").c_str(), 0600), 0);
    std::filesystem::create_directory(PathOf("WIN.INI"));
    char value[16];
    // The 4 is the length of the default 0.00, which is returned because the FIFO cannot be read.
    EXPECT_EQ(GetPrivateProfileString("Vantrel", "TaxRate", "0.00", value, sizeof value, "VANTREL.INI"), 4);
    EXPECT_STREQ(value, "0.00");
    EXPECT_EQ(ProfileReadError(), ERROR_NOT_REGULAR_FILE);
    EXPECT_FALSE(WritePrivateProfileString("Vantrel", "TaxRate", "7", "VANTREL.INI"));
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("VANTREL.INI")));
    // This call takes no file name and reads WIN.INI, which is a folder here, hence EISDIR.
    EXPECT_EQ(GetProfileString("windows", "device", "none", value, sizeof value), 4);
    EXPECT_EQ(ProfileReadError(), EISDIR);
    EXPECT_FALSE(WriteProfileString("windows", "device", "x"));

    WriteWholeFile(PathOf("OTHER.INI"), "[Vantrel]\nTaxRate=7\n");
    EXPECT_EQ(GetPrivateProfileString("Vantrel", "TaxRate", "0.00", value, sizeof value, "OTHER.INI"), 1);
    // The error belongs to the latest read: a good one clears what the folder left behind.
    EXPECT_EQ(ProfileReadError(), 0);
    EXPECT_EQ(GetPrivateProfileString("Vantrel", "TaxRate", "0.00", value, sizeof value, "MISSING.INI"), 4);
    EXPECT_EQ(ProfileReadError(), 0) << "a missing file is no error";
    // The file holds 7, but when reading it fails the caller gets the default, and only
    // ProfileReadError tells this from a missing key.
    FailFileCallOf("_lread", 1, EIO);
    EXPECT_EQ(GetPrivateProfileString("Vantrel", "TaxRate", "0.00", value, sizeof value, "OTHER.INI"), 4);
    EXPECT_EQ(ProfileReadError(), EIO);
    // A bare name is looked up in the windows folder, which the fixture has set to the test
    // folder.
    EXPECT_EQ(PrivateProfilePath("OTHER.INI"), PathOf("OTHER.INI"));
}

TEST_F(FileSafety, UniqueFilesAreNewAndNamedAfterThePrefix) {
    const std::string prefix = PathOf("~VANTMPC");
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) {
        std::string path;
        const HFILE file = CreateUniqueFile(prefix.c_str(), path);
        ASSERT_NE(file, HFILE_ERROR);
        // Six characters are added after the prefix.
        EXPECT_EQ(path.size(), prefix.size() + 6);
        EXPECT_EQ(path.rfind(prefix, 0), 0u);
        EXPECT_EQ(FileLength(file), 0);
        EXPECT_EQ(_lwrite(file, "x", 1), 1);
        _lclose(file);
        // The files stay on disk, so each new name must differ from all earlier ones; insert gives
        // false for a repeat.
        EXPECT_TRUE(names.insert(path).second) << path;
    }
    EXPECT_EQ(FolderEntries().size(), 50u);
    // On failure the caller's path is left as it was.
    std::string path = "unchanged";
    EXPECT_EQ(CreateUniqueFile(PathOf("no/such/folder/~T").c_str(), path), HFILE_ERROR);
    EXPECT_EQ(FileError(), ENOENT);
    EXPECT_EQ(path, "unchanged");
}

TEST_F(FileSafety, AFileIsCutBackToALength) {
    const HFILE file = _lcreat(PathOf("data.db").c_str(), 0);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "abcdef", 6), 6);
    EXPECT_TRUE(SetFileLength(file, 2));
    EXPECT_EQ(FileLength(file), 2);
    _lclose(file);
    EXPECT_EQ(ReadWholeFile(PathOf("data.db")), "ab");
}

// The disk is "full" past a small file size: the copy fails and the earlier
// copy stays whole, with no part of the new one beside it.
TEST_F(FileSafety, ACopyThatCannotFinishLeavesTheEarlierCopy) {
    // 1 << 20 is 1,048,576 bytes, far over the limit of 4,096 set below, so the copy has to fail
    // part of the way through.
    WriteWholeFile(PathOf("order.db"), std::string(1 << 20, 'n'));
    WriteWholeFile(PathOf("order.db.bak"), "the earlier copy");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, so the process may raise it again
    // afterwards.
    small.rlim_cur = 4096;
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
    // EFBIG.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const BOOL copied = CopyWholeFile(PathOf("order.db").c_str(), PathOf("order.db.bak").c_str());
    // Limit and signal are put back before anything is checked, so neither outlasts the test if a
    // check fails.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(copied);
    EXPECT_EQ(FileError(), EFBIG);
    EXPECT_EQ(ReadWholeFile(PathOf("order.db.bak")), "the earlier copy");
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"order.db", "order.db.bak"}));

    // The same copy succeeds without the limit, so the limit alone made it fail.
    EXPECT_TRUE(CopyWholeFile(PathOf("order.db").c_str(), PathOf("order.db.bak").c_str()));
    EXPECT_EQ(ReadWholeFile(PathOf("order.db.bak")), std::string(1 << 20, 'n'));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"order.db", "order.db.bak"}));
}

TEST_F(FileSafety, AProcessEndsAtTheChosenFileCall) {
    const std::string path = PathOf("data.db");
    // The kill takes the whole process, so it has to happen in a child.
    const pid_t child = fork();
    if (child == 0) {
        // The create is call 1, the first write call 2, and the process ends at call 3.
        KillAtFileCall(3);
        const HFILE file = _lcreat(path.c_str(), 0);
        _lwrite(file, "first", 5);
        _lwrite(file, "second", 6); // the third call: never made
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Had the child reached its _exit, it would have ended normally and this would fail.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    // The first write had already been handed to the system, so it outlives the killed process.
    EXPECT_EQ(ReadWholeFile(path), "first");
}

// Writing a settings file is a handful of file calls; whichever of them
// fails, the file is the old one or the new one, and no temporary is left
// where its removal could be done.
TEST_F(FileSafety, AProfileWriteFailingAtAnyCallLeavesTheOldFileOrTheNew) {
    const std::string before = "; mine\r\n[Vantrel]\r\nNextCompanyID=41\r\n";
    const std::string after = "; mine\r\n[Vantrel]\r\nNextCompanyID=42\r\n";
    WriteWholeFile(PathOf("VANTREL.INI"), before);
    ClearFileFaults();
    // A run without faults counts the calls one write takes; the loop below then fails each of
    // them in turn.
    ASSERT_TRUE(WritePrivateProfileString("Vantrel", "NextCompanyID", "42", "VANTREL.INI"));
    const int calls = FileCallCount();
    // Too small a count would let the loop pass while trying next to nothing.
    ASSERT_GE(calls, 8);
    for (int nth = 1; nth <= calls; ++nth) {
        // First a single fault, after which the clean-up can still work, then one that lasts, as
        // on a disk that stays full.
        for (const bool andAfter : {false, true}) {
            WriteWholeFile(PathOf("VANTREL.INI"), before);
            ClearFileFaults();
            FailFileCall(nth, ENOSPC, andAfter);
            const BOOL written = WritePrivateProfileString("Vantrel", "NextCompanyID", "42", "VANTREL.INI");
            // Cleared before looking at the result, so a lasting fault does not reach past the
            // write it was meant for.
            ClearFileFaults();
            const std::string now = ReadWholeFile(PathOf("VANTREL.INI"));
            // The two versions differ only in 41 and 42, so a file that is cut short or mixed
            // matches neither.
            EXPECT_TRUE(now == before || now == after) << "call " << nth;
            if (!written) {
                EXPECT_EQ(now, before) << "call " << nth << ": a failed write changed the file";
            }
            // Failing every call from one on fails the removal of the
            // temporary file too; a fault once leaves none.
            if (!andAfter) {
                EXPECT_EQ(FolderEntries(), std::vector<std::string>{"VANTREL.INI"}) << "call " << nth;
            }
            // Leftovers of a lasting fault are removed, or the next round would find them and
            // blame its own call.
            for (const std::string& name : FolderEntries())
                if (name != "VANTREL.INI")
                    std::filesystem::remove(PathOf(name));
        }
    }
}

} // namespace
