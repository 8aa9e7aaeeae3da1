// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_file.h"

#include "store/change_step.h"
#include "store/data_file_lock.h"
#include "store/records.h"
#include "store/store_messages.h"
#include "store/store_state.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <vector>

namespace {

// Blocks large enough that the reads cost little beside the copying, small
// enough to stay in the processor's cache while their records are looked at.
constexpr std::size_t BlockBytes = 128 << 10;

} // namespace

std::size_t RecordsPerBlock(std::size_t recordSize) {
    return std::max<std::size_t>(1, BlockBytes / recordSize);
}

std::int64_t WholeRecords(std::int64_t length, std::size_t recordSize) {
    return length / static_cast<std::int64_t>(recordSize);
}

bool HasPartialTail(std::int64_t length, std::size_t recordSize) {
    return length % static_cast<std::int64_t>(recordSize) != 0;
}

bool WriteAll(HFILE file, const char* bytes, std::size_t count) {
    return _lwrite(file, bytes, static_cast<long>(count)) == static_cast<long>(count);
}

// A file whose length is not a whole number of records may be no data file
// at all (any file can be named in the settings). Before its first change in
// the run the user is asked: Yes keeps a copy of the whole file beside it and
// goes on; No opens the files for viewing only, and nothing is changed.
bool MayChangeFile(const DataFile& file, std::int64_t length) {
    static std::set<std::string> agreed;
    if (!HasPartialTail(length, file.recordSize) || agreed.count(file.path) != 0)
        return true;
    if (!AskStoreQuestion(PartialTailQuestion(file))) {
        StartViewingOnly(PartialTailViewingReason(file).c_str());
        return false;
    }
    if (!CopyWholeFile(file.path, BackupPathOf(file).c_str())) {
        ShowStoreFailure(BackupFailureText(file));
        return false;
    }
    agreed.insert(file.path);
    return true;
}

DataFile CompanyDataFile() {
    return {Store.CompanyFilePath.c_str(), CompanyRecordSize, "Company"};
}

DataFile OrderDataFile() {
    return {Store.OrderFilePath.c_str(), OrderRecordSize, "Order"};
}

bool FileHandle::Close() {
    if (file_ == HFILE_ERROR)
        return true;
    const HFILE file = file_;
    file_ = HFILE_ERROR;
    return _lclose(file) != HFILE_ERROR;
}

RecordScan::RecordScan(const DataFile& file) : recordSize_(file.recordSize), file_(_lopen(file.path, OF_READ)) {
    if (!file_.IsOpen())
        return;
    length_ = FileLength(file_.get());
    recordsLeft_ = length_ < 0 ? 0 : WholeRecords(length_, recordSize_);
}

const char* RecordScan::Next() {
    if (next_ == inBlock_) {
        if (failed_ || recordsLeft_ == 0)
            return nullptr;
        const std::size_t records = static_cast<std::size_t>(
            std::min<std::int64_t>(recordsLeft_, static_cast<std::int64_t>(RecordsPerBlock(recordSize_))));
        block_.resize(records * recordSize_);
        const long got = _lread(file_.get(), block_.data(), static_cast<long>(block_.size()));
        if (got == HFILE_ERROR) {
            failed_ = true;
            return nullptr;
        }
        // A file that shrank meanwhile ends at its last whole record.
        inBlock_ = static_cast<std::size_t>(got) / recordSize_;
        recordsLeft_ = inBlock_ < records ? 0 : recordsLeft_ - static_cast<std::int64_t>(records);
        next_ = 0;
        if (inBlock_ == 0)
            return nullptr;
    }
    ++position_;
    return block_.data() + recordSize_ * next_++;
}

std::int32_t CountRecords(const DataFile& file) {
    FileHandle handle(_lopen(file.path, OF_READ));
    const std::int64_t length = handle.IsOpen() ? FileLength(handle.get()) : -1;
    if (length < 0) {
        ShowStoreFailure(OpenFailureText(FilePurpose::Sizing, file));
        return -1;
    }
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(WholeRecords(length, file.recordSize), std::numeric_limits<std::int32_t>::max()));
}

bool ReadRecord(const DataFile& file, std::int32_t position, void* bytes) {
    FileHandle handle(_lopen(file.path, OF_READ));
    if (!handle.IsOpen()) {
        ShowStoreFailure(OpenFailureText(FilePurpose::Reading, file));
        return false;
    }
    const std::int64_t offset = static_cast<std::int64_t>(position) * static_cast<std::int64_t>(file.recordSize);
    // A read past the end leaves the rest of the caller's record as it was.
    if (position < 0 || _llseek(handle.get(), offset, FILE_BEGIN) != offset ||
        _lread(handle.get(), bytes, static_cast<long>(file.recordSize)) == HFILE_ERROR) {
        ShowStoreFailure(ReadFailureText(file));
        return false;
    }
    return true;
}

namespace {

// What a write at a position must undo when it fails: an append is cut back
// to the file's old length; a record written over in place gets its old bytes
// back.
struct Undo {
    std::int64_t length;
    std::int64_t offset;
    std::vector<char> oldBytes; // empty for an append
};

bool PutBack(HFILE file, const Undo& undo) {
    if (undo.oldBytes.empty())
        return SetFileLength(file, undo.length) != FALSE;
    return _llseek(file, undo.offset, FILE_BEGIN) == undo.offset &&
           WriteAll(file, undo.oldBytes.data(), undo.oldBytes.size()) && _lflush(file);
}

// Whether a write or a deletion at the position finds what it expects there:
// the bytes read from it (`stored`, read from the file now), or for a new
// record (asRead null) the file's end. When not, the user is told.
StoreResult CheckAsRead(const DataFile& file, std::int64_t length, std::int32_t position, const void* asRead,
                        const std::vector<char>& stored, const char* deed) {
    const std::int64_t count = WholeRecords(length, file.recordSize);
    const bool same = asRead == nullptr ? position == count
                                        : position < count && stored.size() == file.recordSize &&
                                              std::memcmp(stored.data(), asRead, file.recordSize) == 0;
    if (same)
        return StoreResult::Done;
    ShowStoreMessage(ChangedElsewhereText(file, deed));
    return StoreResult::Changed;
}

// Reads the record at the offset when the file holds one there.
bool ReadStored(HFILE file, std::int64_t length, std::int64_t offset, std::size_t size, std::vector<char>& stored) {
    if (offset + static_cast<std::int64_t>(size) > length)
        return true;
    stored.resize(size);
    return _llseek(file, offset, FILE_BEGIN) == offset &&
           _lread(file, stored.data(), static_cast<long>(size)) == static_cast<long>(size);
}

// Writes the record at the position; with `check`, only where the record read
// from it (or, for a new one, the end of the file) still is.
StoreResult WriteAt(const DataFile& file, std::int32_t position, const void* bytes, bool check, const void* asRead) {
    // A change of this run left unfinished is finished (or taken back) first.
    if (!SettleUnfinishedChanges("Nothing was written; the lists now show the files as they are."))
        return StoreResult::Changed;
    FileHandle handle(_lopen(file.path, OF_READWRITE));
    if (!handle.IsOpen()) {
        ShowStoreFailure(OpenFailureText(FilePurpose::Writing, file));
        return StoreResult::Failed;
    }
    const std::int64_t length = FileLength(handle.get());
    const std::int64_t offset = static_cast<std::int64_t>(position) * static_cast<std::int64_t>(file.recordSize);
    if (length < 0 || position < 0) {
        ShowStoreFailure(WriteFailureText(file));
        return StoreResult::Failed;
    }
    // The bytes there now serve both the check and the undo of a failed write.
    Undo undo{length, offset, {}};
    if (!ReadStored(handle.get(), length, offset, file.recordSize, undo.oldBytes)) {
        ShowStoreFailure(WriteFailureText(file));
        return StoreResult::Failed;
    }
    if (check) {
        if (const StoreResult found = CheckAsRead(file, length, position, asRead, undo.oldBytes, "written");
            found != StoreResult::Done)
            return found;
    }
    if (!MayChangeFile(file, length))
        return StoreResult::Failed;
    // The record is on the disk once the flush has succeeded; a failure to
    // close after that loses nothing. A write that failed outright changed
    // nothing; one that wrote part, or whose flush failed, is undone.
    long put = HFILE_ERROR;
    const bool written = _llseek(handle.get(), offset, FILE_BEGIN) == offset &&
                         (put = _lwrite(handle.get(), bytes, static_cast<long>(file.recordSize))) ==
                             static_cast<long>(file.recordSize) &&
                         _lflush(handle.get());
    if (!written) {
        const bool undone = put == HFILE_ERROR || put == 0 || PutBack(handle.get(), undo);
        handle.Close();
        ShowStoreFailure(undone ? WriteFailureText(file) : UndoneWriteFailureText(file, undo.oldBytes.empty()));
        return StoreResult::Failed;
    }
    handle.Close();
    return StoreResult::Done;
}

} // namespace

bool WriteRecord(const DataFile& file, std::int32_t position, const void* bytes) {
    return WriteAt(file, position, bytes, false, nullptr) == StoreResult::Done;
}

StoreResult WriteRecordIfUnchanged(const DataFile& file, std::int32_t position, const void* bytes, const void* asRead) {
    return WriteAt(file, position, bytes, true, asRead);
}

StoreResult RecordUnchanged(const DataFile& file, std::int32_t position, const void* asRead, const char* deed) {
    FileHandle handle(_lopen(file.path, OF_READ));
    const std::int64_t length = handle.IsOpen() ? FileLength(handle.get()) : -1;
    if (length < 0) {
        ShowStoreFailure(OpenFailureText(FilePurpose::Reading, file));
        return StoreResult::Failed;
    }
    std::vector<char> stored;
    if (position < 0 || !ReadStored(handle.get(), length, static_cast<std::int64_t>(position) * file.recordSize,
                                    file.recordSize, stored)) {
        ShowStoreFailure(ReadFailureText(file));
        return StoreResult::Failed;
    }
    return CheckAsRead(file, length, position, asRead, stored, deed);
}
