// SPDX-License-Identifier: GPL-3.0-or-later
// Many records appended at the end of a data file as one change, as an import
// adds them: written in large blocks and flushed once at the end, so the file
// gains every record or, after a failure or without Finish, none (it is cut
// back to the length it had).
#pragma once

#include "store/record_file.h"

#include <cstdint>
#include <vector>

class RecordAppender {
public:
    // Opens the file; a failure is told, and Append then does nothing.
    explicit RecordAppender(const DataFile& file);
    ~RecordAppender();
    RecordAppender(const RecordAppender&) = delete;
    RecordAppender& operator=(const RecordAppender&) = delete;

    bool Opened() const { return handle_.IsOpen() && !failed_; }
    // The position the first record appended takes.
    std::int32_t FirstPosition() const { return first_; }
    // One record's bytes (the file's record size). False after a failure (told).
    bool Append(const void* record);
    // Writes what is left and flushes it; false after a failure (told), when
    // the file is back as it was.
    bool Finish();

private:
    bool WriteBlock();
    bool Fail();

    DataFile file_;
    FileHandle handle_;
    std::int64_t keptLength_ = -1; // what the file is cut back to
    std::int32_t first_ = -1;
    std::vector<char> block_;
    bool failed_ = false;
    bool finished_ = false;
};
