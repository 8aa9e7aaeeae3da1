// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/data_file_location.h"

#include "platform/files.h"
#include "platform/profile.h"
#include "store/settings.h"
#include "store/store_state.h"

#include <cerrno>
#include <filesystem>

namespace {

constexpr const char* DefaultFileValue = "~"; // of both keys

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool FolderIsThere(const std::string& path) {
    const HFILE file = _lopen(path.c_str(), OF_READ);
    if (file != HFILE_ERROR) {
        _lclose(file);
        return false;
    }
    return FileError() == EISDIR;
}

bool FileIsThere(const std::string& path) {
    const HFILE file = _lopen(path.c_str(), OF_READ);
    if (file == HFILE_ERROR)
        return false;
    _lclose(file);
    return true;
}

// A full path an earlier version wrote into a windows folder that has since
// moved: its folder is gone, and the present windows folder has the file.
std::string MovedHere(const std::string& path, const std::string& windowsFolder) {
    const std::filesystem::path file(path);
    if (!file.has_filename() || FolderIsThere(file.parent_path().string()))
        return path;
    const std::string here = InFolder(windowsFolder, file.filename().string());
    return FileIsThere(here) ? here : path;
}

} // namespace

std::string ResolveDataFilePath(const std::string& value, const std::string& windowsFolder, const char* defaultName) {
    if (value.empty() || value[0] == '/')
        return value;
    if (value[0] == '~')
        return InFolder(windowsFolder, defaultName);
    return std::filesystem::path(InFolder(windowsFolder, value)).lexically_normal().string();
}

std::string StoredDataFileValue(const std::string& path, const std::string& windowsFolder, const char* defaultName) {
    const std::filesystem::path file = std::filesystem::path(path).lexically_normal();
    const std::filesystem::path inside =
        file.lexically_relative(std::filesystem::path(windowsFolder).lexically_normal());
    if (inside.empty() || inside == "." || *inside.begin() == "..")
        return path;
    if (inside == defaultName)
        return DefaultFileValue;
    // A name of its own that begins with "~" would read back as the default file.
    const std::string name = inside.string();
    return name[0] == '~' ? "./" + name : name;
}

std::string DataFilePathOf(const char* key, const char* defaultName) {
    const std::string value = ReadWholeSetting(key, DefaultFileValue);
    if (value.empty())
        return value;
    const std::string windowsFolder = WindowsFolderPath();
    if (value[0] == '/')
        return MovedHere(value, windowsFolder);
    return ResolveDataFilePath(value, windowsFolder, defaultName);
}

void LocateDataFile(std::string& path, const char* key) {
    const std::string resolved = DataFilePathOf(key, path.c_str());

    // Only a missing file is created: _lcreat truncates, and a file that exists
    // but failed to open (an interrupted call, an I/O error) keeps its records;
    // the first record operation then reports it.
    HFILE file = _lopen(resolved.c_str(), OF_READ);
    if (file == HFILE_ERROR && FileError() == ENOENT)
        file = _lcreat(resolved.c_str(), 0);
    if (file != HFILE_ERROR)
        _lclose(file);

    const std::string stored = StoredDataFileValue(resolved, WindowsFolderPath(), path.c_str());
    WritePrivateProfileString(SettingsSection, key, stored.c_str(), Store.SettingsFileName);
    path = resolved;
}

void LocateDataFiles() {
    BeginProfileBatch();
    Store.CompanyFilePath = "company.db";
    LocateDataFile(Store.CompanyFilePath, "CompanyFile");
    Store.OrderFilePath = "order.db";
    LocateDataFile(Store.OrderFilePath, "OrderFile");
    EndProfileBatch();
}
