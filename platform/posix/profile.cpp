// The profile calls over IniFile. The file is read afresh on every call (the
// program expects a change made by hand or by another call to show at once)
// and replaced whole by a temporary file in the same folder, flushed to disk
// and renamed over it, so a crash leaves the old file or the new one.
#include "platform/profile.h"

#include "platform/files.h"
#include "platform/posix/ini_file.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* SystemProfile = "WIN.INI";

// A name without a folder lives in the windows folder.
std::string ProfilePath(const char* fileName) {
    if (std::strchr(fileName, '/'))
        return fileName;
    std::string path = WindowsFolderPath();
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + fileName;
}

class Descriptor {
public:
    explicit Descriptor(int file) : file_(file) {}
    ~Descriptor() {
        if (file_ >= 0)
            close(file_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return file_; }
    bool Close() {
        const int file = file_;
        file_ = -1;
        return close(file) == 0;
    }

private:
    int file_;
};

// The file's bytes (none for a missing file), or nothing when it exists but
// cannot be read: a write must then leave it alone rather than replace it.
std::optional<std::string> ReadText(const std::string& path) {
    Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
    std::string text;
    char block[8192];
    for (;;) {
        const ssize_t got = read(file.get(), block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return text;
        text.append(block, static_cast<size_t>(got));
    }
}

bool WriteAll(int file, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = write(file, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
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

bool ReplaceText(const std::string& settingsPath, const std::string& text) {
    const std::string path = ReplacedPath(settingsPath);
    static std::atomic<unsigned> serial{0};
    const std::string temporary = path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(serial.fetch_add(1));
    Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.get() < 0)
        return false;
    struct stat old {};
    if (stat(path.c_str(), &old) == 0)
        fchmod(file.get(), old.st_mode & 07777);
    const bool written = WriteAll(file.get(), text) && fsync(file.get()) == 0;
    if (!file.Close() || !written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    Descriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        fsync(folder.get());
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

IniFile Load(const std::string& path) {
    return IniFile::Parse(ReadText(path).value_or(""));
}

} // namespace

int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size,
                            const char* fileName) {
    const IniFile file = Load(ProfilePath(fileName));
    if (section == nullptr)
        return CopyNames(file.SectionNames(), buffer, size);
    if (key == nullptr)
        return CopyNames(file.KeyNames(section), buffer, size);
    const auto value = file.Value(section, key);
    return CopyCut(value ? *value : std::string(defaultValue ? defaultValue : ""), buffer, size);
}

UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName) {
    const auto value = Load(ProfilePath(fileName)).Value(section, key);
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
    const std::string path = ProfilePath(fileName);
    const auto text = ReadText(path);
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
    return ReplaceText(path, file.Text()) ? TRUE : FALSE;
}

int GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size) {
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, SystemProfile);
}

BOOL WriteProfileString(const char* section, const char* key, const char* value) {
    return WritePrivateProfileString(section, key, value, SystemProfile);
}
