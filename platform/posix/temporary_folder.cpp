// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary folders of the run, such as the windows folder of a demo.
#include "platform/files.h"
#include "platform/posix/temporary_folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& Made() {
    static std::vector<std::string> folders;
    return folders;
}

void RemoveTree(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace

std::string MakeTemporaryFolder(const char* prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error)
        return {};
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp makes the folder with rights for the user alone.
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    Made().push_back(pattern);
    return pattern;
}

void RemoveTemporaryFolder(const std::string& path) {
    RemoveTree(path);
    std::erase(Made(), path);
}

void RemoveTemporaryFolders() {
    for (const std::string& folder : Made())
        RemoveTree(folder);
    Made().clear();
}

void UseWindowsFolder(const char* path) {
    setenv("VANTREL_WINDIR", path, 1);
}
