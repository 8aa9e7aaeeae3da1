// SPDX-License-Identifier: GPL-3.0-or-later
// Global memory blocks: plain heap memory with a lock count, as the memo and
// the printer settings hand them around.
#include "platform/shell.h"

#include <new>
#include <vector>

struct GlobalBlock {
    std::vector<unsigned char> bytes;
    int locks = 0;
};

HGLOBAL GlobalAlloc(UINT, std::size_t bytes) {
    try {
        auto* block = new GlobalBlock;
        block->bytes.assign(bytes == 0 ? 1 : bytes, 0);
        block->bytes.resize(bytes);
        return block;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* GlobalLock(HGLOBAL block) {
    if (block == nullptr)
        return nullptr;
    ++block->locks;
    return block->bytes.empty() ? static_cast<void*>(block) : block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL block) {
    if (block == nullptr || block->locks == 0)
        return FALSE;
    --block->locks;
    return block->locks > 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    delete block;
    return nullptr;
}

std::size_t GlobalSize(HGLOBAL block) {
    return block != nullptr ? block->bytes.size() : 0;
}
