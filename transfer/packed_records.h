// SPDX-License-Identifier: GPL-3.0-or-later
// Records held in few bytes, as an import holds its new records until it
// writes them: a record made from a CSV row is mostly zeros (an order's 1,606
// bytes hold a hundred or two of text), so each is kept as the runs of its
// bytes that are not zero, one record after another. Made again, block after
// block, they are the same bytes as those added; nothing else is kept.
//
// Holding 200,000 orders so takes some 40 MB where the records themselves
// take 321 MB, memory that would be touched once and given back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class PackedRecords {
public:
    explicit PackedRecords(std::size_t recordSize) : recordSize_(recordSize) {}

    std::size_t Count() const { return count_; }
    std::size_t RecordSize() const { return recordSize_; }
    // The bytes held for them.
    std::size_t PackedBytes() const;

    // Adds a copy of the record (RecordSize() bytes) at the end.
    void Add(const char* record);
    // The records of `more` (of the same size) after these; `more` is left empty.
    void Append(PackedRecords&& more);
    void Clear();

    // Makes the records again in file order, at most `most` at a time, into
    // a block that `change` may alter (record index, record) before `take`
    // has it; stops when `take` returns false, and gives false then.
    using Take = std::function<bool(const char* records, std::size_t count)>;
    using Change = std::function<void(std::size_t index, char* record)>;
    bool ForEachBlock(std::size_t most, const Change& change, const Take& take) const;

private:
    // In chunks of a megabyte or so, which are filled and never moved.
    std::vector<char>& ChunkFor(std::size_t bytes);

    std::size_t recordSize_;
    std::size_t count_ = 0;
    std::vector<std::vector<char>> chunks_;
};
