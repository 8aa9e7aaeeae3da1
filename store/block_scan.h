// SPDX-License-Identifier: GPL-3.0-or-later
// A data file read whole on several threads at once, block by block: a few
// readers side by side copy a large file out of the system's cache in a
// fraction of the time one reader takes. All read the one file opened, at
// their blocks' offsets, so a file that another copy replaces meanwhile is
// read as it was opened. What the record store's scan sees, this sees: the
// whole records of the length found at the open, the file ending early where
// it was cut short meanwhile; the store's messages on a failure. A read that
// fails on a reader's thread is told as one that failed on the calling
// thread: its error is the one FileError() reports there once the run is
// over, so that the message of the failure gives its reason.
//
// Two ways to go through the blocks: Run hands them out in no set order, for
// work whose results are put together at the end (a search); RunInOrder has
// each block made into a piece on the readers' threads and hands the pieces
// back in file order on the calling thread while the readers go on, for work
// that writes as it goes (a report): a file of any length is then worked
// through in the memory of a few blocks.
#pragma once

#include "store/record_file.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct BlockScanSplit {
    std::size_t recordsPerBlock;
    unsigned threads; // readers at most, the calling thread one of them in Run
    // A reader for every this many blocks of the file, at least one: a small
    // file is read on the calling thread alone, in file order.
    std::size_t blocksPerReader = 1;
};

// The record store's block size, a reader for each processor the program may
// use (platform/processors.h) up to a few, and one reader for a file of a few
// blocks.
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
    // The file's length at the open.
    std::int64_t Length() const { return length_; }
    // The blocks the file's length at the open gives.
    std::size_t Blocks() const { return blocks_; }
    // The readers the file gets: 1 means that everything runs on the calling
    // thread, block after block.
    unsigned Readers() const;

    // Hands every block to `visit`, each once, from up to Readers() threads
    // at a time and in no set order; the calls must not share anything they
    // change. Returns the number of blocks from the first on that hold the
    // file, as one read from its start would have found them: the blocks
    // behind one found short (the file cut short meanwhile) lie past its end,
    // and so does a block that could not be read, after which Failed() says
    // so. What `visit` made of the blocks from there on is to be dropped. An
    // exception thrown by `visit` comes out of Run once every reader has
    // stopped.
    std::size_t Run(const std::function<void(const RecordBlock&)>& visit);

    // The places of the pieces RunInOrder works with: a block's piece is
    // place index % PiecePlaces().
    std::size_t PiecePlaces() const;
    // Has each block made by `make` on a reader's thread into the piece at its
    // place, and hands the blocks to `take` (with that place) on the calling
    // thread, from the first in file order, each once it and every block
    // before it are made. `make` of a block starts only after `take` of the
    // block that had its place before returned, so the place holds the piece
    // as `take` left it; the makes must not share anything else they change.
    // `take` is called for the blocks Run would count, and for no block that
    // had no whole record; a make past them is not taken. The count and
    // Failed() as Run gives them. An exception thrown by either comes out once
    // every reader has stopped. With one reader nothing runs beside the
    // calling thread: each block is read, made and taken in turn.
    std::size_t RunInOrder(const std::function<void(const RecordBlock&, std::size_t place)>& make,
                           const std::function<void(std::size_t index, std::size_t place)>& take);
    bool Failed() const { return failed_; }
    // The error of the read that failed, as FileError() gave it on the thread
    // that made it (EIO when it gave none); 0 when no read failed.
    int Error() const { return error_; }

private:
    enum class Read : std::uint8_t { Pending, Whole, Short, Failed };
    // Reads block b into the buffer: its whole records, how the read went,
    // and the error of a read that failed.
    // A reader's block, made once and not cleared: each read fills what it hands out.
    using Buffer = std::unique_ptr<char[]>;
    Read ReadBlock(std::size_t b, Buffer& buffer, RecordBlock& block, int& error) const;
    // Ends a run: a read that failed has its error kept, and told on this thread.
    void EndRun(bool failed, int error);
    std::size_t InOrderAlone(const std::function<void(const RecordBlock&, std::size_t)>& make,
                             const std::function<void(std::size_t, std::size_t)>& take);

    std::size_t recordSize_;
    BlockScanSplit split_;
    FileHandle file_;
    std::int64_t length_ = -1;
    std::int64_t records_ = 0;
    std::size_t blocks_ = 0;
    bool failed_ = false;
    int error_ = 0;
};

// RunInOrder with pieces of one type, kept here: make(block, piece) and
// take(index, piece).
template <typename Piece, typename Make, typename Take>
std::size_t RunInOrderWith(BlockScan& scan, Make make, Take take) {
    std::vector<Piece> pieces(scan.PiecePlaces());
    return scan.RunInOrder([&](const RecordBlock& block, std::size_t place) { make(block, pieces[place]); },
                           [&](std::size_t index, std::size_t place) { take(index, pieces[place]); });
}
