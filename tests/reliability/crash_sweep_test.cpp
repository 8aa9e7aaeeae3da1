// SPDX-License-Identifier: GPL-3.0-or-later
// The crash sweep: each operation runs in a child process that is killed at
// its Nth file call, for every N the operation makes. After one start of the
// program on the folder (another process), each file must be as it was just
// before or just after the operation, nothing may be left behind, and an
// operation over both data files must have happened whole or not at all; and
// the operation run again must succeed.
//
// The test process itself never makes the application object, so that a
// child may run the record store after fork(); nothing in these runs fails,
// so no message box is ever needed (a child that would wait for one is ended
// by its alarm and the test fails).
#include "platform/seams.h"
#include "tests/reliability/operations.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How a child ended: the signal that ended it, or 0 when it ended on its own
// with exit code 0; -1 for anything else.
int RunInChild(const std::function<void()>& body, int* report = nullptr) {
    int channel[2] = {-1, -1};
    if (report != nullptr && pipe(channel) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        alarm(30);
        body();
        if (report != nullptr) {
            const int calls = FileCallCount();
            if (write(channel[1], &calls, sizeof calls) != sizeof calls)
                _exit(2);
        }
        _exit(0);
    }
    if (report != nullptr) {
        close(channel[1]);
        if (read(channel[0], report, sizeof *report) != sizeof *report)
            *report = -1;
        close(channel[0]);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    if (WIFSIGNALED(status))
        return WTERMSIG(status);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : -1;
}

class CrashSweep : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-crash-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string folder_;
};

TEST_P(CrashSweep, EveryFileIsAsBeforeOrAfterAndARetrySucceeds) {
    const Operation& operation = Operations()[static_cast<std::size_t>(GetParam())];
    const DataFolder folder(folder_);
    const FileState fixture = FixtureFiles();

    folder.Write(fixture);
    ASSERT_EQ(folder.Read(), fixture);
    int calls = 0;
    ASSERT_EQ(RunInChild(
                  [&] {
                      ClearFileFaults();
                      operation.run();
                  },
                  &calls),
              0);
    const FileState after = folder.Read();
    ASSERT_NE(after, fixture) << "the operation changes a file";
    ASSERT_GT(calls, 0);
    ASSERT_EQ(folder.Leftovers(), std::vector<std::string>{});

    int leftByCrashes = 0;
    int settledAtStart = 0;
    for (int nth = 1; nth <= calls; ++nth) {
        folder.Write(fixture);
        folder.RemoveLeftovers();
        ASSERT_EQ(RunInChild([&] {
                      ClearFileFaults();
                      KillAtFileCall(nth);
                      operation.run();
                  }),
                  SIGKILL)
            << "killed at call " << nth;
        const FileState crashed = folder.Read();
        leftByCrashes += folder.Leftovers().empty() ? 0 : 1;

        // One start of the program on the folder: a change cut short is
        // finished or taken back, and nothing is left behind.
        ASSERT_EQ(RunInChild([&] {
                      ClearFileFaults();
                      StartOnFolder();
                  }),
                  0)
            << "the start after a crash at call " << nth;
        const FileState started = folder.Read();
        settledAtStart += started == crashed ? 0 : 1;
        EXPECT_TRUE(started.companies == fixture.companies || started.companies == after.companies) << nth;
        EXPECT_TRUE(started.orders == fixture.orders || started.orders == after.orders) << nth;
        EXPECT_TRUE(started.settings == fixture.settings || started.settings == after.settings) << nth;
        EXPECT_TRUE(started.exported == fixture.exported || started.exported == after.exported) << nth;
        EXPECT_TRUE(SetsAreWhole(started, fixture, after)) << nth;
        if (!operation.leftBesideItsOwnFile) {
            EXPECT_EQ(folder.Leftovers(), std::vector<std::string>{}) << "after the start that followed call " << nth;
        }
        if (operation.wholeOrNothing) {
            const bool before = started.companies == fixture.companies && started.orders == fixture.orders;
            const bool done = started.companies == after.companies && started.orders == after.orders;
            EXPECT_TRUE(before || done) << "both data files as before or both as after, crash at call " << nth;
        }

        if (started != after) {
            ASSERT_EQ(RunInChild([&] {
                          ClearFileFaults();
                          operation.run();
                      }),
                      0)
                << "the retry after a crash at call " << nth;
        }
        EXPECT_TRUE(operation.doneAgain(folder.Read(), fixture, after)) << "retry after a crash at call " << nth;
        EXPECT_EQ(folder.Leftovers(), std::vector<std::string>{}) << "the retry after call " << nth;
    }
    std::cout << "crash sweep " << operation.name << ": " << calls << " kill points, " << leftByCrashes
              << " left something behind, " << settledAtStart << " finished or taken back at the next start\n";
}

INSTANTIATE_TEST_SUITE_P(Operations, CrashSweep, ::testing::Range(0, static_cast<int>(Operations().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(Operations()[static_cast<std::size_t>(info.param)].name);
                         });

} // namespace
