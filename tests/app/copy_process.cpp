// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/copy_process.h"

#include "platform/windows.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a copy of the program as a child process and talks with it in lines over two pipes, one for
// its standard input and one for its standard output. The constructor prepares the arguments and
// the environment, forks and keeps the parent's pipe ends, and Send writes to the child. Its
// output comes back through NextLine, on which WaitFor, Answers and WaitForExit rest, so a line
// that one wait has passed over is gone for the next. Once WaitForExit has reaped the child,
// ended_ keeps Signal and the destructor from its pid.
std::string NameOf(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

} // namespace

CopyProcess::CopyProcess(const std::string& windowsFolder, const std::string& runtimeFolder,
                         const std::vector<std::string>& arguments, const std::vector<std::string>& overrides) {
    mkdir(runtimeFolder.c_str(), 0700);
    int toCopy[2];
    int fromCopy[2];
    // With O_CLOEXEC the pipe ends vanish at execve(), while the dup2() copies on 0 and 1 stay
    // open. A child that kept the write end of its own input would see no end of file when the
    // parent closes in_.
    if (pipe2(toCopy, O_CLOEXEC) != 0)
        return;
    if (pipe2(fromCopy, O_CLOEXEC) != 0) {
        close(toCopy[0]);
        close(toCopy[1]);
        return;
    }
    // Everything is made before fork(): the child only replaces itself.
    std::vector<std::string> words{VANTREL_COPY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = {"VANTREL_WINDIR=" + windowsFolder, "XDG_RUNTIME_DIR=" + runtimeFolder};
    const auto overridden = [&overrides](const std::string& name) {
        return std::any_of(overrides.begin(), overrides.end(),
                           [&name](const std::string& entry) { return NameOf(entry) == name; });
    };
    if (!overridden("QT_QPA_PLATFORM"))
        environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.insert(environment.end(), overrides.begin(), overrides.end());
    // An inherited entry is dropped when an override has its name: with the override "DISPLAY=:5",
    // the test's own DISPLAY is left out instead of being listed twice.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = NameOf(text);
        if (name != "VANTREL_WINDIR" && name != "XDG_RUNTIME_DIR" && name != "QT_QPA_PLATFORM" && !overridden(name))
            environment.push_back(text);
    }
    // These pointers lead into the strings of `words` and `environment`, so neither vector may
    // change from here until execve().
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toCopy[0], 0);
        dup2(fromCopy[1], 1);
        execve(argv[0], argv.data(), envp.data());
        // Reached when execve() fails. _exit() skips the exit handlers and stdio buffers inherited
        // from the test, and WaitForExit then reports 127.
        _exit(127);
    }
    // While the parent held the child's write end, read() would give no end of file, and
    // WaitForExit would run to its limit and kill a copy that had ended.
    close(toCopy[0]);
    close(fromCopy[1]);
    in_ = toCopy[1];
    out_ = fromCopy[0];
}

CopyProcess::~CopyProcess() {
    if (in_ >= 0)
        close(in_);
    if (pid_ > 0 && !ended_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0)
        close(out_);
}

void CopyProcess::Send(const std::string& line) {
    const std::string bytes = line + "\n";
    if (in_ >= 0 && write(in_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        // the copy has gone; what it said tells the test
    }
}

std::optional<std::string> CopyProcess::NextLine(std::chrono::steady_clock::time_point end) {
    for (;;) {
        // Buffered lines are given out before the clock is looked at. From "pong\ndone" the caller
        // gets "pong", and "done" waits in pending_ for its newline.
        if (const std::size_t at = pending_.find('\n'); at != std::string::npos) {
            std::string line = pending_.substr(0, at);
            pending_.erase(0, at + 1);
            said_ += line + "\n";
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (out_ < 0 || left.count() <= 0)
            return std::nullopt;
        pollfd wait = {out_, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        // The time left is worked out again from the fixed `end`, so interruptions do not lengthen
        // the wait.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        char block[4096];
        const ssize_t got = read(out_, block, sizeof block);
        if (got <= 0) {
            close(out_);
            out_ = -1;
            return std::nullopt;
        }
        pending_.append(block, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> CopyProcess::WaitFor(const std::string& start, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::optional<std::string> line = NextLine(end)) {
        if (line->rfind(start, 0) == 0)
            return line;
    }
    return std::nullopt;
}

bool CopyProcess::Answers() {
    Send("ping");
    return WaitFor("pong").has_value();
}

void CopyProcess::Signal(int signal) {
    if (pid_ > 0 && !ended_)
        kill(pid_, signal);
}

int CopyProcess::WaitForExit(std::chrono::seconds limit) {
    if (pid_ <= 0)
        return -1;
    // The copy's end closes its standard output.
    const auto end = std::chrono::steady_clock::now() + limit;
    // Reading on also keeps the copy from blocking on a full pipe before it can end.
    while (NextLine(end)) {
    }
    const bool closed = out_ < 0;
    if (!closed)
        kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    ended_ = true;
    if (!closed)
        return -1;
    // A copy ended by SIGTERM (15) gives 143, which tells it from one that exited with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool MakeBackupSetByADeletion(const std::string& windowsFolder, const std::string& runtimeFolder) {
    CopyProcess maker(windowsFolder, runtimeFolder);
    if (!maker.Answers())
        return false;
    maker.Send("pick Acme Tools");
    maker.Send("order 0");
    maker.Send("click " + std::to_string(IDC_DELETEORDER));
    if (!maker.WaitFor("box Delete order?"))
        return false;
    maker.Send("answer " + std::to_string(IDYES));
    if (!maker.WaitFor("done answer"))
        return false;
    maker.Signal(SIGTERM);
    return maker.WaitForExit() == 0;
}
