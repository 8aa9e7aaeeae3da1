// SPDX-License-Identifier: GPL-3.0-or-later
// The profile calls over IniFile. The file is read afresh on every call (the
// program expects a change made by hand or by another call to show at once)
// and replaced whole by a new file of a unique name in the same folder,
// flushed to disk and renamed over it, so a crash leaves the old file or the
// new one. Both go through the file calls of files.h.
#include "platform/profile.h"

#include "platform/files.h"
#include "platform/posix/ini_file.h"
#include "platform/posix/system_profile_gate.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace {

constexpr const char* SystemProfile = "WIN.INI";

// The error of the last call that could not read its profile file.
thread_local int readError = 0;

SystemProfileGate systemProfileGate = nullptr;

void PassSystemProfileGate() {
    if (systemProfileGate != nullptr)
        systemProfileGate();
}

} // namespace

// A name without a folder lives in the windows folder.
std::string PrivateProfilePath(const char* fileName) {
    if (std::strchr(fileName, '/'))
        return fileName;
    std::string path = WindowsFolderPath();
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + fileName;
}

int ProfileReadError() {
    return readError;
}

namespace {

// A file of files.h, closed when it goes out of scope.
class OpenFileHandle {
public:
    explicit OpenFileHandle(HFILE file) : file_(file) {}
    ~OpenFileHandle() { Close(); }
    OpenFileHandle(const OpenFileHandle&) = delete;
    OpenFileHandle& operator=(const OpenFileHandle&) = delete;
    HFILE get() const { return file_; }
    bool Close() {
        const HFILE file = file_;
        file_ = HFILE_ERROR;
        return file == HFILE_ERROR || _lclose(file) != HFILE_ERROR;
    }

private:
    HFILE file_;
};

// The file's bytes (none for a missing file), or nothing when it exists but
// cannot be read: a write must then leave it alone rather than replace it.
// Read through the file calls, so it never blocks on a FIFO and a test can
// fail any step.
std::optional<std::string> ReadText(const std::string& path) {
    readError = 0;
    OpenFileHandle file(_lopen(path.c_str(), OF_READ));
    if (file.get() == HFILE_ERROR) {
        if (FileError() == ENOENT)
            return std::string();
        readError = FileError();
        return std::nullopt;
    }
    std::string text;
    char block[8192];
    for (;;) {
        const long got = _lread(file.get(), block, sizeof block);
        if (got == HFILE_ERROR) {
            readError = FileError();
            return std::nullopt;
        }
        if (got == 0)
            return text;
        text.append(block, static_cast<size_t>(got));
    }
}

// The file a settings path names, links followed: the new text replaces the
// file a link points to, not the link.
std::string ReplacedPath(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return path;
    std::string resolved = real;
    std::free(real);
    return resolved;
}

void Remove(const std::string& path) {
    OFSTRUCT status{};
    OpenFile(path.c_str(), &status, OF_DELETE);
}

bool ReplaceText(const std::string& settingsPath, const std::string& text) {
    const std::string path = ReplacedPath(settingsPath);
    std::string temporary;
    OpenFileHandle file(CreateUniqueFile((path + ".tmp").c_str(), temporary));
    if (file.get() == HFILE_ERROR)
        return false;
    // As private as the file it replaces; a new file keeps the usual rights.
    CopyFileAccess(path.c_str(), file.get());
    const bool written =
        _lwrite(file.get(), text.data(), static_cast<long>(text.size())) == static_cast<long>(text.size()) &&
        _lflush(file.get());
    // Renamed while it is open, and so in use to a clean-up by another copy;
    // once flushed, a failed close loses nothing.
    if (!written || !RenameFile(temporary.c_str(), path.c_str())) {
        file.Close();
        Remove(temporary);
        return false;
    }
    file.Close();
    FlushFolder(path.c_str());
    return true;
}

// Copies text cut to size - 1 bytes and terminated; returns the count copied.
int CopyCut(const std::string& text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return 0;
    const size_t length = text.size() < static_cast<size_t>(size - 1) ? text.size() : static_cast<size_t>(size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

// Each name ended by a zero byte, then one more, with as many whole names as
// fit; returns the count copied without the final zero.
int CopyNames(const std::vector<std::string>& names, char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return 0;
    size_t at = 0;
    const size_t room = static_cast<size_t>(size) - 1; // the final zero
    for (const auto& name : names) {
        if (at + name.size() + 1 > room)
            break;
        std::memcpy(buffer + at, name.data(), name.size());
        at += name.size();
        buffer[at++] = '\0';
    }
    buffer[at] = '\0';
    if (at == 0 && size > 1)
        buffer[1] = '\0';
    return static_cast<int>(at);
}

// The texts of the files written during a batch, by path: read once, changed
// in memory, and written at its end, each file once and only when it changed.
struct HeldFile {
    std::string read;
    std::string text;
};
struct ProfileBatch {
    int depth = 0;
    std::map<std::string, HeldFile> files;
};
ProfileBatch batch;

// The file's text as a profile call sees it: the held text in a batch, else
// the file's (none when it exists but cannot be read).
std::optional<std::string> CurrentText(const std::string& path) {
    const auto held = batch.files.find(path);
    if (held != batch.files.end())
        return held->second.text;
    return ReadText(path);
}

IniFile Load(const std::string& path) {
    return IniFile::Parse(CurrentText(path).value_or(""));
}

// Puts the new text in place: held until the batch ends, else written now,
// and not at all when nothing changed.
bool Store(const std::string& path, const std::string& read, const std::string& text) {
    if (batch.depth > 0) {
        auto held = batch.files.try_emplace(path, HeldFile{read, text}).first;
        held->second.text = text;
        return true;
    }
    return text == read || ReplaceText(path, text);
}

} // namespace

int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size,
                            const char* fileName) {
    const IniFile file = Load(PrivateProfilePath(fileName));
    if (section == nullptr)
        return CopyNames(file.SectionNames(), buffer, size);
    if (key == nullptr)
        return CopyNames(file.KeyNames(section), buffer, size);
    const auto value = file.Value(section, key);
    return CopyCut(value ? *value : std::string(defaultValue ? defaultValue : ""), buffer, size);
}

UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName) {
    const auto value = Load(PrivateProfilePath(fileName)).Value(section, key);
    if (!value || value->empty())
        return static_cast<UINT>(defaultValue);
    const char* first = value->data();
    const char* last = first + value->size();
    const bool negative = first < last && *first == '-';
    if (first < last && (*first == '-' || *first == '+'))
        ++first;
    // A value that is there but holds no number reads as 0, as the program's
    // callers expect (EnvelopeOrient=abc opens in portrait); one sign at most.
    if (first == last || *first < '0' || *first > '9')
        return 0;
    long long number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    if (end == first || error == std::errc::invalid_argument)
        return 0;
    if (error == std::errc::result_out_of_range)
        number = 0xFFFFFFFFLL;
    return static_cast<UINT>(negative ? -number : number);
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName) {
    if (section == nullptr || fileName == nullptr)
        return FALSE;
    const std::string path = PrivateProfilePath(fileName);
    const auto text = CurrentText(path);
    if (!text)
        return FALSE;
    IniFile file = IniFile::Parse(*text);
    if (key == nullptr) {
        if (!file.RemoveSection(section))
            return TRUE;
    } else if (value == nullptr) {
        if (!file.RemoveKey(section, key))
            return TRUE;
    } else {
        file.SetValue(section, key, value);
    }
    const auto held = batch.files.find(path);
    return Store(path, held != batch.files.end() ? held->second.read : *text, file.Text()) ? TRUE : FALSE;
}

void BeginProfileBatch() {
    ++batch.depth;
}

BOOL EndProfileBatch() {
    if (batch.depth == 0 || --batch.depth > 0)
        return TRUE;
    bool written = true;
    for (const auto& [path, held] : batch.files)
        written = (held.text == held.read || ReplaceText(path, held.text)) && written;
    batch.files.clear();
    return written ? TRUE : FALSE;
}

void SetSystemProfileGate(SystemProfileGate gate) {
    systemProfileGate = gate;
}

int GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size) {
    PassSystemProfileGate();
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, SystemProfile);
}

BOOL WriteProfileString(const char* section, const char* key, const char* value) {
    PassSystemProfileGate();
    return WritePrivateProfileString(section, key, value, SystemProfile);
}
