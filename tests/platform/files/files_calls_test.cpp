// SPDX-License-Identifier: GPL-3.0-or-later
// The file calls as the record store uses them, and the fault seam.
#include "platform/files.h"
#include "platform/seams.h"
#include "tests/platform/files/files_folder.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {

using FileCalls = FilesFolderTest;

// Opening with OF_WRITE keeps what the file holds, so the second half changes one byte in place
// instead of starting an empty file.
TEST_F(FileCalls, CreateWriteSeekReadAndLength) {
    const std::string path = PathOf("data.db");
    HFILE file = _lcreat(path.c_str(), 0);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "abcdef", 6), 6);
    EXPECT_EQ(FileLength(file), 6);
    EXPECT_EQ(_llseek(file, 2, FILE_BEGIN), 2);
    // Filled with zeros because _lread adds no terminator that the test could count on: after four
    // bytes got[4] is still 0, which EXPECT_STREQ needs.
    char got[8] = {};
    EXPECT_EQ(_lread(file, got, 8), 4); // short at the end of the file
    EXPECT_STREQ(got, "cdef");
    EXPECT_TRUE(_lflush(file));
    EXPECT_EQ(_lclose(file), 0);

    // The position is moved to 1 before the write, so only the b of "abcdef" is replaced and the
    // length stays 6.
    file = _lopen(path.c_str(), OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_llseek(file, 1, FILE_BEGIN), 1);
    EXPECT_EQ(_lwrite(file, "X", 1), 1);
    _lclose(file);
    EXPECT_EQ(ReadWholeFile(path), "aXcdef");
}

// A write that the disk or a file size limit cuts short writes what fits and
// keeps the error that stopped it, for the caller that tells why the count
// is short.
TEST_F(FileCalls, AWriteCutShortKeepsTheErrorThatStoppedIt) {
    const std::string path = PathOf("data.db");
    HFILE file = _lcreat(path.c_str(), 0);
    ASSERT_NE(file, HFILE_ERROR);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with EFBIG instead.
    void (*const handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without special rights.
    limited.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // Cleared first, so the error read below can only come from this write.
    ClearFileError();
    const std::string bytes(4096, 'x');
    const long written = _lwrite(file, bytes.data(), static_cast<long>(bytes.size()));
    // Taken before the limit, the signal handler and the file are dealt with, so none of those
    // calls can change it. The limit is lifted before the checks, so their messages are not cut
    // short when output goes to a file.
    const int error = FileError();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    _lclose(file);
    // Of 4096 bytes the first 1000 fit. The count is short rather than HFILE_ERROR, and EFBIG is
    // still there to explain it.
    EXPECT_EQ(written, 1000);
    EXPECT_EQ(error, EFBIG);
}

TEST_F(FileCalls, OpenNeverCreatesAndReportsTheError) {
    const std::string path = PathOf("missing.db");
    EXPECT_EQ(_lopen(path.c_str(), OF_READ), HFILE_ERROR);
    EXPECT_EQ(FileError(), ENOENT);
    EXPECT_STREQ(FileErrorText(ENOENT), "No such file or directory");
    EXPECT_FALSE(FileExists(path));
    // _lcreat makes the file but not the folders that lead to it.
    EXPECT_EQ(_lcreat((Folder() + "/no/such/folder/x.db").c_str(), 0), HFILE_ERROR);
}

// _lcreat on a name already in use succeeds and empties the file: the 12 old bytes are gone
// although nothing was written.
TEST_F(FileCalls, CreateTruncatesAnExistingFile) {
    const std::string path = PathOf("data.db");
    WriteWholeFile(path, "old contents");
    const HFILE file = _lcreat(path.c_str(), 0);
    ASSERT_NE(file, HFILE_ERROR);
    _lclose(file);
    EXPECT_EQ(ReadWholeFile(path), "");
}

TEST_F(FileCalls, OffsetsPastFourGigabytes) {
    const std::string path = PathOf("large.db");
    const HFILE file = _lcreat(path.c_str(), 0);
    ASSERT_NE(file, HFILE_ERROR);
    // More than 32 bits hold: cut to 32 bits, 5,000,000,000 would become 705,032,704, and the seek
    // below would return that instead.
    const std::int64_t far = 5'000'000'000LL;
    ASSERT_EQ(_llseek(file, far, FILE_BEGIN), far);
    // The byte goes beyond the end of an empty file, so the length becomes far + 1. Where the file
    // system keeps holes, the gap takes no disk space.
    EXPECT_EQ(_lwrite(file, "z", 1), 1);
    EXPECT_EQ(FileLength(file), far + 1);
    EXPECT_EQ(_llseek(file, 0, FILE_END), far + 1);
    _lclose(file);
}

TEST_F(FileCalls, DeleteRenameAndCopy) {
    const std::string a = PathOf("a"), b = PathOf("b"), c = PathOf("c");
    WriteWholeFile(a, "first");
    WriteWholeFile(b, "second");
    // The target exists already: a rename replaces it, so b then holds "first" and a is gone.
    EXPECT_TRUE(RenameFile(a.c_str(), b.c_str()));
    EXPECT_FALSE(FileExists(a));
    EXPECT_EQ(ReadWholeFile(b), "first");
    // The argument is the path of the renamed file, not of the folder that holds it.
    EXPECT_TRUE(FlushFolder(b.c_str()));

    std::string big(3 << 20, '\0');
    // 3 MiB in a pattern that repeats every 256 bytes, since 7 is odd. A copy that stops early, or
    // that shifts bytes by anything but a multiple of 256, differs from it.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    WriteWholeFile(b, big);
    EXPECT_TRUE(CopyWholeFile(b.c_str(), c.c_str()));
    EXPECT_EQ(ReadWholeFile(c), big);

    OFSTRUCT status{};
    // With OF_DELETE the result only tells success from failure; there is no file to close
    // afterwards.
    EXPECT_NE(OpenFile(c.c_str(), &status, OF_DELETE), HFILE_ERROR);
    EXPECT_FALSE(FileExists(c));
    // The second delete finds nothing. OpenFile hands its error back in status.nErrCode, where the
    // other calls here leave it to FileError.
    EXPECT_EQ(OpenFile(c.c_str(), &status, OF_DELETE), HFILE_ERROR);
    EXPECT_EQ(status.nErrCode, ENOENT);
    EXPECT_FALSE(RenameFile(c.c_str(), b.c_str()));
    EXPECT_EQ(FileError(), ENOENT);
}

TEST_F(FileCalls, AccessRightsGoWithACopyAndOntoAnOpenFile) {
    namespace fs = std::filesystem;
    const std::string a = PathOf("a"), b = PathOf("b"), c = PathOf("c");
    WriteWholeFile(a, "private");
    fs::permissions(a, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(CopyWholeFile(a.c_str(), b.c_str()));
    // Exactly 0600, as on the source. A file made the ordinary way under the common umask 022
    // would be 0644 and let others read the copy.
    EXPECT_EQ(fs::status(b).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);

    // Read-only now, so the rights c ends up with (0400) cannot be those it was created with,
    // which allow its owner to write.
    fs::permissions(a, fs::perms::owner_read);
    const HFILE file = _lcreat(c.c_str(), 0);
    ASSERT_NE(file, HFILE_ERROR);
    // The source is named by path and the target by its open handle, so the rights can be set
    // before the file is given its final name.
    EXPECT_TRUE(CopyFileAccess(a.c_str(), file));
    _lclose(file);
    EXPECT_EQ(fs::status(c).permissions() & fs::perms::mask, fs::perms::owner_read);

    // A file that stands for none yet gets the rights the umask gives a new one.
    std::string temporary;
    // The first argument is only the start of the name; the path of the file really made comes
    // back in temporary.
    const HFILE fresh = CreateUniqueFile(PathOf("new~").c_str(), temporary);
    ASSERT_NE(fresh, HFILE_ERROR);
    EXPECT_EQ(fs::status(temporary).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write)
        << "private until then";
    // A umask of 027 takes group write and all rights of others from 0666, which leaves the 0640
    // checked below. It holds for the whole process, so the old one is put back right after the
    // call.
    const mode_t mask = umask(027);
    // A missing source is no failure here; it is the case of a file saved for the first time.
    EXPECT_TRUE(CopyFileAccess(PathOf("missing").c_str(), fresh));
    umask(mask);
    _lclose(fresh);
    EXPECT_EQ(static_cast<unsigned>(fs::status(temporary).permissions() & fs::perms::mask), 0640u);
}

// ---- the fault seam --------------------------------------------------------------

TEST_F(FileCalls, TheNthCallFailsWithTheChosenError) {
    const std::string path = PathOf("data.db");
    WriteWholeFile(path, "abc");
    // Without a third argument the fault strikes once: the second call fails and the third works
    // again.
    FailFileCall(2, EACCES);
    const HFILE first = _lopen(path.c_str(), OF_READ);
    EXPECT_NE(first, HFILE_ERROR);
    EXPECT_EQ(_lopen(path.c_str(), OF_READ), HFILE_ERROR);
    EXPECT_EQ(FileError(), EACCES);
    const HFILE third = _lopen(path.c_str(), OF_READ);
    EXPECT_NE(third, HFILE_ERROR);
    _lclose(first);
    _lclose(third);
    // Three opens and two closes. The call that was made to fail counts as well.
    EXPECT_EQ(FileCallCount(), 5);
}

TEST_F(FileCalls, EveryCallFromTheNthOnFails) {
    const std::string path = PathOf("data.db");
    const HFILE file = _lcreat(path.c_str(), 0);
    // With true the fault stays from the second call on. Counting starts here, so the _lcreat
    // above is not call one and the first write still succeeds.
    FailFileCall(2, EIO, true);
    EXPECT_EQ(_lwrite(file, "ab", 2), 2);
    EXPECT_EQ(_lwrite(file, "cd", 2), HFILE_ERROR);
    EXPECT_FALSE(_lflush(file));
    // A length has its own failure value, -1, because 0 is the length of an empty file.
    EXPECT_EQ(FileLength(file), -1);
    EXPECT_EQ(_lclose(file), HFILE_ERROR);
    EXPECT_EQ(FileError(), EIO);
    // Clearing also sets the count back to 0, and it still is 0 after ReadWholeFile, so the
    // helper's own file access is not counted.
    ClearFileFaults();
    EXPECT_EQ(ReadWholeFile(path), "ab");
    EXPECT_EQ(FileCallCount(), 0);
}

TEST_F(FileCalls, FaultsOfOneKindAreCountedAmongThatKind) {
    const std::string path = PathOf("data.db");
    const HFILE file = _lcreat(path.c_str(), 0);
    // Only _lwrite calls count towards the 2, so the seeks between them do not bring the fault
    // nearer.
    FailFileCallOf("_lwrite", 2, ENOSPC);
    EXPECT_EQ(_llseek(file, 0, FILE_BEGIN), 0);
    EXPECT_EQ(_lwrite(file, "a", 1), 1);
    EXPECT_EQ(_llseek(file, 1, FILE_BEGIN), 1);
    EXPECT_EQ(_lwrite(file, "b", 1), HFILE_ERROR);
    EXPECT_EQ(FileError(), ENOSPC);
    // The failed write moved nothing: the position is still 1, so "c" lands where "b" would have
    // gone and the file reads "ac".
    EXPECT_EQ(_lwrite(file, "c", 1), 1);
    _lclose(file);
    EXPECT_EQ(ReadWholeFile(path), "ac");
}

TEST_F(FileCalls, FoldersAreMadeListedAndRemoved) {
    const std::string folder = PathOf("backups");
    ASSERT_TRUE(CreateFolder(folder.c_str()));
    EXPECT_TRUE(CreateFolder(folder.c_str())) << "a folder that is there already is no failure";
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    WriteWholeFile(folder + "/a", "1");
    ASSERT_TRUE(CreateFolder((folder + "/b").c_str()));
    std::vector<std::string> names;
    ASSERT_TRUE(ListFolder(folder.c_str(), names));
    // A folder lists its entries in no set order, so they are sorted before comparing. The
    // expected list also shows that "." and ".." are left out.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));

    EXPECT_FALSE(RemoveFolder(folder.c_str())) << "a folder with entries stays";
    EXPECT_TRUE(RemoveFolder((folder + "/b").c_str()));
    // Only a folder already there counts as success; a file under that name gives EEXIST.
    EXPECT_FALSE(CreateFolder((folder + "/a").c_str())) << "a file of that name is no folder";
    EXPECT_EQ(FileError(), EEXIST);
    EXPECT_FALSE(ListFolder(PathOf("missing").c_str(), names));
    EXPECT_EQ(FileError(), ENOENT);
    // One level is made at a time, so a missing parent is a failure.
    EXPECT_FALSE(CreateFolder(PathOf("missing/deeper").c_str()));
}

TEST_F(FileCalls, EveryKindCanBeFailed) {
    const std::string path = PathOf("data.db");
    const std::string other = PathOf("other.db");
    WriteWholeFile(path, "abc");
    WriteWholeFile(other, "xyz");
    const char* kinds[] = {"_lopen",         "_lcreat",      "CreateUniqueFile", "SetFileLength",
                           "OpenFile",       "RenameFile",   "FlushFolder",      "CopyWholeFile",
                           "CopyFileAccess", "CreateFolder", "ListFolder",       "RemoveFolder"};
    // Each kind has its own fault, lasting from its first call, so the order of the calls below
    // does not matter.
    for (const char* kind : kinds)
        FailFileCallOf(kind, 1, EPERM, true);
    OFSTRUCT status{};
    EXPECT_EQ(_lopen(path.c_str(), OF_READ), HFILE_ERROR);
    EXPECT_EQ(_lcreat(path.c_str(), 0), HFILE_ERROR);
    std::string made;
    EXPECT_EQ(CreateUniqueFile(path.c_str(), made), HFILE_ERROR);
    // Handle 0 comes from no open in this test. The armed fault makes the call fail whatever the
    // handle is.
    EXPECT_FALSE(SetFileLength(0, 0));
    EXPECT_EQ(OpenFile(path.c_str(), &status, OF_DELETE), HFILE_ERROR);
    EXPECT_EQ(status.nErrCode, EPERM);
    EXPECT_FALSE(RenameFile(path.c_str(), other.c_str()));
    EXPECT_FALSE(FlushFolder(path.c_str()));
    EXPECT_FALSE(CopyWholeFile(path.c_str(), other.c_str()));
    EXPECT_FALSE(CopyFileAccess(path.c_str(), 0));
    // Starts with an entry so that the check below can see a failed listing empty the vector,
    // leaving a caller no old names to act on.
    std::vector<std::string> names{"stale"};
    EXPECT_FALSE(CreateFolder(PathOf("made").c_str()));
    EXPECT_FALSE(ListFolder(Folder().c_str(), names));
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(RemoveFolder(Folder().c_str()));
    EXPECT_FALSE(FileExists(PathOf("made")));
    // Nothing happened to either file.
    EXPECT_EQ(ReadWholeFile(path), "abc");
    EXPECT_EQ(ReadWholeFile(other), "xyz");
}

TEST_F(FileCalls, ResettingTheSeamsForgetsTheFaults) {
    const std::string path = PathOf("data.db");
    WriteWholeFile(path, "abc");
    FailFileCall(1, EIO, true);
    // Both sorts of fault are armed, either of which would fail the open below, so a reset that
    // forgot one of them would show.
    FailFileCallOf("_lopen", 1, EIO, true);
    ResetTestSeams();
    const HFILE file = _lopen(path.c_str(), OF_READ);
    EXPECT_NE(file, HFILE_ERROR);
    _lclose(file);
    // The open and the close after the reset.
    EXPECT_EQ(FileCallCount(), 2);
}

// ---- the windows folder ------------------------------------------------------------

struct WindowsFolderCase {
    const char* ownFolder; // $VANTREL_WINDIR relative to the test folder, or null
    const char* dataHome;  // $XDG_DATA_HOME relative to the test folder, or null
    const char* home;      // $HOME relative to the test folder
    const char* expected;  // relative to the test folder
};

TEST_F(FileCalls, WindowsFolderComesFromTheEnvironmentAndIsMade) {
    // The first variable that is set wins: VANTREL_WINDIR as it stands less a trailing slash, then
    // XDG_DATA_HOME with /vantrel added, then .local/share/vantrel under HOME.
    const WindowsFolderCase cases[] = {
        {"own/win", "data", "home", "own/win"},
        {"own/trailing/", nullptr, "home", "own/trailing"},
        {nullptr, "data", "home", "data/vantrel"},
        {nullptr, nullptr, "home", "home/.local/share/vantrel"},
    };
    const char* savedHome = std::getenv("HOME");
    // Copied because a later setenv may change or free the text getenv points to. Afterwards
    // savedHome only tells whether the variable was set, so that an unset one is unset again and
    // not left empty.
    const std::string home = savedHome ? savedHome : "";
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const std::string data = savedData ? savedData : "";
    for (const auto& c : cases) {
        if (c.ownFolder)
            setenv("VANTREL_WINDIR", PathOf(c.ownFolder).c_str(), 1);
        else
            unsetenv("VANTREL_WINDIR");
        if (c.dataHome)
            setenv("XDG_DATA_HOME", PathOf(c.dataHome).c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", PathOf(c.home).c_str(), 1);
        char folder[144];
        const UINT length = GetWindowsDirectory(folder, sizeof folder);
        EXPECT_EQ(std::string(folder), PathOf(c.expected)) << c.expected;
        // The length leaves out the terminating zero.
        EXPECT_EQ(length, std::string(folder).size());
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << c.expected;
        EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::mask,
                  std::filesystem::perms::owner_all)
            << "made for the user alone: " << c.expected;
    }
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
    savedData ? setenv("XDG_DATA_HOME", data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

// A relative XDG_DATA_HOME is ignored, as the XDG rules ask: it would name a
// folder under whatever folder the program was started from.
TEST_F(FileCalls, ARelativeDataHomeIsIgnored) {
    const char* savedHome = std::getenv("HOME");
    const std::string home = savedHome ? savedHome : "";
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const std::string data = savedData ? savedData : "";
    const std::filesystem::path current = std::filesystem::current_path();
    // An empty folder to start from, so that anything made by way of the relative path would show
    // up in it.
    std::filesystem::create_directories(PathOf("started here"));
    std::filesystem::current_path(PathOf("started here"));
    // It would win over both other variables, and XDG_DATA_HOME would not be looked at.
    unsetenv("VANTREL_WINDIR");
    setenv("XDG_DATA_HOME", "relative/data", 1);
    setenv("HOME", PathOf("home").c_str(), 1);
    char folder[144];
    GetWindowsDirectory(folder, sizeof folder);
    // Put back before the checks and the teardown, so the process does not stay in a folder of the
    // test.
    std::filesystem::current_path(current);
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
    savedData ? setenv("XDG_DATA_HOME", data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(std::string(folder), PathOf("home/.local/share/vantrel"));
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("started here"))) << "nothing is made where the program started";
}

TEST_F(FileCalls, WindowsFolderAtTheRootKeepsItsSlashAndIsCut) {
    // Dropping the trailing slash, as is done for "own/trailing/", would leave an empty path here.
    setenv("VANTREL_WINDIR", "/", 1);
    char folder[144];
    EXPECT_EQ(GetWindowsDirectory(folder, sizeof folder), 1u);
    EXPECT_STREQ(folder, "/");
    setenv("VANTREL_WINDIR", "/tmp", 1);
    // Room for two characters and the terminating zero. The result is the 2 characters copied, not
    // the 4 of the whole path.
    char small[3];
    EXPECT_EQ(GetWindowsDirectory(small, sizeof small), 2u);
    EXPECT_STREQ(small, "/t");
}

} // namespace
