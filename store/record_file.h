// SPDX-License-Identifier: GPL-3.0-or-later
// What the company file and the order file share: counting, reading and
// writing one record by position, and reading the whole file in large blocks.
// The deletion's rewrite is in record_rewrite.h.
#pragma once

#include "platform/files.h"
#include "store/record_store.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

struct DataFile {
    const char* path;
    std::size_t recordSize;
    const char* kind; // "Company" or "Order", as the messages name the file
};

DataFile CompanyDataFile();
DataFile OrderDataFile();

// A file handle that is closed when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(HFILE file) : file_(file) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool IsOpen() const { return file_ != HFILE_ERROR; }
    HFILE get() const { return file_; }
    // Closes now; false when the close failed (data may not have reached the file).
    bool Close();
    // Closes the file held and holds `file` instead.
    void Reset(HFILE file) {
        Close();
        file_ = file;
    }

private:
    HFILE file_;
};

// Reads a data file from its start, record by record, in large blocks. Only
// whole records are seen; a partial tail is not.
class RecordScan {
public:
    explicit RecordScan(const DataFile& file);
    bool Opened() const { return file_.IsOpen() && length_ >= 0; }
    std::int64_t Length() const { return length_; }
    // The next record's bytes, or null at the end or after a failed read.
    const char* Next();
    // The record `count` places after the one Next returned last, when the
    // block in hand holds it; null otherwise. For looking ahead only.
    const char* Ahead(std::size_t count) const {
        return next_ - 1 + count < inBlock_ ? block_.data() + recordSize_ * (next_ - 1 + count) : nullptr;
    }
    // The position of the record Next returned last.
    std::int32_t Position() const { return position_; }
    bool Failed() const { return failed_; }
    void Close() { file_.Close(); }

private:
    std::size_t recordSize_;
    FileHandle file_;
    std::int64_t length_ = -1;
    std::int64_t recordsLeft_ = 0;
    std::vector<char> block_;
    std::size_t inBlock_ = 0;
    std::size_t next_ = 0;
    std::int32_t position_ = -1;
    bool failed_ = false;
};

// The record whose bytes a scan returned: records are packed, so any address
// holds one, and the scan's block was allocated for them.
template <typename Record>
const Record& ScannedRecord(const char* bytes) {
    return *std::launder(reinterpret_cast<const Record*>(bytes));
}

// The number of whole records; -1 after a failure, which the user is told.
std::int32_t CountRecords(const DataFile& file);
bool ReadRecord(const DataFile& file, std::int32_t position, void* bytes);
// Writes one record at the position (the count appends) and flushes it to the
// disk. On a failed or short write the file is put back first: an append is
// cut back to the old length, a record written over gets its old bytes back;
// then the user is told.
bool WriteRecord(const DataFile& file, std::int32_t position, const void* bytes);
// The same write, first making sure that the record at the position still
// holds `asRead` (null: that the file still ends at the position).
StoreResult WriteRecordIfUnchanged(const DataFile& file, std::int32_t position, const void* bytes, const void* asRead);
// Only the check; `deed` ("written", "deleted") is what the message says did not happen.
StoreResult RecordUnchanged(const DataFile& file, std::int32_t position, const void* asRead, const char* deed);

// What the record files and the rewrite share.
std::size_t RecordsPerBlock(std::size_t recordSize);
std::int64_t WholeRecords(std::int64_t length, std::size_t recordSize);
bool HasPartialTail(std::int64_t length, std::size_t recordSize);
bool WriteAll(HFILE file, const char* bytes, std::size_t count);
// Before the first change to a file with a partial tail, asks whether to keep
// a copy of it and go on; false when the answer is No (viewing only from then
// on) or the copy could not be made (the user told).
bool MayChangeFile(const DataFile& file, std::int64_t length);
