// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/printing/print_file.h"

#include "platform/gdi.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

PrintFileFailure& LastFailure() {
    static PrintFileFailure failure;
    return failure;
}

std::string ResolvedPath(const std::string& path) {
    std::string resolved(path.size() + 4096, '\0');
    resolved.resize(ResolveFilePath(path.c_str(), resolved.data(), static_cast<UINT>(resolved.size())));
    return resolved;
}

enum class Place { File, Stream, None };

// What the path names: a file or nothing yet (written beside and renamed), a
// FIFO or character device (a pipe, /dev/null: written into as it is, there
// being no file to keep whole), or a place no job goes (a folder, a socket,
// a disk), with its error.
Place PlaceOf(const std::string& path, int& error) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode))
        return Place::File;
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
        return Place::Stream;
    error = S_ISDIR(info.st_mode) ? EISDIR : ERROR_NOT_REGULAR_FILE;
    return Place::None;
}

// Opens a FIFO or device for writing without waiting: a FIFO that no one
// reads fails at once rather than holding the job. The system's word for
// that (ENXIO, "No such device or address") says nothing of a pipe.
HFILE OpenStream(const std::string& path, int& error) {
    const int file = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        error = errno;
        struct stat info {};
        if (error == ENXIO && stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode))
            error = ERROR_PIPE_NOT_READ;
        return HFILE_ERROR;
    }
    fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    return file;
}

} // namespace

PrintFile::PrintFile(const std::string& path) : path_(path), replaced_(ResolvedPath(path)) {
    ClearFileError(); // a reason given is this file's
    const Place place = PlaceOf(replaced_, error_);
    if (place == Place::None)
        return;
    if (place == Place::Stream) {
        stream_ = true;
        file_ = OpenStream(replaced_, error_);
        if (file_ != HFILE_ERROR)
            open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        return;
    }
    file_ = CreateUniqueFile((replaced_ + "~").c_str(), temporary_);
    if (file_ == HFILE_ERROR) {
        Fail();
        return;
    }
    // A file replaced keeps its access rights; a new one gets the usual ones.
    CopyFileAccess(replaced_.c_str(), file_);
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

PrintFile::~PrintFile() {
    if (file_ != HFILE_ERROR)
        _lclose(file_);
    if (!committed_ && !temporary_.empty()) {
        OFSTRUCT status{};
        OpenFile(temporary_.c_str(), &status, OF_DELETE);
    }
}

bool PrintFile::Fail() {
    error_ = FileError() != 0 ? FileError() : EIO;
    return false;
}

qint64 PrintFile::writeData(const char* data, qint64 size) {
    if (Failed())
        return -1;
    for (qint64 done = 0; done < size;) {
        const long put = _lwrite(file_, data + done, static_cast<long>(size - done));
        if (put <= 0) {
            Fail();
            return -1;
        }
        done += put;
    }
    return size;
}

bool PrintFile::Commit() {
    if (Failed())
        return false;
    close();
    // A pipe or a device has nothing to flush to a disk, nor to rename.
    const bool flushed = stream_ || _lflush(file_) != FALSE;
    if (!flushed)
        Fail();
    const HFILE file = file_;
    file_ = HFILE_ERROR;
    if (_lclose(file) == HFILE_ERROR && flushed)
        Fail();
    if (Failed())
        return false;
    if (stream_)
        return committed_ = true;
    if (!RenameFile(temporary_.c_str(), replaced_.c_str()))
        return Fail();
    committed_ = true;
    FlushFolder(replaced_.c_str());
    return true;
}

void SetPrintFileFailure(const std::string& file, int error) {
    LastFailure() = {file, error};
}

PrintFileFailure LastPrintFileFailure() {
    return LastFailure();
}
