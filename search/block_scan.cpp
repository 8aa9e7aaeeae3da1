// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/block_scan.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// More readers than this gain little: the copies then wait on memory.
constexpr unsigned MostReaders = 8;

// What became of one block. Short means that fewer whole records came back than the length at the
// open promised.
enum class BlockRead : std::uint8_t { Whole, Short, Failed };

// Lowers `end` to `value` unless it is lower already.
void LowerTo(std::atomic<std::size_t>& end, std::size_t value) {
    // A failed exchange puts the current value into `now`, so the test runs again against what
    // another thread has just stored; a lower value already there ends the loop.
    std::size_t now = end.load();
    while (value < now && !end.compare_exchange_weak(now, value)) {
    }
}

} // namespace

BlockScanSplit DefaultBlockScanSplit(std::size_t recordSize) {
    // hardware_concurrency() may return 0 when the number is unknown; the clamp makes that one
    // reader.
    return {RecordsPerBlock(recordSize), std::clamp(std::thread::hardware_concurrency(), 1u, MostReaders)};
}

BlockScan::BlockScan(const DataFile& file, BlockScanSplit split)
    : recordSize_(file.recordSize), split_(split), file_(_lopen(file.path, OF_READ)) {
    // Zero records in a block would divide by zero below.
    split_.recordsPerBlock = std::max<std::size_t>(1, split_.recordsPerBlock);
    split_.threads = std::max(1u, split_.threads);
    if (!file_.IsOpen())
        return;
    length_ = FileLength(file_.get());
    records_ = length_ < 0 ? 0 : WholeRecords(length_, recordSize_);
    const auto perBlock = static_cast<std::int64_t>(split_.recordsPerBlock);
    // Rounded up, so a last partly filled block counts: 10 records at 4 to a block give (10 + 3) /
    // 4 = 3 blocks.
    blocks_ = static_cast<std::size_t>((records_ + perBlock - 1) / perBlock);
}

std::size_t BlockScan::Run(const std::function<void(const RecordBlock&)>& visit) {
    // Each entry is written only by the reader that took that block, and looked at after the
    // joins, so it needs no lock.
    std::vector<BlockRead> read(blocks_, BlockRead::Whole);
    std::atomic<std::size_t> next{0};
    // No reader takes a block from here on: the file ends before it.
    std::atomic<std::size_t> end{blocks_};
    std::exception_ptr thrown;
    std::mutex thrownLock;

    const auto reader = [&] {
        try {
            std::vector<char> buffer(split_.recordsPerBlock * recordSize_);
            // Blocks are taken in rising order, so when block b lowers `end` to b + 1, the blocks
            // before it have already been taken and are still read to their end.
            for (std::size_t b = next++; b < end.load(); b = next++) {
                const std::int64_t first = static_cast<std::int64_t>(b * split_.recordsPerBlock);
                const auto wanted = static_cast<std::size_t>(
                    std::min<std::int64_t>(records_ - first, static_cast<std::int64_t>(split_.recordsPerBlock)));
                const long got = ReadFileAt(file_.get(), first * static_cast<std::int64_t>(recordSize_), buffer.data(),
                                            static_cast<long>(wanted * recordSize_));
                if (got == HFILE_ERROR) {
                    read[b] = BlockRead::Failed;
                    LowerTo(end, b + 1);
                    continue;
                }
                // The division drops a record cut off in the middle.
                const std::size_t records = static_cast<std::size_t>(got) / recordSize_;
                if (records < wanted) {
                    read[b] = BlockRead::Short;
                    LowerTo(end, b + 1);
                }
                if (records > 0)
                    visit(RecordBlock{b, static_cast<std::int32_t>(first), buffer.data(), records});
            }
        } catch (...) {
            // Only the first exception is kept; one that left a thread's function would end the
            // program.
            const std::lock_guard<std::mutex> locked(thrownLock);
            if (!thrown)
                thrown = std::current_exception();
            // An end of 0 keeps the readers from starting another block.
            LowerTo(end, 0);
        }
    };

    {
        std::vector<std::jthread> others;
        // The calling thread is the first reader, hence the count from 1, and no more readers
        // start than there are blocks.
        const std::size_t wanted = std::min<std::size_t>(split_.threads, blocks_);
        for (std::size_t k = 1; k < wanted; ++k) {
            try {
                others.emplace_back(reader);
            } catch (const std::system_error&) {
                break; // no thread to be had: fewer readers do the work
            }
        }
        reader();
    } // the other readers are joined here
    if (thrown)
        std::rethrow_exception(thrown);

    const std::size_t kept = end.load();
    // The lowest block that was short or failed set `end`, so the last one kept tells which it
    // was. If block 6 is short and block 4 fails, `end` is 5, block 4 is found failed, and 4 is
    // returned.
    failed_ = kept > 0 && read[kept - 1] == BlockRead::Failed;
    return failed_ ? kept - 1 : kept;
}
