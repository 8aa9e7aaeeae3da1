// SPDX-License-Identifier: GPL-3.0-or-later
// private-display [--screen WxHxD] COMMAND [ARG...]: runs COMMAND with
// DISPLAY set to an X server of its own (tests/support/private_display.h),
// for the tests that are scripts, and ends the server after it. The exit
// code is COMMAND's (128 + the signal that ended it), or 1 when no server
// could be had. A TERM, INT or HUP it gets goes on to COMMAND.
#include "tests/support/private_display.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t child = 0;

void PassOn(int signal) {
    if (child > 0)
        kill(child, signal);
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    std::string screen = "1024x768x24";
    if (argc > 2 && std::strcmp(argv[1], "--screen") == 0) {
        screen = argv[2];
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: private-display [--screen WxHxD] COMMAND [ARG...]\n");
        return 2;
    }
    PrivateDisplay display(screen);
    if (!display.Problem().empty()) {
        std::fprintf(stderr, "private-display: %s\n", display.Problem().c_str());
        return 1;
    }
    setenv("DISPLAY", display.Name().c_str(), 1);
    struct sigaction passing = {};
    passing.sa_handler = PassOn;
    sigemptyset(&passing.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &passing, nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "private-display: %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }
    if (pid < 0) {
        std::perror("private-display: fork");
        return 1;
    }
    child = pid;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
