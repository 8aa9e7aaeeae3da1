// SPDX-License-Identifier: GPL-3.0-or-later
// One copy per user: a second start sees the first, asks it to raise its
// window, and a copy killed outright leaves no lock behind that counts.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Copy {
    pid_t pid = -1;
    int output = -1;
};

Copy Start(const char* mode) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    Copy copy;
    copy.pid = fork();
    if (copy.pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(SINGLE_INSTANCE_HELPER, SINGLE_INSTANCE_HELPER, mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    copy.output = pipeEnds[0];
    return copy;
}

// The next line the copy writes (blocks until it does or ends).
std::string LineOf(const Copy& copy) {
    std::string line;
    char c;
    while (read(copy.output, &c, 1) == 1 && c != '\n') {
        line.push_back(c);
    }
    return line;
}

int ExitCodeOf(Copy& copy) {
    int status = 0;
    waitpid(copy.pid, &status, 0);
    close(copy.output);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SingleInstanceTest, SecondCopySeesTheFirstAndRaisesItsWindow) {
    Copy first = Start("first");
    ASSERT_EQ(LineOf(first), "ready previous=0");
    Copy second = Start("second");
    EXPECT_EQ(LineOf(second), "previous=1 found=1 asked=1");
    EXPECT_EQ(ExitCodeOf(second), 0);
    EXPECT_EQ(LineOf(first), "raised");
    EXPECT_EQ(ExitCodeOf(first), 0);
}

TEST(SingleInstanceTest, ACopyKilledOutrightLeavesTheNextOneFirst) {
    Copy first = Start("first");
    ASSERT_EQ(LineOf(first), "ready previous=0");
    kill(first.pid, SIGKILL);
    ExitCodeOf(first);
    Copy next = Start("first");
    EXPECT_EQ(LineOf(next), "ready previous=0");
    kill(next.pid, SIGKILL);
    ExitCodeOf(next);
}

TEST(SingleInstanceTest, WithNoCopyRunningThereIsNoPreviousAndNothingToFind) {
    Copy alone = Start("second");
    EXPECT_EQ(LineOf(alone), "previous=0 found=0 asked=0");
    EXPECT_EQ(ExitCodeOf(alone), 0);
}

} // namespace
