// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/run_program.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a child with its output on two pipes, collects both while it runs and turns its end into
// an exit code. RunProgram makes the pipes, Start gives their write ends to the child, and
// ReadUntilClosed empties them against a deadline. The parent closes its own write ends before
// reading, or the end of the output would never show. A child that started is waited for in either
// case, so no zombie is left.
extern char** environ;

namespace {

// The test's environment with the changes made.
std::vector<std::string> EnvironmentWith(const std::vector<EnvironmentChange>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        // An entry whose name is to change is left out here, so the new value is its only one, and
        // a change without a value amounts to unsetting.
        if (std::none_of(changes.begin(), changes.end(), [&](const EnvironmentChange& c) { return c.name == name; }))
            entries.push_back(text);
    }
    for (const EnvironmentChange& change : changes) {
        if (change.value)
            entries.push_back(change.name + "=" + *change.value);
    }
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    // The pointers lead into the strings themselves, so the caller must keep these alive and
    // unchanged until the spawn. The closing null marks the end of argv and envp.
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Spawned rather than forked: the test may have threads (Qt's), and a forked
// child of a threaded process must not allocate before it execs.
pid_t Start(const std::string& program, const std::vector<std::string>& arguments,
            const std::vector<EnvironmentChange>& environment, int out, int err) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> entries = EnvironmentWith(environment);
    std::vector<char*> argv = Pointers(words);
    std::vector<char*> envp = Pointers(entries);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that reads its input meets the end at once instead of waiting for a terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The copies made by dup2 do not carry O_CLOEXEC, so 1 and 2 stay open in the program while
    // the original pipe ends close.
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    pid_t child = -1;
    const int failed = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, with 0 for success.
    return failed == 0 ? child : -1;
}

// Reads both pipes until both are closed or the time is up.
bool ReadUntilClosed(int out, int err, ProgramRun& run, std::chrono::steady_clock::time_point end) {
    pollfd pipes[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        // Worked out anew each round, so the limit holds for the whole run and not for each wait.
        // Less than a whole millisecond left counts as none.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        // Both pipes are watched together: a child blocked on a full error pipe would never finish
        // the output read first.
        if (poll(pipes, 2, static_cast<int>(left.count())) < 0 && errno != EINTR)
            return false;
        for (int i = 0; i < 2; ++i) {
            // A hangup also sets revents, so what is left in the pipe is read before read returns
            // 0.
            if (pipes[i].fd < 0 || pipes[i].revents == 0)
                continue;
            char block[4096];
            const ssize_t got = read(pipes[i].fd, block, sizeof block);
            if (got > 0) {
                texts[i]->append(block, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                // poll passes over a negative descriptor. Only this copy is dropped; RunProgram
                // closes the real one.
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
    const pid_t child = Start(program, arguments, environment, out[1], err[1]);
    close(out[1]);
    close(err[1]);
    const bool ended = child > 0 && ReadUntilClosed(out[0], err[0], run,
                                                    std::chrono::steady_clock::now() + std::chrono::seconds(seconds));
    close(out[0]);
    close(err[0]);
    if (child <= 0)
        return run;
    // Killed before the wait, which could otherwise last as long as the program does.
    if (!ended)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // After a timeout exitCode keeps its -1, while the output read so far stays in the result. A
    // program ended by SIGTERM (15) gives 143.
    if (ended)
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}
