// SPDX-License-Identifier: GPL-3.0-or-later
// A data file read whole on several threads at once, block by block: a few
// readers side by side copy a large file out of the system's cache in a
// fraction of the time one reader takes. All read the one file opened, at
// their blocks' offsets, so a file that another copy replaces meanwhile is
// read as it was opened. What the record store's scan sees, this sees: the
// whole records of the length found at the open, the file ending early where
// it was cut short meanwhile; the store's messages on a failure.
#pragma once

#include "store/record_file.h"

#include <cstddef>
#include <cstdint>
#include <functional>

struct BlockScanSplit {
    std::size_t recordsPerBlock;
    unsigned threads; // readers, the calling thread one of them
};

// The record store's block size, and a reader for each processor up to a few.
BlockScanSplit DefaultBlockScanSplit(std::size_t recordSize);

// The whole records of one block, valid during the call that hands it out.
struct RecordBlock {
    std::size_t index; // 0 for the file's first block
    std::int32_t firstPosition;
    const char* bytes;
    std::size_t records;
};

class BlockScan {
public:
    BlockScan(const DataFile& file, BlockScanSplit split);
    bool Opened() const { return file_.IsOpen() && length_ >= 0; }
    // The blocks the file's length at the open gives.
    std::size_t Blocks() const { return blocks_; }
    // Hands every block to `visit`, each once, from up to split.threads
    // threads at a time and in no set order; the calls must not share
    // anything they change. Returns the number of blocks from the first on
    // that hold the file, as one read from its start would have found them:
    // the blocks behind one found short (the file cut short meanwhile) lie
    // past its end, and so does a block that could not be read, after which
    // Failed() says so. What `visit` made of the blocks from there on is to be
    // dropped. An exception thrown by `visit` comes out of Run once every
    // reader has stopped.
    std::size_t Run(const std::function<void(const RecordBlock&)>& visit);
    bool Failed() const { return failed_; }

private:
    std::size_t recordSize_;
    BlockScanSplit split_;
    FileHandle file_;
    std::int64_t length_ = -1;
    std::int64_t records_ = 0;
    std::size_t blocks_ = 0;
    bool failed_ = false;
};
