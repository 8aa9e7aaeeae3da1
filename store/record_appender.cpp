// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_appender.h"

#include "store/change_step.h"
#include "store/store_messages.h"

#include <algorithm>
#include <limits>

RecordAppender::RecordAppender(const DataFile& file, ChangeStep& step)
    : file_(file), step_(step), handle_(HFILE_ERROR) {
    // What was read for the records to append may be gone once an earlier
    // change of this run is settled: then nothing is appended.
    if (!SettleUnfinishedChanges(nullptr)) {
        failed_ = true;
        return;
    }
    handle_.Reset(_lopen(file.path, OF_READWRITE));
    if (!handle_.IsOpen()) {
        failed_ = true;
        ShowStoreFailure(OpenFailureText(FilePurpose::Writing, file_));
        return;
    }
    const std::int64_t length = FileLength(handle_.get());
    if (length < 0) {
        failed_ = true;
        ShowStoreFailure(WriteFailureText(file_));
        return;
    }
    // A file with a partial tail is asked about before records take its place.
    if (!MayChangeFile(file_, length)) {
        failed_ = true;
        return;
    }
    const std::int64_t whole = WholeRecords(length, file_.recordSize);
    const std::int64_t kept = whole * static_cast<std::int64_t>(file_.recordSize);
    first_ = static_cast<std::int32_t>(std::min<std::int64_t>(whole, std::numeric_limits<std::int32_t>::max()));
    if (!step_.WillAppend(handle_.get(), file_.path, kept) || _llseek(handle_.get(), kept, FILE_BEGIN) != kept) {
        failed_ = true;
        ShowStoreFailure(WriteFailureText(file_));
        return;
    }
    block_.reserve(RecordsPerBlock(file_.recordSize) * file_.recordSize);
}

bool RecordAppender::Opened() const {
    return handle_.IsOpen() && !failed_ && !step_.Finished();
}

bool RecordAppender::Fail() {
    failed_ = true;
    handle_.Close();
    const bool undone = step_.TakeBack();
    ShowStoreFailure(undone ? WriteFailureText(file_) : UnfinishedAppendText(file_));
    return false;
}

bool RecordAppender::WriteBlock() {
    if (block_.empty())
        return true;
    if (!step_.Begin()) {
        // Told, and nothing written.
        failed_ = true;
        handle_.Close();
        step_.TakeBack();
        return false;
    }
    if (!WriteAll(handle_.get(), block_.data(), block_.size()))
        return Fail();
    block_.clear();
    return true;
}

bool RecordAppender::Append(const void* record) {
    if (!Opened())
        return false;
    const auto* bytes = static_cast<const char*>(record);
    block_.insert(block_.end(), bytes, bytes + file_.recordSize);
    return block_.size() + file_.recordSize <= block_.capacity() || WriteBlock();
}

bool RecordAppender::Finish() {
    if (!Opened() || !WriteBlock())
        return false;
    if (!_lflush(handle_.get()))
        return Fail();
    handle_.Close();
    return true;
}
