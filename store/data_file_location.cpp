#include "store/data_file_location.h"

#include "app/app_state.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "store/settings.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace {
constexpr int PathSize = 144;
constexpr const char* DefaultFileValue = "~"; // of both keys
} // namespace

void ResolveDataFilePath(const char* value, const char* windowsFolder, const char* defaultName, char* path, int size) {
    std::string resolved = value;
    if (value[0] == '~') {
        resolved = windowsFolder;
        if (resolved.empty() || resolved.back() != '/')
            resolved += '/';
        resolved += defaultName;
    }
    const size_t length = resolved.size() < static_cast<size_t>(size - 1) ? resolved.size() : size - 1;
    std::memcpy(path, resolved.data(), length);
    path[length] = '\0';
}

void LocateDataFile(char* path, const char* key) {
    char value[PathSize];
    GetPrivateProfileString(SettingsSection, key, DefaultFileValue, value, sizeof value, App.SettingsFileName);
    char windowsFolder[PathSize] = "";
    if (value[0] == '~')
        GetWindowsDirectory(windowsFolder, sizeof windowsFolder);
    char resolved[PathSize];
    ResolveDataFilePath(value, windowsFolder, path, resolved, sizeof resolved);

    // Only a missing file is created: _lcreat truncates, and a file that exists
    // but failed to open (an interrupted call, an I/O error) keeps its records;
    // the first record operation then reports it.
    HFILE file = _lopen(resolved, OF_READ);
    if (file == HFILE_ERROR && FileError() == ENOENT)
        file = _lcreat(resolved, 0);
    if (file != HFILE_ERROR)
        _lclose(file);

    WritePrivateProfileString(SettingsSection, key, resolved, App.SettingsFileName);
    std::memcpy(path, resolved, sizeof resolved);
}
