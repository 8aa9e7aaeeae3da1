// SPDX-License-Identifier: GPL-3.0-or-later
// Records one after another in one buffer, each made in its place: each new
// record's bytes start as zeros, a record taken back
// leaves zeros behind, and the memory is the system's large, zeroed kind
// (platform/large_memory.h), so that filling it touches each page once.
#pragma once

#include "platform/large_memory.h"

#include <cstddef>
#include <span>

class RecordBuffer {
public:
    explicit RecordBuffer(std::size_t recordSize) : recordSize_(recordSize) {}

    // Room for this many records in all, kept when there is more already.
    void Reserve(std::size_t records);
    // A new record at the end, all zeros.
    char* Add();
    // `count` new records at the end, all zeros: the first of them.
    char* AddMany(std::size_t count);
    // Takes the last record back.
    void TakeBack();
    // Keeps the first `records` only, the rest made zeros again.
    void Shrink(std::size_t records);
    void Clear();

    char* data() { return memory_.Data(); }
    const char* data() const { return memory_.Data(); }
    std::size_t size() const { return used_; } // in bytes
    bool empty() const { return used_ == 0; }
    std::span<const char> Bytes() const { return {memory_.Data(), used_}; }

private:
    std::size_t recordSize_;
    LargeMemory memory_;
    std::size_t used_ = 0;
};
