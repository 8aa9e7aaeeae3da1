// SPDX-License-Identifier: GPL-3.0-or-later
// Tests leave the user alone: CTest starts this executable with the
// environment pointing at a user's folders (VANTREL_TEST_USER_HOME), and
// neither the test nor a program it starts may see any of them.
#include "platform/files.h"
#include "tests/support/private_home.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

// The variables PrivateHome points at folders of its own making; one added there is tested only
// once it is named here.
const char* const FolderVariables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                       "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "VANTREL_WINDIR"};
// Samples of each rule by which variables are unset: whole names, and the prefixes LC_, QT_ and
// VANTREL_.
const char* const GoneVariables[] = {"DISPLAY",         "WAYLAND_DISPLAY",    "EDITOR",   "VISUAL",
                                     "PRINTER",         "PAPERSIZE",          "LC_PAPER", "LC_ALL",
                                     "QT_SCALE_FACTOR", "VANTREL_DEMO_FOLDER"};

std::string UserHome() {
    // The VANTREL_TEST_ prefix keeps this variable through the unsetting, so the user's folder is
    // still known to the tests.
    const char* home = std::getenv("VANTREL_TEST_USER_HOME");
    return home != nullptr ? home : "";
}

std::string Value(const char* variable) {
    const char* value = std::getenv(variable);
    // The same mark as ChildSees gives, so that the two answers can be compared directly.
    return value != nullptr ? value : "<unset>";
}

// What /bin/sh, started by this test, sees of the variables.
std::string ChildSees(const char* variable) {
    // For HOME the shell runs printf '%s' "${HOME:-<unset>}", which adds no newline that would
    // spoil the comparison. The ":-" form gives the mark for an empty variable as well as for an
    // unset one.
    const std::string command = std::string("printf '%s' \"${") + variable + ":-<unset>}\"";
    std::FILE* child = popen(command.c_str(), "r");
    if (child == nullptr)
        return "<no child>";
    std::string seen;
    std::array<char, 256> block{};
    // Reads until the shell closes its end, and only then does pclose wait for it.
    for (std::size_t got; (got = std::fread(block.data(), 1, block.size(), child)) > 0;)
        seen.append(block.data(), got);
    pclose(child);
    return seen;
}

TEST(PrivateHome, TheRunStartsWithTheUsersFoldersSet) {
    // The other tests prove something only when the run began with a user's folders to hide.
    ASSERT_FALSE(UserHome().empty()) << "CTest sets VANTREL_TEST_USER_HOME for this test";
}

TEST(PrivateHome, EveryFolderIsAFreshPrivateOneOfThisProcess) {
    const std::string root = PrivateHomeRoot();
    // Stops here, because with an empty root the prefix below would be "/" and any absolute path
    // would pass.
    ASSERT_FALSE(root.empty());
    EXPECT_EQ(root.find(UserHome()), std::string::npos);
    for (const char* variable : FolderVariables) {
        const std::string folder = Value(variable);
        // The slash asks for a folder inside the root, not a neighbour whose name merely begins
        // alike.
        EXPECT_EQ(folder.rfind(root + "/", 0), 0u) << variable << "=" << folder;
        EXPECT_EQ(folder.find(UserHome()), std::string::npos) << variable << "=" << folder;
        struct stat info {};
        // Asserted, since the checks after it read what stat fills in only on success.
        ASSERT_EQ(stat(folder.c_str(), &info), 0) << variable;
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << variable;
        // The mask drops the file type, leaving the permissions that MakeFolder sets with chmod.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << variable;
    }
}

TEST(PrivateHome, NoneOfTheUsersSettingsRemain) {
    for (const char* variable : GoneVariables)
        EXPECT_EQ(Value(variable), "<unset>") << variable;
    // PrivateHome unsets every QT_ variable and sets none, so this value has to be set after the
    // home is made.
    EXPECT_EQ(Value("QT_QPA_PLATFORM"), "offscreen");
    EXPECT_EQ(Value("PAPERCONF"), PrivateHomeRoot() + "/papersize");
}

TEST(PrivateHome, AProgramTheTestStartsSeesThePrivateHomeToo) {
    // Both sides are read afresh, so this shows that the changes reach a child's environment and
    // not just this process.
    for (const char* variable : FolderVariables)
        EXPECT_EQ(ChildSees(variable), Value(variable)) << variable;
    for (const char* variable : GoneVariables)
        EXPECT_EQ(ChildSees(variable), "<unset>") << variable;
}

TEST(PrivateHome, TheWindowsFolderIsThePrivateOne) {
    char folder[4096];
    // The folder given in VANTREL_WINDIR must come back through the call the program itself uses.
    GetWindowsDirectory(folder, sizeof folder);
    EXPECT_EQ(std::string(folder), PrivateHomeRoot() + "/windows");
}

} // namespace
