// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/block_scan.h"

#include "platform/files.h"
#include "platform/processors.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// More readers than this gain little: the copies then wait on memory.
constexpr unsigned MostReaders = 8;
// A reader is worth its start for a megabyte of the file or more.
constexpr std::size_t BlocksPerReader = 8;
// Blocks made ahead of the one taken, for each reader: enough that a reader
// seldom waits for the taker, few enough to stay in the processor's cache.
constexpr std::size_t PlacesPerReader = 4;

// Lowers `end` to `value` unless it is lower already.
void LowerTo(std::atomic<std::size_t>& end, std::size_t value) {
    std::size_t now = end.load();
    while (value < now && !end.compare_exchange_weak(now, value)) {
    }
}

// Waits a little, busily, for `done`, where a processor is free for it; whether it came.
template <typename Done>
bool SpinUntil(bool spin, const Done& done) {
    constexpr int Rounds = 2000;
    for (int round = 0; spin && round < Rounds; ++round) {
        if (done())
            return true;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    return done();
}

// Starts up to `count` threads running `body`; fewer when the system has no
// more to give.
template <typename Body>
void StartThreads(std::vector<std::jthread>& threads, std::size_t count, const Body& body) {
    for (std::size_t k = 0; k < count; ++k) {
        try {
            threads.emplace_back(body);
        } catch (const std::system_error&) {
            return; // no thread to be had: fewer readers do the work
        }
    }
}

} // namespace

BlockScanSplit DefaultBlockScanSplit(std::size_t recordSize) {
    return {RecordsPerBlock(recordSize), std::clamp(ProcessorsToUse(), 1u, MostReaders), BlocksPerReader};
}

BlockScan::BlockScan(const DataFile& file, BlockScanSplit split)
    : recordSize_(file.recordSize), split_(split), file_(_lopen(file.path, OF_READ)) {
    split_.recordsPerBlock = std::max<std::size_t>(1, split_.recordsPerBlock);
    split_.threads = std::max(1u, split_.threads);
    split_.blocksPerReader = std::max<std::size_t>(1, split_.blocksPerReader);
    if (!file_.IsOpen())
        return;
    length_ = FileLength(file_.get());
    records_ = length_ < 0 ? 0 : WholeRecords(length_, recordSize_);
    const auto perBlock = static_cast<std::int64_t>(split_.recordsPerBlock);
    blocks_ = static_cast<std::size_t>((records_ + perBlock - 1) / perBlock);
}

unsigned BlockScan::Readers() const {
    const std::size_t byLength = std::max<std::size_t>(1, blocks_ / split_.blocksPerReader);
    return static_cast<unsigned>(std::min<std::size_t>(split_.threads, byLength));
}

BlockScan::Read BlockScan::ReadBlock(std::size_t b, Buffer& buffer, RecordBlock& block, int& error) const {
    const std::int64_t first = static_cast<std::int64_t>(b * split_.recordsPerBlock);
    const auto wanted = static_cast<std::size_t>(
        std::min<std::int64_t>(records_ - first, static_cast<std::int64_t>(split_.recordsPerBlock)));
    if (!buffer)
        buffer = std::make_unique_for_overwrite<char[]>(split_.recordsPerBlock * recordSize_);
    const long got = ReadFileAt(file_.get(), first * static_cast<std::int64_t>(recordSize_), buffer.get(),
                                static_cast<long>(wanted * recordSize_));
    if (got == HFILE_ERROR) {
        error = FileError() != 0 ? FileError() : EIO;
        return Read::Failed;
    }
    const std::size_t records = static_cast<std::size_t>(got) / recordSize_;
    block = RecordBlock{b, static_cast<std::int32_t>(first), buffer.get(), records};
    return records < wanted ? Read::Short : Read::Whole;
}

void BlockScan::EndRun(bool failed, int error) {
    failed_ = failed;
    error_ = failed ? error : 0;
    if (failed)
        SetFileError(error_);
}

std::size_t BlockScan::Run(const std::function<void(const RecordBlock&)>& visit) {
    std::vector<Read> read(blocks_, Read::Whole);
    // Each failed block's error, set by the reader that met it.
    std::vector<int> errors(blocks_, 0);
    std::atomic<std::size_t> next{0};
    // No reader takes a block from here on: the file ends before it.
    std::atomic<std::size_t> end{blocks_};
    std::exception_ptr thrown;
    std::mutex thrownLock;

    const auto reader = [&] {
        try {
            Buffer buffer;
            for (std::size_t b = next++; b < end.load(); b = next++) {
                RecordBlock block{};
                read[b] = ReadBlock(b, buffer, block, errors[b]);
                if (read[b] != Read::Whole)
                    LowerTo(end, b + 1);
                if (read[b] != Read::Failed && block.records > 0)
                    visit(block);
            }
        } catch (...) {
            const std::lock_guard<std::mutex> locked(thrownLock);
            if (!thrown)
                thrown = std::current_exception();
            LowerTo(end, 0);
        }
    };

    {
        std::vector<std::jthread> others;
        StartThreads(others, std::min<std::size_t>(Readers(), blocks_) - (blocks_ > 0 ? 1 : 0), reader);
        reader();
    } // the other readers are joined here
    if (thrown)
        std::rethrow_exception(thrown);

    const std::size_t kept = end.load();
    const bool failed = kept > 0 && read[kept - 1] == Read::Failed;
    EndRun(failed, failed ? errors[kept - 1] : 0);
    return failed ? kept - 1 : kept;
}

std::size_t BlockScan::PiecePlaces() const {
    return Readers() == 1 ? 1 : Readers() * PlacesPerReader;
}

std::size_t BlockScan::InOrderAlone(const std::function<void(const RecordBlock&, std::size_t)>& make,
                                    const std::function<void(std::size_t, std::size_t)>& take) {
    Buffer buffer;
    std::size_t b = 0;
    for (; b < blocks_; ++b) {
        RecordBlock block{};
        int error = 0;
        const Read read = ReadBlock(b, buffer, block, error);
        if (read == Read::Failed) {
            EndRun(true, error);
            return b;
        }
        if (block.records == 0)
            return b;
        make(block, 0);
        take(b, 0);
        if (read == Read::Short)
            return b + 1;
    }
    return b;
}

std::size_t BlockScan::RunInOrder(const std::function<void(const RecordBlock&, std::size_t place)>& make,
                                  const std::function<void(std::size_t index, std::size_t place)>& take) {
    EndRun(false, 0);
    if (Readers() == 1 || blocks_ <= 1)
        return InOrderAlone(make, take);

    const std::size_t places = PiecePlaces();
    // Each block's state, set once by its reader: how it was read, whether
    // it had records, and that it is done.
    constexpr std::uint8_t Done = 0x80;
    constexpr std::uint8_t HadRecords = 0x40;
    std::vector<std::atomic<std::uint8_t>> state(blocks_);
    // A failed block's error, set by its reader before its state.
    std::vector<int> errors(blocks_, 0);
    std::atomic<std::size_t> next{0};      // the next block a reader claims
    std::atomic<std::size_t> taken{0};     // the blocks taken so far
    std::atomic<std::size_t> end{blocks_}; // no block from here on is made or taken
    // Who sleeps: a wait spins a little first, since the next block (or the
    // next place) is seldom more than a few microseconds away, then sleeps on
    // the lock.
    std::mutex lock;
    std::condition_variable readerWaits; // for a place to make a block into
    std::condition_variable takerWaits;  // for the next block to be made
    std::atomic<int> readersAsleep{0};
    std::atomic<bool> takerAsleep{false};
    std::exception_ptr thrown;
    // Spinning only where a processor is left over for it.
    const bool spin = ProcessorsToUse() > Readers();

    const auto wakeAll = [&] {
        const std::lock_guard<std::mutex> locked(lock);
        readerWaits.notify_all();
        takerWaits.notify_all();
    };
    const auto stop = [&](std::exception_ptr error) {
        {
            const std::lock_guard<std::mutex> locked(lock);
            if (error && !thrown)
                thrown = error;
        }
        LowerTo(end, 0);
        wakeAll();
    };
    const auto awaitPlace = [&](std::size_t b) {
        const auto free = [&] { return b < taken.load() + places || b >= end.load(); };
        if (SpinUntil(spin, free))
            return;
        std::unique_lock<std::mutex> locked(lock);
        ++readersAsleep;
        readerWaits.wait(locked, free);
        --readersAsleep;
    };
    const auto reader = [&] {
        Buffer buffer;
        for (;;) {
            const std::size_t b = next++;
            if (b >= end.load())
                return;
            awaitPlace(b);
            if (b >= end.load())
                return;
            RecordBlock block{};
            const Read result = ReadBlock(b, buffer, block, errors[b]);
            const bool made = result != Read::Failed && block.records > 0;
            if (made) {
                try {
                    make(block, b % places);
                } catch (...) {
                    stop(std::current_exception());
                    return;
                }
            }
            state[b].store(
                static_cast<std::uint8_t>(Done | (made ? HadRecords : 0) | static_cast<std::uint8_t>(result)));
            if (result != Read::Whole) {
                LowerTo(end, b + 1);
                wakeAll();
            } else if (takerAsleep.load()) {
                const std::lock_guard<std::mutex> locked(lock);
                takerWaits.notify_one();
            }
        }
    };

    std::size_t kept = 0;
    {
        std::vector<std::jthread> readers;
        // Whatever ends the taking, the readers stop before they are joined.
        struct StopReaders {
            const decltype(stop)& stopAll; // a name of its own: g++ refuses one that changes meaning
            ~StopReaders() { stopAll(nullptr); }
        } stopReaders{stop};
        StartThreads(readers, Readers(), reader);
        if (readers.empty())
            return InOrderAlone(make, take);
        for (std::size_t t = 0;; ++t) {
            const auto ready = [&] { return t >= end.load() || (state[t].load() & Done) != 0; };
            if (!SpinUntil(spin, ready)) {
                std::unique_lock<std::mutex> locked(lock);
                takerAsleep = true;
                takerWaits.wait(locked, ready);
                takerAsleep = false;
            }
            if (t >= end.load()) {
                break;
            }
            const std::uint8_t done = state[t].load();
            const auto result = static_cast<Read>(done & 0x0F);
            if (result == Read::Failed || (done & HadRecords) == 0) {
                EndRun(result == Read::Failed, errors[t]);
                break;
            }
            try {
                take(t, t % places);
            } catch (...) {
                stop(std::current_exception());
                break;
            }
            kept = t + 1;
            taken = kept;
            if (readersAsleep.load() > 0) {
                const std::lock_guard<std::mutex> locked(lock);
                readerWaits.notify_all();
            }
            if (result == Read::Short)
                break;
        }
    } // the readers are stopped and joined here
    if (thrown)
        std::rethrow_exception(thrown);
    return kept;
}
