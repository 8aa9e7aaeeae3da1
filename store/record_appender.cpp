// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_appender.h"

#include "store/store_messages.h"

#include <algorithm>
#include <limits>

// Opening settles keptLength_, the length that both Fail and the destructor cut the file back to.
// Append gathers records in block_, and WriteBlock passes them on when the block is full or Finish
// is called.
RecordAppender::RecordAppender(const DataFile& file) : file_(file), handle_(_lopen(file.path, OF_READWRITE)) {
    if (!handle_.IsOpen()) {
        failed_ = true;
        ShowStoreMessage(OpenFailureText(FilePurpose::Writing, file_));
        return;
    }
    const std::int64_t length = FileLength(handle_.get());
    if (length < 0) {
        failed_ = true;
        ShowStoreMessage(WriteFailureText(file_));
        return;
    }
    // A file with a partial tail is asked about before records take its place.
    if (!MayChangeFile(file_, length)) {
        failed_ = true;
        return;
    }
    const std::int64_t whole = WholeRecords(length, file_.recordSize);
    // Whole records only: with records of 100 bytes, a file of 1050 keeps 1000, and the first new
    // record starts there.
    keptLength_ = whole * static_cast<std::int64_t>(file_.recordSize);
    first_ = static_cast<std::int32_t>(std::min<std::int64_t>(whole, std::numeric_limits<std::int32_t>::max()));
    if (_llseek(handle_.get(), keptLength_, FILE_BEGIN) != keptLength_)
        Fail();
    else
        block_.reserve(RecordsPerBlock(file_.recordSize) * file_.recordSize);
}

RecordAppender::~RecordAppender() {
    // After Fail the cut has already been tried and the handle closed, so only an append abandoned
    // without Finish is undone here.
    if (!finished_ && !failed_ && handle_.IsOpen())
        SetFileLength(handle_.get(), keptLength_);
}

bool RecordAppender::Fail() {
    failed_ = true;
    // The cut counts only once it is flushed too; the message then tells whether the file was
    // restored.
    const bool cutBack = keptLength_ >= 0 && SetFileLength(handle_.get(), keptLength_) && _lflush(handle_.get());
    handle_.Close();
    ShowStoreMessage(cutBack ? WriteFailureText(file_) : UndoneWriteFailureText(file_, true));
    return false;
}

bool RecordAppender::WriteBlock() {
    if (!block_.empty() && !WriteAll(handle_.get(), block_.data(), block_.size()))
        return Fail();
    block_.clear();
    return true;
}

bool RecordAppender::Append(const void* record) {
    if (!Opened())
        return false;
    const auto* bytes = static_cast<const char*>(record);
    block_.insert(block_.end(), bytes, bytes + file_.recordSize);
    // Writes as soon as another record would not fit, so the insert above never has to grow the
    // block: with room for 1000 bytes and records of 300, the third one (900) triggers the write.
    return block_.size() + file_.recordSize <= block_.capacity() || WriteBlock();
}

bool RecordAppender::Finish() {
    if (!Opened() || !WriteBlock())
        return false;
    if (!_lflush(handle_.get()))
        return Fail();
    finished_ = true;
    handle_.Close();
    return true;
}
