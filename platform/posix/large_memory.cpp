// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/large_memory.h"

#include <sys/mman.h>

#include <utility>

// Owns one private anonymous mapping, taken on construction, unmapped on destruction and handed
// over by moves, which leave the source empty. A size of zero or a failed mmap returns before
// data_ is set and throws nothing.
LargeMemory::LargeMemory(std::size_t bytes) {
    if (bytes == 0)
        return;
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED)
        return;
    // Only a hint: without huge pages the memory works the same.
    madvise(mapped, bytes, MADV_HUGEPAGE);
    data_ = static_cast<char*>(mapped);
    bytes_ = bytes;
}

LargeMemory::~LargeMemory() {
    if (data_ != nullptr)
        munmap(data_, bytes_);
}

LargeMemory::LargeMemory(LargeMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

LargeMemory& LargeMemory::operator=(LargeMemory&& other) noexcept {
    // Without this test a self-move would unmap the very block it is meant to keep.
    if (this != &other) {
        if (data_ != nullptr)
            munmap(data_, bytes_);
        data_ = std::exchange(other.data_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}
