// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/spending_files.h"

#include "store/block_scan.h"
#include "store/record_file.h"
#include "store/store_messages.h"

#include <memory>
#include <mutex>
#include <vector>

namespace {

// One tally for each reader at work: a reader takes one that is free for
// each block and gives it back after it.
class TallyPool {
public:
    explicit TallyPool(const ReportRange& range) : range_(range) {}
    std::unique_ptr<SpendingTally> Take() {
        const std::lock_guard<std::mutex> locked(lock_);
        if (free_.empty())
            return std::make_unique<SpendingTally>(range_);
        std::unique_ptr<SpendingTally> tally = std::move(free_.back());
        free_.pop_back();
        return tally;
    }
    void GiveBack(std::unique_ptr<SpendingTally> tally) {
        const std::lock_guard<std::mutex> locked(lock_);
        free_.push_back(std::move(tally));
    }
    // Every tally added up; the pool is empty afterwards.
    SpendingTally Sum() {
        SpendingTally sum(range_);
        for (const std::unique_ptr<SpendingTally>& tally : free_)
            sum.Add(*tally);
        free_.clear();
        return sum;
    }

private:
    ReportRange range_;
    std::mutex lock_;
    std::vector<std::unique_ptr<SpendingTally>> free_;
};

// The orders of the file one block after another, on this thread: when the
// file was cut short while the readers were at work, blocks past its new end
// may have been counted, so it is read again as it now stands.
bool TallyInTurn(const DataFile& file, SpendingTally& tally) {
    RecordScan scan(file);
    if (!scan.Opened())
        return false;
    while (const char* bytes = scan.Next())
        tally.Add(ScannedRecord<OrderRecord>(bytes));
    return !scan.Failed();
}

} // namespace

SpendingFromFiles BuildSpendingFromFiles(const char* fromText, const char* toText, const ReportFailure& failure,
                                         unsigned threads) {
    SpendingFromFiles result;
    const ReportRange range = MakeReportRange(fromText, toText);
    SpendingTally tally(range);
    const DataFile file = OrderDataFile();
    BlockScanSplit split = DefaultBlockScanSplit(file.recordSize);
    if (threads != 0)
        split.threads = threads;
    BlockScan scan(file, split);
    if (!scan.Opened()) {
        result.filesRead = false;
        failure(OpenFailureText(FilePurpose::Sizing, file));
    } else {
        TallyPool pool(range);
        const std::size_t kept = scan.Run([&pool](const RecordBlock& block) {
            std::unique_ptr<SpendingTally> mine = pool.Take();
            for (std::size_t i = 0; i < block.records; ++i)
                mine->Add(ScannedRecord<OrderRecord>(block.bytes + i * sizeof(OrderRecord)));
            pool.GiveBack(std::move(mine));
        });
        if (scan.Failed()) {
            result.filesRead = false;
            failure(ReadFailureText(file));
        } else if (kept == scan.Blocks()) {
            tally = pool.Sum();
        } else if (!TallyInTurn(file, tally)) {
            result.filesRead = false;
            failure(ReadFailureText(file));
        }
    }
    CompanyNames names;
    std::string namesFailure;
    if (tally.Listed() && !ReadCompanyNames(names, DefaultBlockScanSplit(sizeof(CompanyRecord)), namesFailure)) {
        result.filesRead = false;
        failure(namesFailure);
    }
    result.chart = tally.Chart(names);
    return result;
}
