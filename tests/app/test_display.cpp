// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/test_display.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs a private X display for tests and drives it with real key and pointer events. The
// constructor checks that the programs are installed, starts the server, then openbox if asked,
// and waits for its ready line; the first failure stays in problem_, which makes each later action
// return false. The actions build an argument list and go through Xdotool, which starts one
// process, reads its output to the end and collects its exit status. Start, ReadUntil and Stop
// hold the process work, and manager_ is above 0 only while there is an openbox left to wait for.
constexpr auto StartLimit = std::chrono::seconds(30);
// Bounds one whole xdotool call, not each read of its output.
constexpr auto ActionLimit = std::chrono::seconds(20);
// What openbox prints once it runs: its start-up command, run when it has the screen.
constexpr char ManagerReady[] = "window-manager-ready";

// Starts a program with the environment given on top of the test's, its
// standard output to `output` (or /dev/null) and its standard error to
// /dev/null. Everything is made before fork(): the child only replaces itself.
pid_t Start(const std::vector<std::string>& words, const std::vector<std::string>& extra, int output) {
    // The given entries come first, and an inherited one is copied only if none of them sets the
    // same name, so no name is there twice with two values.
    std::vector<std::string> environment = extra;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // The name keeps its "=", so "DISPLAY=:5" replaces DISPLAY but not a variable whose name
        // merely begins with it.
        const std::string name = text.substr(0, text.find('=') + 1);
        if (std::none_of(extra.begin(), extra.end(), [&name](const std::string& e) { return e.rfind(name, 0) == 0; }))
            environment.push_back(text);
    }
    std::vector<std::string> arguments = words;
    // argv and envp point into the strings of the two vectors above, so those must not change or
    // go away before the exec.
    std::vector<char*> argv;
    for (std::string& word : arguments)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(nothing, 0);
        // dup2 clears close-on-exec on the copy, so descriptors 0 to 2 outlive the exec while the
        // originals close with it.
        dup2(output >= 0 ? output : nothing, 1);
        dup2(nothing, 2);
        setsid(); // its own group, so an end takes all it started
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only when the exec failed; _exit leaves without running the test's own exit
        // handlers or flushing its copied buffers.
        _exit(127);
    }
    close(nothing);
    return pid;
}

// Reads from the descriptor until the text holds `wanted` or the time is up;
// false on an end of file or the limit.
bool ReadUntil(int fd, const std::string& wanted, std::string& text, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (text.find(wanted) == std::string::npos) {
        // Worked out anew on each pass, so interrupted polls and small reads use up one common
        // limit instead of starting it again.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd wait = {fd, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char block[256];
        const ssize_t got = read(fd, block, sizeof block);
        if (got <= 0)
            return false;
        // The text is gathered over all reads, so a wanted word split between two blocks is still
        // found.
        text.append(block, static_cast<std::size_t>(got));
    }
    return true;
}

void Stop(pid_t& pid) {
    if (pid <= 0)
        return;
    kill(-pid, SIGTERM);
    // The child may not have reached setsid() yet; then there is no group to signal, and this call
    // still reaches the process.
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
}

} // namespace

std::string MissingProgram(std::initializer_list<const char*> programs) {
    const char* path = std::getenv("PATH");
    for (const char* program : programs) {
        bool found = false;
        std::string folders = path != nullptr ? path : "/usr/bin:/bin";
        // With "/usr/bin:/bin" the first colon is at 8 and the next search starts at 9; no further
        // colon gives the size, 13, and at = 14 ends the loop.
        for (std::size_t at = 0; !found && at <= folders.size();) {
            const std::size_t colon = std::min(folders.find(':', at), folders.size());
            const std::string candidate = folders.substr(at, colon - at) + "/" + program;
            found = access(candidate.c_str(), X_OK) == 0;
            at = colon + 1;
        }
        if (!found)
            return program;
    }
    return std::string();
}

TestDisplay::TestDisplay(bool windowManager) : windowManager_(windowManager) {
    const std::string missing = MissingProgram({"Xvfb", "xdotool", "openbox"});
    if (!missing.empty()) {
        problem_ = missing + " is not installed (scripts/install-deps.sh --tests installs it)";
        return;
    }
    server_ = std::make_unique<PrivateDisplay>();
    if (!server_->Problem().empty()) {
        problem_ = server_->Problem();
        return;
    }
    name_ = server_->Name();
    if (!windowManager_)
        return;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        problem_ = "no pipe";
        return;
    }
    manager_ = Start({"openbox", "--sm-disable", "--startup", std::string("echo ") + ManagerReady},
                     {"DISPLAY=" + name_}, out[1]);
    // The parent's copy of the write end must go, or the read would never see the end of file when
    // openbox dies early.
    close(out[1]);
    std::string said;
    if (!ReadUntil(out[0], ManagerReady, said, StartLimit))
        problem_ = "openbox did not start on " + name_;
    // Kept open: openbox writes its messages there, and a closed pipe would end it.
    managerOutput_ = out[0];
}

TestDisplay::~TestDisplay() {
    Stop(manager_);
    if (managerOutput_ >= 0)
        close(managerOutput_);
    // The server goes last, after openbox, which is its client, has ended.
    server_.reset();
}

bool TestDisplay::ManagerRuns() {
    int status = 0;
    // The test for manager_ comes first because waitpid(-1) would collect whichever child had
    // ended. A result of 0 means it still runs.
    if (manager_ <= 0 || waitpid(manager_, &status, WNOHANG) == 0)
        return manager_ > 0;
    manager_ = -1; // ended and waited for: nothing left to stop
    return false;
}

bool TestDisplay::Xdotool(const std::vector<std::string>& words, std::string* output) {
    int out[2];
    if (!problem_.empty() || pipe2(out, O_CLOEXEC) != 0)
        return false;
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), words.begin(), words.end());
    pid_t pid = Start(command, {"DISPLAY=" + name_}, out[1]);
    close(out[1]);
    // It is done when its output closes, within a bound.
    const auto end = std::chrono::steady_clock::now() + ActionLimit;
    std::string said;
    // The zero byte is not expected in xdotool's text, so this reads on to the end of file or the
    // limit.
    ReadUntil(out[0], std::string(1, '\0'), said, ActionLimit);
    close(out[0]);
    int status = 0;
    // This end was taken before ReadUntil took its own, so a read that ran out of time is always
    // past it here.
    if (std::chrono::steady_clock::now() >= end) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return false;
    }
    waitpid(pid, &status, 0);
    if (output != nullptr)
        *output = said;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

unsigned long TestDisplay::KeyboardWindow() {
    std::string said;
    if (!Xdotool({"getwindowfocus"}, &said))
        return 0;
    // Decimal digits are read up to the line end; text without a number gives 0, the same as a
    // failure.
    return std::strtoul(said.c_str(), nullptr, 10);
}

bool TestDisplay::Keys(const std::string& chords) {
    std::vector<std::string> words = {"key", "--clearmodifiers"};
    std::size_t at = 0;
    while (at < chords.size()) {
        const std::size_t space = std::min(chords.find(' ', at), chords.size());
        // Skips the empty piece that a leading or doubled space leaves: "shift+F10  Menu" gives
        // two chords.
        if (space > at)
            words.push_back(chords.substr(at, space - at));
        at = space + 1;
    }
    return Xdotool(words);
}

bool TestDisplay::Type(const std::string& text) {
    return Xdotool({"type", "--delay", "0", text});
}

bool TestDisplay::Click(POINT at, int button, int count) {
    // One xdotool run does both steps, and --sync holds the click back until the pointer has
    // moved.
    return Xdotool({"mousemove", "--sync", std::to_string(at.x), std::to_string(at.y), "click", "--repeat",
                    std::to_string(count), std::to_string(button)});
}

bool TestDisplay::MovePointer(POINT at) {
    return Xdotool({"mousemove", "--sync", std::to_string(at.x), std::to_string(at.y)});
}
