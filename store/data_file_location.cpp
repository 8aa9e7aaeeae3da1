// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/data_file_location.h"

#include "app/app_state.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "store/settings.h"

#include <cerrno>

namespace {
constexpr const char* DefaultFileValue = "~"; // of both keys
} // namespace

std::string ResolveDataFilePath(const std::string& value, const std::string& windowsFolder, const char* defaultName) {
    if (value.empty() || value[0] != '~')
        return value;
    std::string resolved = windowsFolder;
    if (resolved.empty() || resolved.back() != '/')
        resolved += '/';
    return resolved + defaultName;
}

std::string DataFilePathOf(const char* key, const char* defaultName) {
    const std::string value = ReadWholeSetting(key, DefaultFileValue);
    return ResolveDataFilePath(value, value.starts_with('~') ? WindowsFolderPath() : std::string(), defaultName);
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

    WritePrivateProfileString(SettingsSection, key, resolved.c_str(), App.SettingsFileName);
    path = resolved;
}
