// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/printing/private_cups.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Runs a CUPS server as a child process with its files, socket and logs under one temporary
// folder, and drives it with lpadmin and lpstat. Start has to come first: it fills folder_ and
// socket_ and sets CUPS_SERVER in this process, which Spawn hands on through environ, so tools
// started later reach this server. The destructor ends the server before it removes the folder.
extern char** environ;

namespace {

void WriteText(const std::string& path, const std::string& text) {
    // The temporary stream is flushed and closed at the end of the statement, so the text is in
    // the file before the server is started.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A file that cannot be opened reads as empty, so Log works even when the server has written
// nothing.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns the child's pid, or -1 when it cannot be started; the caller has to wait for the child.
// A negative outputFile leaves the inherited output streams in place. A name without a slash is
// looked up in PATH.
pid_t Spawn(const std::vector<std::string>& arguments, int outputFile) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFile >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFile, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, outputFile, STDERR_FILENO);
    }
    pid_t child = -1;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? child : -1;
}

// The wait for an outside process's work: checks `done` every 50 ms.
template <typename Check>
bool WaitUntil(int seconds, Check done) {
    // The steady clock ignores changes of the system time. `done` runs at least once, even with
    // zero seconds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

} // namespace

// A program of the system's administration, which a user's PATH on Debian
// does not reach (/usr/sbin): its full path, or "" when it is not there.
std::string FindAdministrationProgram(const char* name) {
    for (const char* folder : {"/usr/sbin/", "/usr/local/sbin/", "/sbin/"}) {
        const std::string candidate = std::string(folder) + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

std::string FindCupsd() {
    return FindAdministrationProgram("cupsd");
}

// The child's output and error text share one temporary file, read after the child has ended; a
// pipe could fill up and block the child while this process waits.
std::string RunProgram(const std::vector<std::string>& arguments, int& status) {
    char pattern[] = "/tmp/vantrel-run-XXXXXX";
    const int output = mkstemp(pattern);
    // Stays -1 when the file cannot be made or the child cannot be started; a child ended by a
    // signal gives -1 too.
    status = -1;
    if (output < 0)
        return "";
    const pid_t child = Spawn(arguments, output);
    close(output);
    if (child > 0) {
        int raw = 0;
        waitpid(child, &raw, 0);
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string text = ReadText(pattern);
    unlink(pattern);
    return text;
}

PrivateCups::~PrivateCups() {
    // The check matters: kill with the initial -1 would signal every process this user may signal.
    if (server_ > 0) {
        kill(server_, SIGTERM);
        int raw = 0;
        // Waits so that the server is gone before its folder is.
        waitpid(server_, &raw, 0);
    }
    if (!folder_.empty() && getenv("VANTREL_KEEP_CUPS") == nullptr) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

bool PrivateCups::Start(const std::string& cupsd, std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-cups-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a folder for the CUPS server";
        return false;
    }
    // Set before anything else can fail, so the destructor removes the folder after a failed Start
    // too.
    folder_ = pattern;
    // mkdtemp makes the folder with mode 0700, which CUPS's own user could not enter.
    chmod(folder_.c_str(), 0755);
    for (const char* sub : {"spool", "tmp", "cache", "state", "log", "out"})
        std::filesystem::create_directory(folder_ + "/" + sub);
    // Filters and the file device run as CUPS's own user, not as the test's.
    chmod((folder_ + "/tmp").c_str(), 01777);
    chmod((folder_ + "/out").c_str(), 0777);
    socket_ = folder_ + "/cups.sock";

    // FileDevice Yes permits the file: address that AddPdfQueue gives its queue.
    WriteText(folder_ + "/cups-files.conf", "ServerRoot " + folder_ + "\nRequestRoot " + folder_ + "/spool\nTempDir " +
                                                folder_ + "/tmp\nCacheDir " + folder_ + "/cache\nStateDir " + folder_ +
                                                "/state\nErrorLog " + folder_ + "/log/error_log\nAccessLog " + folder_ +
                                                "/log/access_log\nPageLog " + folder_ + "/log/page_log\nPrintcap " +
                                                folder_ + "/printcap\nFileDevice Yes\n");
    WriteText(folder_ + "/cupsd.conf", "Listen " + socket_ +
                                           "\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
                                           "  </Limit>\n</Policy>\n");

    const int log = open((folder_ + "/log/cupsd_output").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // With -f cupsd stays in the foreground, so server_ remains the pid to signal and wait for.
    server_ = Spawn({cupsd, "-f", "-c", folder_ + "/cupsd.conf", "-s", folder_ + "/cups-files.conf"}, log);
    if (log >= 0)
        close(log);
    if (server_ <= 0) {
        error = "cannot start " + cupsd;
        return false;
    }
    setenv("CUPS_SERVER", socket_.c_str(), 1);
    struct stat info {};
    // The socket's appearance is the sign that the server is up.
    if (!WaitUntil(30, [&] { return stat(socket_.c_str(), &info) == 0 && S_ISSOCK(info.st_mode); })) {
        error = "the CUPS server did not open its socket: " + Log();
        return false;
    }
    return true;
}

bool PrivateCups::AddPdfQueue(const std::string& queue, const std::string& output, std::string& error) {
    int status = 0;
    const std::string said =
        RunProgram({FindAdministrationProgram("lpadmin"), "-p", queue, "-E", "-v", "file://" + output, "-P",
                    "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd", "-o", "printer-is-shared=false"},
                   status);
    if (status != 0) {
        error = "lpadmin failed: " + said + Log();
        return false;
    }
    return true;
}

bool PrivateCups::WaitForJobs(int seconds, std::string& error) {
    int status = 0;
    std::string pending;
    const bool done = WaitUntil(seconds, [&] {
        pending = RunProgram({"lpstat", "-W", "not-completed", "-o"}, status);
        // A failed lpstat counts as not done and is tried again until the time is up.
        return status == 0 && pending.empty();
    });
    if (!done) {
        error = "the print jobs did not complete: " + pending + Log();
        return false;
    }
    // An aborted job also leaves the list, so an empty list does not prove success. The whole log
    // is searched, so an earlier failure fails later waits too.
    const std::string log = Log();
    if (log.find("Job stopped") != std::string::npos || log.find("aborted") != std::string::npos) {
        error = "a print job failed: " + log;
        return false;
    }
    return true;
}

std::string PrivateCups::Log() const {
    return ReadText(folder_ + "/log/error_log") + ReadText(folder_ + "/log/cupsd_output");
}
