// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/files/files_folder.h"

#include "platform/seams.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

void FilesFolderTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-files-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in the buffer it is given, so the pattern must
    // be a string that can be changed.
    char* made = mkdtemp(pattern.data());
    ASSERT_NE(made, nullptr);
    folder_ = made;
    // Saved before it is overwritten. The flag tells a variable that was unset from one that was
    // set but empty.
    if (const char* saved = std::getenv("VANTREL_WINDIR")) {
        hadWindowsFolder_ = true;
        savedWindowsFolder_ = saved;
    }
    setenv("VANTREL_WINDIR", folder_.c_str(), 1);
    ClearFileFaults();
}

void FilesFolderTest::TearDown() {
    ClearFileFaults();
    if (hadWindowsFolder_)
        setenv("VANTREL_WINDIR", savedWindowsFolder_.c_str(), 1);
    else
        unsetenv("VANTREL_WINDIR");
    // With an error code remove_all does not throw, so a failed clean-up does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

// Streams are used instead of the file calls under test, so the fixture's own reading and writing
// is neither counted nor failed by a fault. A missing file reads as empty.
std::string FilesFolderTest::ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void FilesFolderTest::WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool FilesFolderTest::FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

std::vector<std::string> FilesFolderTest::FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
