// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_appender.h"

#include "store/change_step.h"
#include "store/store_messages.h"

#include <algorithm>
#include <limits>

namespace {

// The bytes appended before the disk is set writing them.
constexpr std::size_t FlushingStep = 8 << 20;

} // namespace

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

bool RecordAppender::WriteBytes(const char* bytes, std::size_t size) {
    if (size == 0)
        return true;
    if (!step_.Begin()) {
        // Told, and nothing written.
        failed_ = true;
        handle_.Close();
        step_.TakeBack();
        return false;
    }
    if (!WriteAll(handle_.get(), bytes, size))
        return Fail();
    // The disk writes the records while more are made: the flush at the end
    // then waits for the last of them only.
    unflushed_ += size;
    if (unflushed_ >= FlushingStep) {
        StartFlushing(handle_.get());
        unflushed_ = 0;
    }
    return true;
}

bool RecordAppender::WriteBlock() {
    if (!WriteBytes(block_.data(), block_.size()))
        return false;
    block_.clear();
    return true;
}

bool RecordAppender::AppendMany(const void* records, std::size_t count) {
    if (!Opened())
        return false;
    // Whole blocks go to the file from where they are, as if each had been
    // put together first; the rest waits in the block.
    const auto* bytes = static_cast<const char*>(records);
    const std::size_t perBlock = block_.capacity() / file_.recordSize;
    std::size_t done = 0;
    for (; done < count && !block_.empty(); ++done)
        if (!Append(bytes + done * file_.recordSize))
            return false;
    for (; count - done >= perBlock; done += perBlock)
        if (!WriteBytes(bytes + done * file_.recordSize, perBlock * file_.recordSize))
            return false;
    for (; done < count; ++done)
        if (!Append(bytes + done * file_.recordSize))
            return false;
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
    handle_.Close();
    return true;
}
