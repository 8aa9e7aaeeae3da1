// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/private_display.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <random>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int FirstNumber = 1000;
constexpr int LastNumber = 6999;
constexpr int Attempts = 20;
// Xvfb is up in well under a second; this bounds a server that hangs.
constexpr auto StartLimit = std::chrono::seconds(30);

// Asked before any fork, so that a missing Xvfb is reported with the way to install it and not as
// a failed start.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

// The socket names in /proc/net/unix: the last field of a line that has one,
// "@" first for an abstract socket.
bool SocketNamed(const std::string& name) {
    std::ifstream table("/proc/net/unix");
    std::string line;
    while (std::getline(table, line)) {
        const std::size_t end = line.find_last_not_of(" \n");
        if (end == std::string::npos)
            continue;
        const std::size_t start = line.find_last_of(' ', end);
        // Compares the whole last word, so X100 does not match a line that ends in X1000. In a
        // line without a space, start is npos, start + 1 wraps to 0 and the whole line is
        // compared.
        if (line.compare(start + 1, end - start, name) == 0)
            return true;
    }
    return false;
}

// What the file descriptor holds from its start, at most the last `keep` bytes.
std::string Ending(int fd, std::size_t keep) {
    std::string text;
    char block[512];
    for (off_t at = 0;;) {
        // pread keeps its own position. The child's standard error shares this descriptor's
        // offset, which stands after what Xvfb wrote, so a plain read would miss it.
        const ssize_t got = pread(fd, block, sizeof block, at);
        if (got <= 0)
            break;
        text.append(block, static_cast<std::size_t>(got));
        at += got;
    }
    return text.size() > keep ? text.substr(text.size() - keep) : text;
}

std::string Reason(const std::string& said) {
    std::string reason = said;
    reason.erase(std::remove(reason.begin(), reason.end(), '\r'), reason.end());
    while (!reason.empty() && reason.back() == '\n')
        reason.pop_back();
    return reason.empty() ? std::string("(it said nothing)") : reason;
}

} // namespace

bool DisplayNumberTaken(int number) {
    const std::string n = std::to_string(number);
    if (access(("/tmp/.X" + n + "-lock").c_str(), F_OK) == 0)
        return true;
    return SocketNamed("@/tmp/.X11-unix/X" + n) || SocketNamed("/tmp/.X11-unix/X" + n);
}

PrivateDisplay::PrivateDisplay(const std::string& screen, const std::vector<int>& firstTries) {
    if (!OnPath("Xvfb")) {
        problem_ = "Xvfb is not installed (scripts/install-deps.sh --tests installs it)";
        return;
    }
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> numbers(FirstNumber, LastNumber);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const std::size_t index = static_cast<std::size_t>(attempt);
        // With firstTries {5, 6}, attempts 0 and 1 take 5 and 6, and attempt 2 draws the first
        // random number. A number that is passed over uses up an attempt as well.
        const int number = index < firstTries.size() ? firstTries[index] : numbers(random);
        if (DisplayNumberTaken(number))
            continue;
        // False with problem_ still empty means that this Xvfb ended at start, and the loop goes
        // on. A set problem_ would come back on any number, so it ends the tries.
        if (StartOn(number, screen) || !problem_.empty())
            return;
    }
    problem_ = "Xvfb found no display number free in " + std::to_string(Attempts) + " tries" +
               (lastWords_.empty() ? std::string() : "; it said: " + lastWords_);
}

// Starts Xvfb and waits for the line it writes to the pipe. On success server_ and name_ are set;
// on failure no child is left running or unreaped.
bool PrivateDisplay::StartOn(int number, const std::string& screen) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        problem_ = "no pipe for Xvfb";
        return false;
    }
    // Xvfb's messages go to a file that is gone once closed: read only when it fails.
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/xvfb-XXXXXX";
    const int messages = mkostemp(path.data(), O_CLOEXEC);
    if (messages >= 0)
        unlink(path.c_str());
    const std::string display = ":" + std::to_string(number);
    const std::string fd = std::to_string(ready[1]);
    const char* argv[] = {"Xvfb",         display.c_str(), "-displayfd", fd.c_str(), "-screen", "0",
                          screen.c_str(), "-noreset",      "-nolisten",  "tcp",      nullptr};
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // It ends with the test process, also when that is killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died between fork and prctl, and then no death signal would come. A
        // changed parent process shows that.
        if (getppid() != parent)
            _exit(127);
        dup2(nothing, 0);
        dup2(nothing, 1);
        dup2(messages >= 0 ? messages : nothing, 2);
        // The pipe was made with O_CLOEXEC, so the flag is cleared on this end alone for Xvfb to
        // inherit it under the number given to -displayfd.
        fcntl(ready[1], F_SETFD, 0);
        execvp(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    close(nothing);
    // With the parent's copy closed, read gives 0 as soon as Xvfb ends, and the loop need not wait
    // for the time limit.
    close(ready[1]);
    std::string said;
    bool ended = false;
    const auto end = std::chrono::steady_clock::now() + StartLimit;
    while (pid > 0 && said.find('\n') == std::string::npos && !ended) {
        // The time left is worked out anew from a fixed end, so signals and partial reads do not
        // lengthen the 30 seconds.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd wait = {ready[0], POLLIN, 0};
        const int events = poll(&wait, 1, static_cast<int>(left.count()));
        if (events < 0 && errno == EINTR)
            continue;
        if (events <= 0)
            break;
        char block[32];
        const ssize_t got = read(ready[0], block, sizeof block);
        if (got <= 0)
            ended = true;
        else
            said.append(block, static_cast<std::size_t>(got));
    }
    close(ready[0]);
    const std::string reason = messages >= 0 ? Reason(Ending(messages, 600)) : std::string();
    if (messages >= 0)
        close(messages);
    // The number counts only with its newline, as a read may bring just its first digits.
    if (pid > 0 && said.find('\n') != std::string::npos) {
        server_ = pid;
        name_ = ":" + said.substr(0, said.find('\n'));
        return true;
    }
    int status = 0;
    if (pid > 0 && !ended) {
        // SIGKILL cannot be ignored, so the waitpid after it does not hang on a server that is
        // stuck.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        problem_ = "Xvfb did not start on " + display + " within 30 s: " + reason;
        return false;
    }
    if (pid > 0)
        waitpid(pid, &status, 0);
    // 127 is what the child itself exits with when execvp fails. Another number would not help
    // then, so problem_ is set.
    if (pid < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 127))
        problem_ = "Xvfb could not be started";
    // Otherwise another server took the number first: the caller tries another.
    lastWords_ = reason;
    return false;
}

PrivateDisplay::~PrivateDisplay() {
    if (server_ <= 0)
        return;
    // SIGTERM lets Xvfb remove its lock file and sockets, and the wait holds the destructor until
    // it has ended, so the number can be used again afterwards.
    kill(server_, SIGTERM);
    int status = 0;
    while (waitpid(server_, &status, 0) < 0 && errno == EINTR) {
    }
}
