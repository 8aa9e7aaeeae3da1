// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/safe_file.h"

#include <cerrno>

namespace {

std::string ResolvedPath(const std::string& path) {
    std::string resolved(path.size() + 4096, '\0');
    resolved.resize(ResolveFilePath(path.c_str(), resolved.data(), static_cast<UINT>(resolved.size())));
    return resolved;
}

int LastError() {
    return FileError() != 0 ? FileError() : EIO;
}

} // namespace

SafeFileWriter::SafeFileWriter(const std::string& path)
    : replaced_(ResolvedPath(path)), file_(CreateUniqueFile((replaced_ + "~").c_str(), temporary_)) {
    created_ = file_.IsOpen();
    if (!created_) {
        error_ = LastError();
        return;
    }
    // A file replaced keeps its access rights; a new one gets the usual ones.
    CopyFileAccess(replaced_.c_str(), file_.get());
}

SafeFileWriter::~SafeFileWriter() {
    if (committed_)
        return;
    file_.Close();
    if (created_) {
        OFSTRUCT status{};
        OpenFile(temporary_.c_str(), &status, OF_DELETE);
    }
}

bool SafeFileWriter::Fail() {
    error_ = LastError();
    return false;
}

bool SafeFileWriter::NarrowAccess(const char* path) {
    if (Failed())
        return false;
    return NarrowFileAccess(path, file_.get()) || Fail();
}

bool SafeFileWriter::Write(const char* bytes, std::size_t count) {
    if (Failed())
        return false;
    while (count > 0) {
        const long put = _lwrite(file_.get(), bytes, static_cast<long>(count));
        if (put <= 0)
            return Fail();
        bytes += put;
        count -= static_cast<std::size_t>(put);
    }
    return true;
}

bool SafeFileWriter::Prepare() {
    if (Failed())
        return false;
    if (!_lflush(file_.get()) || !file_.Close())
        return Fail();
    return true;
}

bool SafeFileWriter::Replace() {
    if (Failed())
        return false;
    if (!RenameFile(temporary_.c_str(), replaced_.c_str()))
        return Fail();
    committed_ = true;
    FlushFolder(replaced_.c_str());
    return true;
}
