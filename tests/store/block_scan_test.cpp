// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/block_scan.h"

#include "platform/files.h"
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

// Checks that a scan of a file of fixed-size records, cut into blocks and read by one or more
// threads, gives each whole record once and stops rightly at a cut, a failed read or a throw. The
// tests write numbered records, open a BlockScan on them and pass its blocks to a collector: Seen
// for Run, where blocks may come in any order, InOrder for RunInOrder, where takes must follow the
// file. The collectors note breaches as text under a mutex, and the test compares them once the
// run is over. Read faults are set after the scan is built and before it runs.
constexpr std::size_t RecordSize = 16;

// Record i holds its number, then bytes that follow from it.
std::string Record(std::size_t i) {
    // The number overwrites the first four bytes and the other twelve keep a letter chosen by i,
    // so a block put together from two records shows unless their numbers differ by a multiple of
    // 26. Record 27 is the number 27, then twelve times 'b'.
    std::string record(RecordSize, static_cast<char>('a' + i % 26));
    const auto number = static_cast<std::uint32_t>(i);
    std::memcpy(record.data(), &number, sizeof number);
    return record;
}

std::string Records(std::size_t count, std::size_t tailBytes = 0) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i)
        bytes += Record(i);
    // A tail shorter than RecordSize is a part of a record at the end of the file, which a scan
    // must neither count nor give.
    return bytes + std::string(tailBytes, 'z');
}

// Every record each block gave, by block, checked against what was written.
struct Seen {
    std::mutex lock;
    std::map<std::size_t, std::vector<std::uint32_t>> blocks;
    std::vector<std::string> faults;

    // May be called from several reader threads at once, so the lock is held throughout. A breach
    // is stored as text instead of stopping the work, and an empty faults list is what the tests
    // ask for afterwards.
    void Take(const RecordBlock& block, std::size_t perBlock) {
        const std::lock_guard<std::mutex> locked(lock);
        if (block.firstPosition != static_cast<std::int32_t>(block.index * perBlock))
            faults.push_back("block " + std::to_string(block.index) + " starts at " +
                             std::to_string(block.firstPosition));
        if (blocks.count(block.index) != 0)
            faults.push_back("block " + std::to_string(block.index) + " given twice");
        // Makes the entry even for a block of no records, so that the same block given a second
        // time is still noticed.
        std::vector<std::uint32_t>& numbers = blocks[block.index];
        for (std::size_t i = 0; i < block.records; ++i) {
            const std::string record(block.bytes + i * RecordSize, RecordSize);
            std::uint32_t number = 0;
            std::memcpy(&number, record.data(), sizeof number);
            // The number is checked against the position first, then all sixteen bytes against a
            // record built anew from that number. With 7 a block, record 2 of block 3 must hold 21
            // + 2 = 23.
            if (number != block.firstPosition + i || record != Record(number))
                faults.push_back("record " + std::to_string(block.firstPosition + i) + " holds the wrong bytes");
            numbers.push_back(number);
        }
    }
    // The records of the first `kept` blocks, in block order.
    std::vector<std::uint32_t> Before(std::size_t kept) const {
        std::vector<std::uint32_t> numbers;
        // The map is ordered by block index, so the order in which threads delivered the blocks
        // does not matter. A block that was never given leaves a gap, which shows when the result
        // is compared with Numbers.
        for (const auto& [index, block] : blocks) {
            if (index < kept)
                numbers.insert(numbers.end(), block.begin(), block.end());
        }
        return numbers;
    }
};

// The expected result of a faultless scan: 0 up to count - 1, and an empty list for a count of 0.
std::vector<std::uint32_t> Numbers(std::size_t count) {
    std::vector<std::uint32_t> numbers(count);
    for (std::size_t i = 0; i < count; ++i)
        numbers[i] = static_cast<std::uint32_t>(i);
    return numbers;
}

class BlockScanTest : public WindowsFolderTest {
protected:
    std::string path_;
    // The pointer is into path_, so path_ must not change while a DataFile made here is in use.
    DataFile File() const { return {path_.c_str(), RecordSize, "Order"}; }
    void SetUp() override {
        WindowsFolderTest::SetUp();
        path_ = PathOf("order.db");
    }
    void TearDown() override {
        // A test that ends early, by an ASSERT or an exception, may leave a fault set; cleared
        // here, it cannot fail a read in the next test.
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
    // The edges are an empty file, a file of nothing but part of a record, a single record, a
    // block larger than the file (10 records, 20 a block), one record a block, and more threads
    // than blocks.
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
        // Rounds up, so a short last block counts: 100 records at 7 a block give 106 / 7 = 15
        // blocks, the last with 2 records. No records give 2 / 3 = 0 blocks.
        EXPECT_EQ(scan.Blocks(), (c.records + c.perBlock - 1) / c.perBlock) << what;
        Seen seen;
        const std::size_t kept = scan.Run([&](const RecordBlock& block) { seen.Take(block, c.perBlock); });
        EXPECT_FALSE(scan.Failed()) << what;
        EXPECT_EQ(scan.Error(), 0) << what;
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
            // Cut between opening and running, so the scan meets an end it did not see when it
            // opened the file. The 5 extra bytes leave part of a record: with 50 left, block 7 has
            // only record 49 to give, and those bytes belong to none.
            std::filesystem::resize_file(path_, left * RecordSize + 5);
            Seen seen;
            const std::size_t kept = scan.Run([&](const RecordBlock& block) { seen.Take(block, 7); });
            EXPECT_FALSE(scan.Failed()) << what;
            EXPECT_EQ(seen.faults, std::vector<std::string>{}) << what;
            EXPECT_EQ(seen.Before(kept), Numbers(left)) << what;
            // Looks at all blocks and not just the kept ones, since a block past the new end that
            // gave records would otherwise go unseen.
            EXPECT_EQ(seen.Before(scan.Blocks()), Numbers(left)) << what << ": nothing read past the end";
        }
    }
}

// Which read fails, and with what error.
struct ReadFault {
    // Counted from 1: with one thread, a failing read nth leaves nth - 1 blocks kept.
    int nth;
    int error;
};
// The tests using these read 100 records at 7 a block, 15 blocks in all, so with one thread the
// faults hit the first block, one in the middle and the short last one.
const ReadFault ReadFaults[] = {{1, EIO}, {5, EACCES}, {15, ESTALE}};

// The failing read's error is the scan's, and the calling thread's once the
// scan is over, whichever thread made the read: not the error this thread met
// before (ENOENT here), nor none.
void ExpectTheErrorOf(const ReadFault& fault, const BlockScan& scan, const std::string& what) {
    EXPECT_EQ(scan.Error(), fault.error) << what;
    EXPECT_EQ(FileError(), fault.error) << what << ": the error told on the calling thread";
}

TEST_F(BlockScanTest, ABlockThatCannotBeReadEndsTheScanAsFailed) {
    WriteWholeFile(path_, Records(100));
    for (const unsigned threads : {1u, 4u}) {
        for (const auto [nth, error] : ReadFaults) {
            const std::string what = "read " + std::to_string(nth) + " fails, " + std::to_string(threads) + " threads";
            BlockScan scan(File(), {7, threads});
            SetFileError(ENOENT);
            // Set once the scan is built, so the count starts with the reads of the run itself.
            FailFileCallOf("_lread", nth, error);
            Seen seen;
            const std::size_t kept = scan.Run([&](const RecordBlock& block) { seen.Take(block, 7); });
            ClearFileFaults();
            EXPECT_TRUE(scan.Failed()) << what;
            ExpectTheErrorOf({nth, error}, scan, what);
            EXPECT_LT(kept, scan.Blocks()) << what;
            EXPECT_EQ(seen.faults, std::vector<std::string>{}) << what;
            // Blocks after the failed one may have been given by other threads, so only those
            // before kept are compared. As kept is below 15, the short last block is never among
            // them and kept * 7 is exact: 14 kept blocks hold 98 records.
            EXPECT_EQ(seen.Before(kept), Numbers(kept * 7)) << what;
            // With four threads the order of the reads is not fixed, so which block meets the
            // failing one is known only for a single thread.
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
    // The throw may happen on a reader's thread, where an exception leaving the thread's own
    // function would end the process. Run has to carry it over to the thread that called it.
    EXPECT_THROW(scan.Run([](const RecordBlock& block) {
        if (block.index == 3)
            throw std::runtime_error("no room");
    }),
                 std::runtime_error);
}

// What RunInOrder handed back: each block's numbers as its make found them,
// taken in the order they came, and any breach of the order of makes and takes.
struct InOrder {
    std::mutex lock;
    std::vector<std::size_t> takenBlocks;
    std::vector<std::uint32_t> numbers;
    std::vector<std::string> faults;
    // One past the index of the last block taken, so the first block whose take is still awaited.
    std::size_t taken = 0;

    void Make(const RecordBlock& block, std::vector<std::uint32_t>& piece, std::size_t places) {
        {
            const std::lock_guard<std::mutex> locked(lock);
            // A block may be made only once the block `places` before it was taken, as the two
            // share a place. With 4 places and blocks 0 and 1 taken, blocks up to 5 may be made;
            // block 6 has to wait for block 2.
            if (block.index >= taken + places)
                faults.push_back("block " + std::to_string(block.index) + " made before block " +
                                 std::to_string(block.index - places) + " was taken");
        }
        if (!piece.empty())
            faults.push_back("block " + std::to_string(block.index) + " made into a piece not taken");
        for (std::size_t i = 0; i < block.records; ++i) {
            std::uint32_t number = 0;
            std::memcpy(&number, block.bytes + i * RecordSize, sizeof number);
            piece.push_back(number);
        }
    }
    void Take(std::size_t index, std::vector<std::uint32_t>& piece) {
        const std::lock_guard<std::mutex> locked(lock);
        takenBlocks.push_back(index);
        numbers.insert(numbers.end(), piece.begin(), piece.end());
        // Emptied here because the next block made in this place expects an empty piece, which is
        // how Make tells that the one before was taken.
        piece.clear();
        taken = index + 1;
    }
};

std::vector<std::size_t> Indices(std::size_t count) {
    std::vector<std::size_t> indices(count);
    for (std::size_t i = 0; i < count; ++i)
        indices[i] = i;
    return indices;
}

std::size_t RunInOrderInto(BlockScan& scan, InOrder& seen) {
    // Asked of the scan before the run and copied into the lambda, so that Make judges each block
    // by the scan's own number of places.
    const std::size_t places = scan.PiecePlaces();
    return RunInOrderWith<std::vector<std::uint32_t>>(
        scan,
        [&seen, places](const RecordBlock& block, std::vector<std::uint32_t>& piece) {
            seen.Make(block, piece, places);
        },
        [&seen](std::size_t index, std::vector<std::uint32_t>& piece) { seen.Take(index, piece); });
}

TEST_F(BlockScanTest, InOrderEveryBlockIsTakenOnceInFileOrderAfterItsPlaceWasFreed) {
    struct Case {
        std::size_t records;
        std::size_t tailBytes;
        std::size_t perBlock;
        unsigned threads;
    };
    // The last two cases make 500 and 1000 small blocks, giving a make that runs too far ahead of
    // the takes many chances to show.
    const Case cases[] = {
        {0, 0, 3, 4},   {0, 5, 3, 4},   {1, 0, 3, 4},   {10, 7, 3, 4},  {10, 0, 1, 1},
        {10, 0, 20, 4}, {100, 3, 7, 3}, {100, 0, 7, 1}, {500, 0, 1, 8}, {2000, 0, 2, 5},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.records) + " records, " + std::to_string(c.perBlock) + " a block, " +
                                 std::to_string(c.threads) + " threads";
        WriteWholeFile(path_, Records(c.records, c.tailBytes));
        BlockScan scan(File(), {c.perBlock, c.threads});
        InOrder seen;
        const std::size_t kept = RunInOrderInto(scan, seen);
        EXPECT_FALSE(scan.Failed()) << what;
        EXPECT_EQ(scan.Error(), 0) << what;
        EXPECT_EQ(kept, scan.Blocks()) << what;
        EXPECT_EQ(seen.faults, std::vector<std::string>{}) << what;
        // One comparison covers order, gaps and repeats, since the indices were noted in the order
        // the takes came.
        EXPECT_EQ(seen.takenBlocks, Indices(scan.Blocks())) << what;
        EXPECT_EQ(seen.numbers, Numbers(c.records)) << what;
    }
}

TEST_F(BlockScanTest, InOrderAFileCutShortIsTakenToItsLastWholeRecord) {
    for (const unsigned threads : {1u, 4u}) {
        for (const std::size_t left : {std::size_t{0}, std::size_t{6}, std::size_t{50}, std::size_t{99}}) {
            const std::string what = std::to_string(left) + " records left, " + std::to_string(threads) + " threads";
            WriteWholeFile(path_, Records(100));
            BlockScan scan(File(), {7, threads});
            std::filesystem::resize_file(path_, left * RecordSize + 5);
            InOrder seen;
            const std::size_t kept = RunInOrderInto(scan, seen);
            EXPECT_FALSE(scan.Failed()) << what;
            EXPECT_EQ(seen.faults, std::vector<std::string>{}) << what;
            EXPECT_EQ(seen.numbers, Numbers(left)) << what;
            EXPECT_EQ(seen.takenBlocks, Indices(kept)) << what;
        }
    }
}

TEST_F(BlockScanTest, InOrderTheBlocksBeforeOneThatCannotBeReadAreTakenAndTheScanFails) {
    WriteWholeFile(path_, Records(100));
    for (const unsigned threads : {1u, 4u}) {
        for (const auto [nth, error] : ReadFaults) {
            const std::string what = "read " + std::to_string(nth) + " fails, " + std::to_string(threads) + " threads";
            BlockScan scan(File(), {7, threads});
            SetFileError(ENOENT);
            FailFileCallOf("_lread", nth, error);
            InOrder seen;
            const std::size_t kept = RunInOrderInto(scan, seen);
            ClearFileFaults();
            EXPECT_TRUE(scan.Failed()) << what;
            ExpectTheErrorOf({nth, error}, scan, what);
            EXPECT_LT(kept, scan.Blocks()) << what;
            EXPECT_EQ(seen.faults, std::vector<std::string>{}) << what;
            // Stricter than for Run: no block from the failed one on may have been taken at all,
            // even if another thread had already read it.
            EXPECT_EQ(seen.takenBlocks, Indices(kept)) << what;
            EXPECT_EQ(seen.numbers, Numbers(kept * 7)) << what;
            if (threads == 1)
                EXPECT_EQ(kept, static_cast<std::size_t>(nth - 1)) << what;
        }
    }
}

TEST_F(BlockScanTest, InOrderWhatAMakeOrATakeThrowsComesOutOnceEveryReaderStopped) {
    // 1000 records at 7 a block make 143 blocks, so blocks 20 and 30 lie well inside the file and
    // readers still have work left when the throw comes.
    WriteWholeFile(path_, Records(1000));
    for (const unsigned threads : {1u, 4u}) {
        BlockScan scan(File(), {7, threads});
        EXPECT_THROW(scan.RunInOrder(
                         [](const RecordBlock& block, std::size_t) {
                             if (block.index == 30)
                                 throw std::runtime_error("no room");
                         },
                         [](std::size_t, std::size_t) {}),
                     std::runtime_error);
        std::size_t takenAfter = 0;
        // Runs the same scan again after its first run ended in a throw; it must still get as far
        // as the take of block 20.
        EXPECT_THROW(scan.RunInOrder([](const RecordBlock&, std::size_t) {},
                                     [&takenAfter](std::size_t index, std::size_t) {
                                         // Takes come in file order, so one made after the throw
                                         // would have a higher index than 20 and be counted here.
                                         if (index > 20)
                                             ++takenAfter;
                                         if (index == 20)
                                             throw std::runtime_error("no room");
                                     }),
                     std::runtime_error);
        EXPECT_EQ(takenAfter, 0u);
    }
}

TEST_F(BlockScanTest, ASmallFileGetsOneReaderAndALargeOneAReaderForEachFewBlocks) {
    WriteWholeFile(path_, Records(100));
    // The third number is the fewest blocks worth a reader, the second the most readers. 100
    // records at 10 a block are 10 blocks, and 10 / 4 gives 2. At 20 blocks a reader the division
    // gives 0, which is raised to 1; 100 blocks at 4 a reader would be 25, held to 8.
    EXPECT_EQ(BlockScan(File(), {10, 8, 4}).Readers(), 2u);
    EXPECT_EQ(BlockScan(File(), {10, 8, 20}).Readers(), 1u);
    EXPECT_EQ(BlockScan(File(), {1, 8, 4}).Readers(), 8u);
    EXPECT_EQ(BlockScan(File(), {1, 3, 1}).Readers(), 3u);
}

} // namespace
