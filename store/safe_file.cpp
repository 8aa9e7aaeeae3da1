// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/safe_file.h"

#include "store/data_file_lock.h"
#include "store/leftovers.h"

#include <cerrno>

namespace {

// Writes new content to a temporary file and puts it in place of the target by a rename. The
// constructor resolves the path, creates the temporary file and copies the old file's access;
// Write, Prepare and Replace must then follow in that order, as Prepare closes the handle Write
// needs. The first error stays in error_ and makes each later step return false. The destructor
// deletes the temporary file unless Replace set committed_.
std::string ResolvedPath(const std::string& path) {
    std::string resolved(path.size() + 4096, '\0');
    resolved.resize(ResolveFilePath(path.c_str(), resolved.data(), static_cast<UINT>(resolved.size())));
    return resolved;
}

// EIO stands in when no code was left: an error_ of 0 would make Failed() report success.
int LastError() {
    return FileError() != 0 ? FileError() : EIO;
}

} // namespace

SafeFileWriter::SafeFileWriter(const std::string& path)
    : replaced_(ResolvedPath(path)), file_(CreateUniqueFile(TemporaryPrefixOf(replaced_).c_str(), temporary_)) {
    created_ = file_.IsOpen();
    if (!created_) {
        error_ = LastError();
        return;
    }
    // A file replaced keeps its access rights; a new one gets the usual ones.
    // Where they cannot be set, the temporary file stays private to the user.
    CopyFileAccess(replaced_.c_str(), file_.get());
}

SafeFileWriter::~SafeFileWriter() {
    file_.Close();
    if (created_ && !committed_) {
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
        // A write of 0 bytes counts as failure too; otherwise the loop would never end.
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
    if (!_lflush(file_.get()))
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
    // A data file replaced stays locked: the new file was locked as it was made.
    DataFileReplaced(replaced_, file_.get());
    RemoveLeftoversBeside(replaced_);
    return true;
}
