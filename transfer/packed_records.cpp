// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/packed_records.h"

#include <algorithm>
#include <cstring>

namespace {

// A packed record: the number of its runs, then each run's offset and
// length (two bytes each) and its bytes. A run ends at eight zero bytes in a
// row, so a run may hold a few zeros, and begins and ends with bytes that
// are not zero.
char* PutShort(char* at, std::size_t value) {
    at[0] = static_cast<char>(value & 0xFF);
    at[1] = static_cast<char>(value >> 8);
    return at + 2;
}

constexpr std::size_t ChunkBytes = 1 << 20;

std::size_t TakeShort(const char*& at) {
    const std::size_t value =
        static_cast<unsigned char>(at[0]) | (static_cast<std::size_t>(static_cast<unsigned char>(at[1])) << 8);
    at += 2;
    return value;
}

bool ZeroWord(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, 8);
    return word == 0;
}

// Thirty-two zero bytes: most of a record's bytes lie in long runs of zeros.
bool ZeroWords(const char* at) {
    std::uint64_t words[4];
    std::memcpy(words, at, sizeof words);
    return (words[0] | words[1] | words[2] | words[3]) == 0;
}

} // namespace

std::vector<char>& PackedRecords::ChunkFor(std::size_t bytes) {
    if (chunks_.empty() || chunks_.back().size() + bytes > chunks_.back().capacity()) {
        chunks_.emplace_back().reserve(std::max(ChunkBytes, bytes));
    }
    return chunks_.back();
}

void PackedRecords::Add(const char* record) {
    // At most: the count, every byte, and the offset and length of a run for
    // every nine bytes (runs lie eight zeros apart), or of the only one.
    constexpr std::size_t LargestRecord = 2644;
    constexpr auto most = [](std::size_t size) { return 2 + size + 4 * (size / 9 + 2); };
    char packed[most(LargestRecord)];
    std::vector<char> larger;
    char* const start = recordSize_ <= LargestRecord ? packed : (larger.resize(most(recordSize_)), larger.data());
    char* out = start + 2;
    std::size_t runs = 0;
    std::size_t at = 0;
    while (at < recordSize_) {
        while (at + 32 <= recordSize_ && ZeroWords(record + at))
            at += 32;
        while (at + 8 <= recordSize_ && ZeroWord(record + at))
            at += 8;
        while (at < recordSize_ && record[at] == '\0')
            ++at;
        if (at == recordSize_)
            break;
        const std::size_t first = at;
        while (at + 8 <= recordSize_ && !ZeroWord(record + at))
            at += 8;
        if (at + 8 > recordSize_)
            at = recordSize_;
        std::size_t end = at;
        while (record[end - 1] == '\0')
            --end;
        out = PutShort(out, first);
        out = PutShort(out, end - first);
        std::memcpy(out, record + first, end - first);
        out += end - first;
        ++runs;
    }
    PutShort(start, runs);
    const auto size = static_cast<std::size_t>(out - start);
    std::vector<char>& chunk = ChunkFor(size);
    chunk.insert(chunk.end(), start, out);
    ++count_;
}

void PackedRecords::Append(PackedRecords&& more) {
    for (std::vector<char>& chunk : more.chunks_)
        chunks_.push_back(std::move(chunk));
    count_ += more.count_;
    more.Clear();
}

void PackedRecords::Clear() {
    chunks_ = std::vector<std::vector<char>>();
    count_ = 0;
}

std::size_t PackedRecords::PackedBytes() const {
    std::size_t bytes = 0;
    for (const std::vector<char>& chunk : chunks_)
        bytes += chunk.size();
    return bytes;
}

bool PackedRecords::ForEachBlock(std::size_t most, const Change& change, const Take& take) const {
    most = std::max<std::size_t>(1, std::min(most, count_));
    std::vector<char> block(most * recordSize_);
    // A record lies whole in one chunk.
    std::size_t chunk = 0;
    const char* at = chunks_.empty() ? nullptr : chunks_[0].data();
    for (std::size_t made = 0; made < count_;) {
        const std::size_t count = std::min(most, count_ - made);
        std::memset(block.data(), 0, count * recordSize_);
        for (std::size_t i = 0; i < count; ++i) {
            char* record = block.data() + i * recordSize_;
            while (at == chunks_[chunk].data() + chunks_[chunk].size())
                at = chunks_[++chunk].data();
            for (std::size_t runs = TakeShort(at); runs > 0; --runs) {
                const std::size_t offset = TakeShort(at);
                const std::size_t length = TakeShort(at);
                std::memcpy(record + offset, at, length);
                at += length;
            }
            if (change)
                change(made + i, record);
        }
        if (!take(block.data(), count))
            return false;
        made += count;
    }
    return true;
}
