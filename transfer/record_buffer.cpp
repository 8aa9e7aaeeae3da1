// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/record_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

// Grows one contiguous block and hands out pointers into it. Bytes past used_ stay zero: new
// memory comes zeroed, and TakeBack and Shrink wipe what they give up, so Add and AddMany clear
// nothing themselves. Growing moves the records, so a pointer handed out earlier holds only until
// the next growth.
void RecordBuffer::Reserve(std::size_t records) {
    const std::size_t bytes = records * recordSize_;
    if (bytes <= memory_.Bytes())
        return;
    LargeMemory larger(bytes);
    if (larger.Data() == nullptr)
        throw std::bad_alloc();
    if (used_ > 0)
        std::memcpy(larger.Data(), memory_.Data(), used_);
    memory_ = std::move(larger);
}

char* RecordBuffer::Add() {
    // Room at least doubles, so a long run of Adds copies seldom; an empty buffer starts with 16
    // records.
    if (used_ + recordSize_ > memory_.Bytes())
        Reserve(std::max<std::size_t>(16, 2 * memory_.Bytes() / recordSize_ + 1));
    char* record = memory_.Data() + used_;
    used_ += recordSize_;
    return record;
}

char* RecordBuffer::AddMany(std::size_t count) {
    if (used_ + count * recordSize_ > memory_.Bytes())
        Reserve(std::max(2 * memory_.Bytes() / recordSize_, used_ / recordSize_ + count));
    char* first = memory_.Data() + used_;
    used_ += count * recordSize_;
    return first;
}

void RecordBuffer::TakeBack() {
    used_ -= recordSize_;
    std::memset(memory_.Data() + used_, 0, recordSize_);
}

void RecordBuffer::Shrink(std::size_t records) {
    // A count above the present one keeps everything.
    const std::size_t kept = std::min(used_, records * recordSize_);
    std::memset(memory_.Data() + kept, 0, used_ - kept);
    used_ = kept;
}

void RecordBuffer::Clear() {
    memory_ = LargeMemory();
    used_ = 0;
}
