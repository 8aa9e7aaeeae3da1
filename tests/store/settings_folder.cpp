// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/store/settings_folder.h"

#include "app/app_state.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

// Gives each test an empty folder of its own and removes it afterwards; VANTREL_WINDIR is set
// before ResetApplicationState, so the reset already runs with the new folder.
void SettingsFolderTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-settings-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable buffer.
    char* made = mkdtemp(pattern.data());
    ASSERT_NE(made, nullptr);
    folder_ = made;
    setenv("VANTREL_WINDIR", folder_.c_str(), 1);
    ResetApplicationState();
}

void SettingsFolderTest::TearDown() {
    unsetenv("VANTREL_WINDIR");
    // With an error code, remove_all reports a failure here instead of throwing.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string SettingsFolderTest::ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, just like an empty file.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SettingsFolderTest::WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool SettingsFolderTest::FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}
