// What the company file and the order file share: counting, reading and
// writing one record by position, reading the whole file in large blocks, and
// the deletion's rewrite through a temporary file.
#pragma once

#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct DataFile {
    const char* path;
    std::size_t recordSize;
    const char* kind;          // "Company" or "Order", as the messages name the file
    const char* temporaryName; // "~VANTMPC" or "~VANTMPO", beside the data file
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

std::int32_t CountRecords(const DataFile& file);
bool ReadRecord(const DataFile& file, std::int32_t position, void* bytes);
bool WriteRecord(const DataFile& file, std::int32_t position, const void* bytes);

// Replaces the file with the records `keep` accepts, in their order: written to
// the temporary file, flushed, renamed over the data file in one step. When
// nothing is left out the file is not touched. On any failure the data file
// stays as it was, the temporary file is removed and the user is told.
using KeepRecord = std::function<bool(std::int32_t position, const char* bytes)>;
bool RewriteKeeping(const DataFile& file, const KeepRecord& keep);

// The temporary file's path: the data file's folder and the fixed name.
std::string TemporaryPathOf(const DataFile& file);
