// SPDX-License-Identifier: GPL-3.0-or-later
// Many records appended at the end of a data file as one change, as an import
// adds them: written in large blocks and flushed once at the end, as part of a
// ChangeStep (change_step.h), so the file gains every record or, after a
// failure, a kill, or a step not committed, none (it is cut back to the
// length it had, at once or at the next start).
#pragma once

#include "store/record_file.h"

#include <cstdint>
#include <vector>

class ChangeStep;

class RecordAppender {
public:
    // Opens the file and enters it into the step, which must not have begun;
    // a failure is told, and Append then does nothing.
    RecordAppender(const DataFile& file, ChangeStep& step);
    RecordAppender(const RecordAppender&) = delete;
    RecordAppender& operator=(const RecordAppender&) = delete;

    bool Opened() const;
    // The position the first record appended takes.
    std::int32_t FirstPosition() const { return first_; }
    // One record's bytes (the file's record size); the step begins (its record
    // is written) before the first bytes reach the file. False after a
    // failure (told), when the whole step is taken back.
    bool Append(const void* record);
    // `count` records one after another, as Append of each in turn.
    bool AppendMany(const void* records, std::size_t count);
    // Writes what is left and flushes it; false after a failure (told), when
    // the whole step is taken back. The records count once the step is committed.
    bool Finish();

private:
    bool WriteBlock();
    bool WriteBytes(const char* bytes, std::size_t size);
    bool Fail();

    DataFile file_;
    ChangeStep& step_;
    FileHandle handle_;
    std::int32_t first_ = -1;
    std::vector<char> block_;
    std::size_t unflushed_ = 0; // appended since the disk was last set writing
    bool failed_ = false;
};
