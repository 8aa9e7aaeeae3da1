// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Place { File, Stream, None };

OutputGuard guard = nullptr;
OutputSources sources = nullptr;

std::string ResolvedPath(const std::string& path) {
    std::string resolved(path.size() + 4096, '\0');
    resolved.resize(ResolveFilePath(path.c_str(), resolved.data(), static_cast<UINT>(resolved.size())));
    return resolved;
}

// Whether the regular file at `path` is one the guard keeps.
bool Guarded(const std::string& path) {
    return guard != nullptr && guard(ResolvedPath(path));
}

// What the path names, links followed: a file or nothing yet, a pipe or
// device, or a place no file goes (with its error). A path that cannot be
// looked at is taken for a file, whose temporary then fails with the reason.
Place PlaceOf(const std::string& path, int& error) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return Place::File;
    if (S_ISREG(info.st_mode)) {
        if (!Guarded(path))
            return Place::File;
        error = ERROR_PROGRAM_FILE;
        return Place::None;
    }
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
        return Place::Stream;
    error = S_ISDIR(info.st_mode) ? EISDIR : ERROR_NOT_REGULAR_FILE;
    return Place::None;
}

// Opens a pipe or device for writing without waiting: a FIFO that no one
// reads fails at once rather than holding the program. The system's word for
// that (ENXIO, "No such device or address") says nothing of a pipe. The path
// is opened as given, for /dev/fd/63 names no file once resolved.
HFILE OpenStream(const std::string& path, int& error) {
    const int file = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        error = errno;
        struct stat info {};
        if (error == ENXIO && stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode))
            error = ERROR_PIPE_NOT_READ;
        return HFILE_ERROR;
    }
    // Once open, a write waits for a slow reader as any pipe's does.
    fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    return file;
}

} // namespace

void GuardOutputFiles(OutputGuard given) {
    guard = given;
}

void NarrowOutputFilesTo(OutputSources given) {
    sources = given;
}

OutputFile::OutputFile(const std::string& path) : replaced_(path) {
    ClearFileError(); // a reason given is this file's
    const Place place = PlaceOf(path, error_);
    if (place == Place::None)
        return;
    if (place == Place::Stream) {
        stream_ = true;
        file_ = OpenStream(path, error_);
        return;
    }
    replaced_ = ResolvedPath(path);
    file_ = CreateUniqueFile(TemporaryPrefixOf(replaced_).c_str(), temporary_);
    if (file_ == HFILE_ERROR) {
        Fail();
        return;
    }
    // A file replaced keeps its access rights; a new one gets the usual ones.
    // Where they cannot be set, the temporary file stays private to the user.
    CopyFileAccess(replaced_.c_str(), file_);
    if (sources != nullptr)
        for (const std::string& source : sources())
            if (!source.empty() && !NarrowAccess(source.c_str()))
                return;
}

OutputFile::~OutputFile() {
    if (file_ != HFILE_ERROR)
        _lclose(file_);
    if (!committed_ && !temporary_.empty()) {
        OFSTRUCT status{};
        OpenFile(temporary_.c_str(), &status, OF_DELETE);
    }
}

bool OutputFile::Fail() {
    if (error_ == 0)
        error_ = FileError() != 0 ? FileError() : EIO;
    return false;
}

bool OutputFile::NarrowAccess(const char* from) {
    if (Failed())
        return false;
    return stream_ || NarrowFileAccess(from, file_) || Fail();
}

bool OutputFile::Write(const void* bytes, std::size_t count) {
    if (Failed())
        return false;
    const auto* at = static_cast<const char*>(bytes);
    while (count > 0) {
        const long put = _lwrite(file_, at, static_cast<long>(count));
        if (put <= 0)
            return Fail();
        at += put;
        count -= static_cast<std::size_t>(put);
    }
    return true;
}

bool OutputFile::Commit() {
    if (Failed())
        return false;
    // A pipe or a device has nothing to flush to a disk, nor to rename.
    if (!stream_ && !_lflush(file_))
        Fail();
    const HFILE file = file_;
    file_ = HFILE_ERROR;
    if (_lclose(file) == HFILE_ERROR)
        Fail();
    if (Failed())
        return false;
    if (!stream_) {
        if (!RenameFile(temporary_.c_str(), replaced_.c_str()))
            return Fail();
        FlushFolder(replaced_.c_str());
    }
    committed_ = true;
    return true;
}
