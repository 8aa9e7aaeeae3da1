// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/private_home.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Moves the test process into a fresh folder tree and points its environment there. The
// constructor makes all folders before it touches any variable, so a failure leaves the
// environment as it was. It then unsets the user's variables and sets the private ones. The root
// is kept in the object, for Made and the destructor, and in a function's static, from which
// PrivateHomeRoot answers without the object.
extern char** environ;

namespace {

std::string& RootOfThisProcess() {
    // Built at the first call, so it can be used whatever the order in which other statics are
    // initialized.
    static std::string root;
    return root;
}

bool StartsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}

bool SteersTheTestRun(const std::string& name) {
    return StartsWith(name, "VANTREL_TEST_") || name == "VANTREL_KEEP_CUPS" || name == "VANTREL_SCREENSHOT";
}

// A variable of the user's that the program, Qt, CUPS, libpaper or the C
// library would read.
bool UsersOwn(const std::string& name) {
    // Decided before the other rules: VANTREL_DEMO_FOLDER is the user's and goes,
    // VANTREL_TEST_USER_HOME steers the run and stays.
    if (StartsWith(name, "VANTREL_"))
        return !SteersTheTestRun(name);
    if (StartsWith(name, "XDG_") || StartsWith(name, "QT_") || StartsWith(name, "LC_"))
        return true;
    static const char* const others[] = {"DISPLAY", "WAYLAND_DISPLAY", "VISUAL",         "EDITOR",    "BROWSER",
                                         "PRINTER", "LPDEST",          "PAPERSIZE",      "PAPERCONF", "CUPS_SERVER",
                                         "LANG",    "LANGUAGE",        "DESKTOP_SESSION"};
    for (const char* other : others) {
        if (name == other)
            return true;
    }
    return false;
}

void UnsetTheUsersVariables() {
    // The names are copied first, since unsetenv changes the very array that the loop walks.
    std::vector<std::string> names;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (equals != nullptr)
            names.emplace_back(*entry, static_cast<std::size_t>(equals - *entry));
    }
    for (const std::string& name : names) {
        if (UsersOwn(name))
            unsetenv(name.c_str());
    }
}

bool MakeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The mode create_directories gives depends on the umask, so it is set outright. Only the last
    // folder of the path gets it, not parents made on the way.
    return !error && chmod(path.c_str(), 0700) == 0;
}

} // namespace

PrivateHome::PrivateHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-home-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place. On failure root_ stays empty and Made()
    // tells so.
    if (mkdtemp(pattern.data()) == nullptr)
        return;
    const std::string root = pattern;
    const struct {
        const char* variable;
        std::string folder;
    } folders[] = {
        {"HOME", root + "/home"},
        {"XDG_CONFIG_HOME", root + "/home/.config"},
        {"XDG_DATA_HOME", root + "/home/.local/share"},
        {"XDG_STATE_HOME", root + "/home/.local/state"},
        {"XDG_CACHE_HOME", root + "/home/.cache"},
        {"XDG_RUNTIME_DIR", root + "/runtime"},
        {"VANTREL_WINDIR", root + "/windows"},
    };
    for (const auto& f : folders) {
        if (!MakeFolder(f.folder)) {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
            return;
        }
    }
    UnsetTheUsersVariables();
    // Must follow the unsetting, which would take the XDG_ variables and VANTREL_WINDIR away
    // again.
    for (const auto& f : folders)
        setenv(f.variable, f.folder.c_str(), 1);
    // The system's own folders, as the XDG rules give them when unset.
    setenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share", 1);
    setenv("XDG_CONFIG_DIRS", "/etc/xdg", 1);
    // LANG decides the whole locale, because the LC_ variables that would override it are gone.
    setenv("LANG", "C.UTF-8", 1);
    // The system's paper of the private home, whatever the machine's
    // /etc/papersize says: the PDF printer's pages are letter in every test
    // that does not choose.
    const std::string paper = root + "/papersize";
    if (std::FILE* file = std::fopen(paper.c_str(), "w")) {
        std::fputs("letter\n", file);
        std::fclose(file);
    }
    setenv("PAPERCONF", paper.c_str(), 1);
    // Set last, so a root that is not empty means that the folders exist and the environment
    // points at them.
    root_ = root;
    RootOfThisProcess() = root;
}

PrivateHome::~PrivateHome() {
    // A home that was not made has nothing to remove, and leaves the root of the process alone.
    if (root_.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
    RootOfThisProcess().clear();
}

const std::string& PrivateHomeRoot() {
    return RootOfThisProcess();
}
