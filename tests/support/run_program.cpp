// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/run_program.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void ChangeEnvironment(const std::vector<EnvironmentChange>& environment) {
    for (const EnvironmentChange& change : environment) {
        if (change.value)
            setenv(change.name.c_str(), change.value->c_str(), 1);
        else
            unsetenv(change.name.c_str());
    }
}

[[noreturn]] void BecomeProgram(const std::string& program, const std::vector<std::string>& arguments,
                                const std::vector<EnvironmentChange>& environment, int out, int err) {
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, 0);
    dup2(out, 1);
    dup2(err, 2);
    ChangeEnvironment(environment);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

// Reads both pipes until both are closed or the time is up.
bool ReadUntilClosed(int out, int err, ProgramRun& run, std::chrono::steady_clock::time_point end) {
    pollfd pipes[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        if (poll(pipes, 2, static_cast<int>(left.count())) < 0 && errno != EINTR)
            return false;
        for (int i = 0; i < 2; ++i) {
            if (pipes[i].fd < 0 || pipes[i].revents == 0)
                continue;
            char block[4096];
            const ssize_t got = read(pipes[i].fd, block, sizeof block);
            if (got > 0) {
                texts[i]->append(block, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                pipes[i].fd = -1;
                --open;
            }
        }
    }
    return true;
}

} // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<EnvironmentChange>& environment, int seconds) {
    ProgramRun run;
    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return run;
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    const pid_t child = fork();
    if (child == 0)
        BecomeProgram(program, arguments, environment, out[1], err[1]);
    close(out[1]);
    close(err[1]);
    const bool ended = child > 0 && ReadUntilClosed(out[0], err[0], run,
                                                    std::chrono::steady_clock::now() + std::chrono::seconds(seconds));
    close(out[0]);
    close(err[0]);
    if (child <= 0)
        return run;
    if (!ended)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (ended)
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}
