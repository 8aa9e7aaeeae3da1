// SPDX-License-Identifier: GPL-3.0-or-later
// The crash sweep: each operation runs in a child process that is killed at
// its Nth file call, for every N the operation makes. Each data file must
// then be as it was just before or just after the operation, and the
// operation run again after the "restart" (another process) must succeed.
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

    int leftBehind = 0;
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
        EXPECT_TRUE(crashed.companies == fixture.companies || crashed.companies == after.companies) << nth;
        EXPECT_TRUE(crashed.orders == fixture.orders || crashed.orders == after.orders) << nth;
        EXPECT_TRUE(crashed.settings == fixture.settings || crashed.settings == after.settings) << nth;
        // A crash cannot remove the new file it was writing; it holds no
        // record that is not also in a data file, and no later run takes it
        // over (every run makes its own).
        const std::vector<std::string> leftovers = folder.Leftovers();
        leftBehind += static_cast<int>(leftovers.size());

        if (crashed != after) {
            ASSERT_EQ(RunInChild([&] {
                          ClearFileFaults();
                          operation.run();
                      }),
                      0)
                << "the retry after a crash at call " << nth;
        }
        EXPECT_TRUE(operation.doneAgain(folder.Read(), fixture, after)) << "retry after a crash at call " << nth;
        EXPECT_EQ(folder.Leftovers(), leftovers) << "the retry after call " << nth << " leaves nothing of its own";
    }
    std::cout << "crash sweep " << operation.name << ": " << calls << " crash points, " << leftBehind
              << " new files left by the crashes\n";
}

INSTANTIATE_TEST_SUITE_P(Operations, CrashSweep, ::testing::Range(0, static_cast<int>(Operations().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(Operations()[static_cast<std::size_t>(info.param)].name);
                         });

} // namespace
