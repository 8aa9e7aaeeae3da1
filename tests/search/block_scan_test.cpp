// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/block_scan.h"

#include "platform/seams.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Checks a scan that reads a file of fixed-size records in blocks, on one or several threads, and
// hands each block to a callback. The files hold records whose bytes follow from their position,
// so Seen can tell a wrong, moved or repeated record from its content alone. Each test writes the
// file, opens the scan, runs it with Seen::Take as the work, and then compares what arrived in the
// blocks that Run reports as kept.
constexpr std::size_t RecordSize = 16;

// Record i holds its number, then bytes that follow from it.
std::string Record(std::size_t i) {
    // The number takes the first four of the 16 bytes and one repeated letter fills the other
    // twelve: record 27 is the number 27 followed by twelve times 'b'.
    std::string record(RecordSize, static_cast<char>('a' + i % 26));
    const auto number = static_cast<std::uint32_t>(i);
    std::memcpy(record.data(), &number, sizeof number);
    return record;
}

// The tail bytes stand for an incomplete last record, which the scan must not hand over.
std::string Records(std::size_t count, std::size_t tailBytes = 0) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i)
        bytes += Record(i);
    return bytes + std::string(tailBytes, 'z');
}

// Every record each block gave, by block, checked against what was written.
struct Seen {
    // Take runs on the scan's reader threads, so the lock covers both the map and the list of
    // faults. Before takes no lock and is called once Run has returned.
    std::mutex lock;
    std::map<std::size_t, std::vector<std::uint32_t>> blocks;
    std::vector<std::string> faults;

    void Take(const RecordBlock& block, std::size_t perBlock) {
        const std::lock_guard<std::mutex> locked(lock);
        // With 7 records a block, block 2 has to start at position 14.
        if (block.firstPosition != static_cast<std::int32_t>(block.index * perBlock))
            faults.push_back("block " + std::to_string(block.index) + " starts at " +
                             std::to_string(block.firstPosition));
        if (blocks.count(block.index) != 0)
            faults.push_back("block " + std::to_string(block.index) + " given twice");
        // This makes an entry even for a block without records, so a second delivery of such a
        // block is noticed too.
        std::vector<std::uint32_t>& numbers = blocks[block.index];
        for (std::size_t i = 0; i < block.records; ++i) {
            const std::string record(block.bytes + i * RecordSize, RecordSize);
            std::uint32_t number = 0;
            std::memcpy(&number, record.data(), sizeof number);
            // The number must fit the position, and the whole record must equal the one rebuilt
            // from that number, so damage behind the first four bytes shows as well.
            if (number != block.firstPosition + i || record != Record(number))
                faults.push_back("record " + std::to_string(block.firstPosition + i) + " holds the wrong bytes");
            numbers.push_back(number);
        }
    }
    // The records of the first `kept` blocks, in block order.
    std::vector<std::uint32_t> Before(std::size_t kept) const {
        std::vector<std::uint32_t> numbers;
        // The map is ordered by block index, so the order in which the threads finished has no
        // effect on the result.
        for (const auto& [index, block] : blocks) {
            if (index < kept)
                numbers.insert(numbers.end(), block.begin(), block.end());
        }
        return numbers;
    }
};

std::vector<std::uint32_t> Numbers(std::size_t count) {
    std::vector<std::uint32_t> numbers(count);
    for (std::size_t i = 0; i < count; ++i)
        numbers[i] = static_cast<std::uint32_t>(i);
    return numbers;
}

class BlockScanTest : public WindowsFolderTest {
protected:
    std::string path_;
    // The result points into path_, so path_ must not change while a scan made from it may still
    // use the name.
    DataFile File() const { return {path_.c_str(), RecordSize, "Order", "~VANTMPO"}; }
    void SetUp() override {
        WindowsFolderTest::SetUp();
        path_ = PathOf("order.db");
    }
    void TearDown() override {
        // Faults set by a test would otherwise reach the file calls of the next one.
        ClearFileFaults();
        WindowsFolderTest::TearDown();
    }
};

TEST_F(BlockScanTest, GivesEveryWholeRecordOnceWithItsPosition) {
    struct Case {
        std::size_t records;
        std::size_t tailBytes;
        std::size_t perBlock;
        unsigned threads;
    };
    // Among these are an empty file, a file of nothing but a partial record, a block larger than
    // the file, one record a block, and counts that do not divide evenly.
    const Case cases[] = {
        {0, 0, 3, 4},  {0, 5, 3, 4},   {1, 0, 3, 4},   {10, 0, 3, 4},  {10, 7, 3, 4},
        {10, 0, 1, 1}, {10, 0, 20, 4}, {100, 3, 7, 3}, {100, 0, 7, 1}, {200, 0, 1, 8},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.records) + " records, " + std::to_string(c.perBlock) + " a block, " +
                                 std::to_string(c.threads) + " threads";
        WriteWholeFile(path_, Records(c.records, c.tailBytes));
        BlockScan scan(File(), {c.perBlock, c.threads});
        ASSERT_TRUE(scan.Opened()) << what;
        // The division rounds up: 100 records at 7 a block give 106 / 7 = 15 blocks, and no
        // records give 2 / 3 = 0.
        EXPECT_EQ(scan.Blocks(), (c.records + c.perBlock - 1) / c.perBlock) << what;
        Seen seen;
        const std::size_t kept = scan.Run([&](const RecordBlock& block) { seen.Take(block, c.perBlock); });
        EXPECT_FALSE(scan.Failed()) << what;
        EXPECT_EQ(kept, scan.Blocks()) << what;
        EXPECT_EQ(seen.faults, std::vector<std::string>{}) << what;
        EXPECT_EQ(seen.Before(kept), Numbers(c.records)) << what;
    }
}

TEST_F(BlockScanTest, AFileCutShortAfterItWasOpenedEndsAtItsLastWholeRecord) {
    for (const unsigned threads : {1u, 4u}) {
        for (const std::size_t left : {std::size_t{0}, std::size_t{6}, std::size_t{50}, std::size_t{99}}) {
            const std::string what = std::to_string(left) + " records left, " + std::to_string(threads) + " threads";
            WriteWholeFile(path_, Records(100));
            BlockScan scan(File(), {7, threads});
            // The cut comes after the scan has opened the file and leaves five bytes of a further
            // record: 50 records left make 805 bytes.
            std::filesystem::resize_file(path_, left * RecordSize + 5);
            Seen seen;
            const std::size_t kept = scan.Run([&](const RecordBlock& block) { seen.Take(block, 7); });
            EXPECT_FALSE(scan.Failed()) << what;
            EXPECT_EQ(seen.faults, std::vector<std::string>{}) << what;
            EXPECT_EQ(seen.Before(kept), Numbers(left)) << what;
            EXPECT_EQ(seen.Before(scan.Blocks()), Numbers(left)) << what << ": nothing read past the end";
        }
    }
}

TEST_F(BlockScanTest, ABlockThatCannotBeReadEndsTheScanAsFailed) {
    WriteWholeFile(path_, Records(100));
    for (const unsigned threads : {1u, 4u}) {
        // 100 records at 7 a block take 15 reads, so these are the first read, one in the middle
        // and the last.
        for (const int nth : {1, 5, 15}) {
            const std::string what = "read " + std::to_string(nth) + " fails, " + std::to_string(threads) + " threads";
            BlockScan scan(File(), {7, threads});
            // Set after the scan is built, so the count starts with the reads that Run makes.
            FailFileCallOf("_lread", nth, EIO);
            Seen seen;
            const std::size_t kept = scan.Run([&](const RecordBlock& block) { seen.Take(block, 7); });
            ClearFileFaults();
            EXPECT_TRUE(scan.Failed()) << what;
            EXPECT_LT(kept, scan.Blocks()) << what;
            EXPECT_EQ(seen.faults, std::vector<std::string>{}) << what;
            // Only the last of the 15 blocks is short, with 2 records, and a failed scan keeps 14
            // at most; so each kept block holds 7.
            EXPECT_EQ(seen.Before(kept), Numbers(kept * 7)) << what;
            // One thread reads the blocks in order, so a failure at read 5 keeps exactly 4. With
            // several threads the number of the read does not tell which block failed.
            if (threads == 1)
                EXPECT_EQ(kept, static_cast<std::size_t>(nth - 1)) << what;
        }
    }
}

TEST_F(BlockScanTest, AMissingFileIsNotOpened) {
    BlockScan scan(File(), {7, 4});
    EXPECT_FALSE(scan.Opened());
}

TEST_F(BlockScanTest, WhatTheWorkThrowsComesOutOnceEveryReaderStopped) {
    WriteWholeFile(path_, Records(100));
    BlockScan scan(File(), {7, 4});
    // The exception starts in the callback, with further blocks still to read, and has to reach
    // the caller of Run.
    EXPECT_THROW(scan.Run([](const RecordBlock& block) {
        if (block.index == 3)
            throw std::runtime_error("no room");
    }),
                 std::runtime_error);
}

} // namespace
