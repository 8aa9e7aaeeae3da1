// SPDX-License-Identifier: GPL-3.0-or-later
// The data-file lock: one holder at a time across processes, who holds it
// written beside the file, a lock left by a process that died taken at once,
// every name of one file sharing one lock.
#include "platform/file_lock.h"
#include "platform/seams.h"
#include "tests/platform/files/files_folder.h"

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class DataFileLocks : public FilesFolderTest {
protected:
    void SetUp() override {
        FilesFolderTest::SetUp();
        alarm(60); // a lock that waited would hang the test: the alarm ends it instead
        data_ = PathOf("company.db");
        WriteWholeFile(data_, "");
    }
    void TearDown() override {
        alarm(0);
        IgnoreDataFileLocks(false);
        FilesFolderTest::TearDown();
    }

    // Another process takes the lock and keeps it until told to end (or, with
    // `dies`, is killed at once while holding it).
    pid_t HoldInAnotherProcess(bool dies) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(release_), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            close(release_[1]);
            const DataFileLockResult taken = LockDataFile(data_.c_str());
            const char answer = taken.lock != nullptr ? 'y' : 'n';
            if (write(ready[1], &answer, 1) != 1 || dies)
                kill(getpid(), SIGKILL);
            char ignored;
            const ssize_t got = read(release_[0], &ignored, 1); // until the parent closes its end
            _exit(got < 0 ? 2 : 0);
        }
        close(ready[1]);
        close(release_[0]);
        char answer = 0;
        EXPECT_EQ(read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y');
        close(ready[0]);
        if (dies)
            waitpid(child, nullptr, 0);
        return child;
    }
    void Release(pid_t child) {
        close(release_[1]);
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
    EXPECT_EQ(held.error, 0);
    EXPECT_EQ(held.holder.process, child);
    EXPECT_FALSE(held.holder.user.empty());
    char host[256] = "";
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
    EXPECT_NE(ReadWholeFile(data_ + ".lock").find("process=" + std::to_string(getpid()) + "\n"), std::string::npos);
    UnlockDataFile(taken.lock);
}

TEST_F(DataFileLocks, OneHolderAtATimeAlsoInOneProcessAndUnderEveryNameOfTheFile) {
    const DataFileLockResult first = LockDataFile(data_.c_str());
    ASSERT_NE(first.lock, nullptr);
    std::filesystem::create_symlink(data_, PathOf("link.db"));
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
    std::filesystem::create_directory(data_ + ".lock");
    const DataFileLockResult result = LockDataFile(data_.c_str());
    EXPECT_EQ(result.lock, nullptr);
    EXPECT_FALSE(result.heldElsewhere);
    EXPECT_NE(result.error, 0);
}

TEST_F(DataFileLocks, TheSeamGivesEveryLockWithoutLocking) {
    const DataFileLockResult first = LockDataFile(data_.c_str());
    IgnoreDataFileLocks(true);
    const DataFileLockResult second = LockDataFile(data_.c_str());
    EXPECT_NE(second.lock, nullptr);
    UnlockDataFile(second.lock);
    IgnoreDataFileLocks(false);
    UnlockDataFile(first.lock);
}

} // namespace
