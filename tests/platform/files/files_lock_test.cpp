// SPDX-License-Identifier: GPL-3.0-or-later
// The data-file lock: one holder at a time across processes, who holds it
// written beside the file, a lock left by a process that died taken at once,
// every name of one file sharing one lock.
#include "platform/file_lock.h"
#include "platform/seams.h"
#include "tests/platform/files/files_folder.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Adds a data file and a second process that can hold its lock. Two pipes keep the processes in
// step, so no test depends on timing.
class DataFileLocks : public FilesFolderTest {
protected:
    void SetUp() override {
        // The base goes first: PathOf needs the folder it makes.
        FilesFolderTest::SetUp();
        alarm(60); // a lock that waited would hang the test: the alarm ends it instead
        data_ = PathOf("company.db");
        WriteWholeFile(data_, "");
    }
    void TearDown() override {
        alarm(0);
        // Switched back here too, so a test that ends early does not leave the locks off for the
        // next.
        IgnoreDataFileLocks(false);
        FilesFolderTest::TearDown();
    }

    // Another process takes the lock and keeps it until told to end (or, with
    // `dies`, is killed at once while holding it).
    pid_t HoldInAnotherProcess(bool dies) {
        // This pipe carries the child's one-byte answer; release_ carries no data, and closing it
        // tells the child to end.
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(release_), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            // If the child kept its own copy of this end, its read below would never see the pipe
            // closed.
            close(release_[1]);
            const DataFileLockResult taken = LockDataFile(data_.c_str());
            const char answer = taken.lock != nullptr ? 'y' : 'n';
            // SIGKILL cannot be caught, so nothing in the child gets to unlock or tidy the lock
            // file.
            if (write(ready[1], &answer, 1) != 1 || dies)
                kill(getpid(), SIGKILL);
            char ignored;
            const ssize_t got = read(release_[0], &ignored, 1); // until the parent closes its end
            // _exit leaves without running the test program's own exit work a second time in the
            // child.
            _exit(got < 0 ? 2 : 0);
        }
        // With the parent's copy closed, a child that dies before answering ends the read below
        // instead of leaving it waiting.
        close(ready[1]);
        close(release_[0]);
        char answer = 0;
        EXPECT_EQ(read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y');
        close(ready[0]);
        // Once it has been waited for, the child is surely gone and holds nothing.
        if (dies)
            waitpid(child, nullptr, 0);
        return child;
    }
    void Release(pid_t child) {
        close(release_[1]);
        // The lock is free only when the child has ended, so the caller may try it after this
        // returns.
        waitpid(child, nullptr, 0);
    }

    std::string data_;
    int release_[2] = {-1, -1};
};

TEST_F(DataFileLocks, AnotherProcessHoldingTheLockIsNamedAndItsEndGivesTheLockBack) {
    const pid_t child = HoldInAnotherProcess(false);
    const DataFileLockResult held = LockDataFile(data_.c_str());
    EXPECT_EQ(held.lock, nullptr);
    EXPECT_TRUE(held.heldElsewhere);
    // A lock held by someone else is an answer, not an error.
    EXPECT_EQ(held.error, 0);
    EXPECT_EQ(held.holder.process, child);
    EXPECT_FALSE(held.holder.user.empty());
    char host[256] = "";
    // One byte is held back, so a host name that is cut still ends in a terminator.
    gethostname(host, sizeof host - 1);
    EXPECT_EQ(held.holder.host, host);

    Release(child);
    const DataFileLockResult taken = LockDataFile(data_.c_str());
    EXPECT_NE(taken.lock, nullptr);
    UnlockDataFile(taken.lock);
}

TEST_F(DataFileLocks, ALockLeftByAProcessThatDiedIsTakenAtOnce) {
    HoldInAnotherProcess(true);
    EXPECT_NE(ReadWholeFile(data_ + ".lock").find("process="), std::string::npos) << "the dead holder's lines stay";
    const DataFileLockResult taken = LockDataFile(data_.c_str());
    ASSERT_NE(taken.lock, nullptr);
    // The new holder's lines replace the dead one's. The line end keeps process 12 from matching
    // 123.
    EXPECT_NE(ReadWholeFile(data_ + ".lock").find("process=" + std::to_string(getpid()) + "\n"), std::string::npos);
    UnlockDataFile(taken.lock);
}

TEST_F(DataFileLocks, OneHolderAtATimeAlsoInOneProcessAndUnderEveryNameOfTheFile) {
    const DataFileLockResult first = LockDataFile(data_.c_str());
    ASSERT_NE(first.lock, nullptr);
    std::filesystem::create_symlink(data_, PathOf("link.db"));
    // The link leads to the same file, so it must meet the same lock, even within one process.
    const DataFileLockResult second = LockDataFile(PathOf("link.db").c_str());
    EXPECT_EQ(second.lock, nullptr);
    EXPECT_TRUE(second.heldElsewhere);
    EXPECT_EQ(second.holder.process, getpid());
    UnlockDataFile(first.lock);
    EXPECT_EQ(ReadWholeFile(data_ + ".lock"), "") << "a lock given back names nobody";
    const DataFileLockResult again = LockDataFile(PathOf("link.db").c_str());
    EXPECT_NE(again.lock, nullptr);
    UnlockDataFile(again.lock);
}

// The lock is held on the data file itself too: removing the lock file (to
// "clean up") lets no second holder in, and the holder is still named.
TEST_F(DataFileLocks, RemovingTheLockFileLetsNoSecondHolderIn) {
    const pid_t child = HoldInAnotherProcess(false);
    ASSERT_TRUE(std::filesystem::remove(data_ + ".lock"));
    const DataFileLockResult second = LockDataFile(data_.c_str());
    EXPECT_EQ(second.lock, nullptr);
    EXPECT_TRUE(second.heldElsewhere);
    EXPECT_EQ(second.holder.process, child);
    EXPECT_FALSE(second.holder.user.empty());
    UnlockDataFile(second.lock);
    Release(child);
    const DataFileLockResult taken = LockDataFile(data_.c_str());
    EXPECT_NE(taken.lock, nullptr);
    UnlockDataFile(taken.lock);
}

// Between taking the lock and writing its name into the lock file, and while
// giving it back, a holder's lines are empty: it is named all the same.
TEST_F(DataFileLocks, AHolderWhoseLinesAreNotWrittenYetIsNamed) {
    const pid_t child = HoldInAnotherProcess(false);
    std::filesystem::resize_file(data_ + ".lock", 0);
    const DataFileLockResult held = LockDataFile(data_.c_str());
    EXPECT_EQ(held.lock, nullptr);
    EXPECT_TRUE(held.heldElsewhere);
    EXPECT_EQ(held.holder.process, child);
    EXPECT_FALSE(held.holder.user.empty());
    Release(child);
}

TEST_F(DataFileLocks, ALockFileThatIsNoFileIsAFailureNotAHolder) {
    // A folder in the lock file's place cannot be opened for writing, which makes the lock fail
    // without anyone holding it.
    std::filesystem::create_directory(data_ + ".lock");
    const DataFileLockResult result = LockDataFile(data_.c_str());
    EXPECT_EQ(result.lock, nullptr);
    EXPECT_FALSE(result.heldElsewhere);
    EXPECT_NE(result.error, 0);
}

// Writes `text` into a file of /proc, as a user namespace's maps are written.
bool WriteProcFile(const char* path, const std::string& text) {
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    const bool written = file >= 0 && write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (file >= 0)
        close(file);
    return written;
}

// In a child of a mount namespace of its own (as root, or as a user where the
// system lets one make a user namespace): a data file, with or without its
// lock file, on a file system mounted read-only. The lock's error, or -1 when
// no such file system could be made here.
int LockErrorOnReadOnlyFileSystem(const std::string& folder, bool lockFileThere) {
    int answer[2];
    if (pipe(answer) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        int error = -1;
        const uid_t user = geteuid();
        const gid_t group = getegid();
        const bool ownNamespace =
            unshare(CLONE_NEWNS) == 0 ||
            (unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteProcFile("/proc/self/setgroups", "deny") &&
             WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") &&
             WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(group) + " 1"));
        const std::string data = folder + "/company.db";
        if (ownNamespace && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,mode=0700") == 0) {
            const int made = open(data.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (made >= 0)
                close(made);
            if (lockFileThere) {
                const DataFileLockResult earlier = LockDataFile(data.c_str());
                UnlockDataFile(earlier.lock);
            }
            if (made >= 0 && mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0) {
                const DataFileLockResult result = LockDataFile(data.c_str());
                error = result.lock != nullptr || result.heldElsewhere ? 0 : result.error;
                UnlockDataFile(result.lock);
            }
        }
        const ssize_t put = write(answer[1], &error, sizeof error);
        _exit(put == sizeof error ? 0 : 1);
    }
    close(answer[1]);
    int error = -1;
    if (read(answer[0], &error, sizeof error) != sizeof error)
        error = -1;
    close(answer[0]);
    waitpid(child, nullptr, 0);
    return error;
}

// The lock on a read-only file system fails with the system's own reason,
// whether or not an earlier run left the lock file there.
TEST_F(DataFileLocks, ALockOnAReadOnlyFileSystemGivesThatReason) {
    for (const bool lockFileThere : {true, false}) {
        const std::string folder = PathOf(lockFileThere ? "with lock file" : "without");
        std::filesystem::create_directory(folder);
        const int error = LockErrorOnReadOnlyFileSystem(folder, lockFileThere);
        if (error == -1)
            GTEST_SKIP() << "no read-only file system can be mounted here";
        EXPECT_EQ(error, EROFS) << (lockFileThere ? "with" : "without") << " the lock file: " << FileErrorText(error);
    }
    EXPECT_STREQ(FileErrorText(EROFS), "Read-only file system");
}

TEST_F(DataFileLocks, TheSeamGivesEveryLockWithoutLocking) {
    const DataFileLockResult first = LockDataFile(data_.c_str());
    IgnoreDataFileLocks(true);
    // The first lock is still held, so without the seam this call would be refused.
    const DataFileLockResult second = LockDataFile(data_.c_str());
    EXPECT_NE(second.lock, nullptr);
    UnlockDataFile(second.lock);
    IgnoreDataFileLocks(false);
    UnlockDataFile(first.lock);
}

} // namespace
