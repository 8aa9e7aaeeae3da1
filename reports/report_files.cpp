// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_files.h"

#include "platform/files.h"
#include "reports/company_names.h"
#include "reports/late_list.h"
#include "reports/late_report.h"
#include "reports/report_text.h"
#include "store/block_scan.h"
#include "store/record_file.h"
#include "store/store_messages.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <optional>
#include <type_traits>

namespace {

// What a company record gives the names, kept while its block is reused.
struct NamedCompany {
    std::int16_t companyID;
    char name[sizeof(CompanyRecord::CompanyName)];
};

} // namespace

bool ReadCompanyNames(CompanyNames& names, const BlockScanSplit& split, std::string& failure) {
    const DataFile file = CompanyDataFile();
    BlockScan scan(file, split);
    if (!scan.Opened()) {
        failure = OpenFailureText(FilePurpose::Reading, file);
        return false;
    }
    // The first company with an identifier names it: the blocks' names go in in file order.
    std::vector<std::vector<NamedCompany>> pieces(scan.Blocks());
    const std::size_t kept = scan.Run([&pieces](const RecordBlock& block) {
        std::vector<NamedCompany>& piece = pieces[block.index];
        piece.resize(block.records);
        for (std::size_t i = 0; i < block.records; ++i) {
            const auto& company = ScannedRecord<CompanyRecord>(block.bytes + i * sizeof(CompanyRecord));
            piece[i].companyID = company.CompanyID;
            std::memcpy(piece[i].name, company.CompanyName, sizeof piece[i].name);
        }
    });
    CompanyRecord company{};
    for (std::size_t b = 0; b < kept; ++b) {
        for (const NamedCompany& named : pieces[b]) {
            company.CompanyID = named.companyID;
            std::memcpy(company.CompanyName, named.name, sizeof company.CompanyName);
            names.Add(company);
        }
    }
    if (scan.Failed()) {
        failure = ReadFailureText(file);
        return false;
    }
    return true;
}

namespace {

// The company names, read at the first order that needs one, on whichever
// thread that is; a failure is kept, with the error of the call that failed
// there, for the report to tell on its own thread.
class CompanyNamesOnDemand {
public:
    // The company file in blocks of about the size the order file's split gives.
    explicit CompanyNamesOnDemand(BlockScanSplit split) : split_(split) {
        split_.recordsPerBlock =
            std::max<std::size_t>(1, split.recordsPerBlock * sizeof(OrderRecord) / sizeof(CompanyRecord));
    }

    std::string_view NameOf(std::int16_t id) {
        if (!loadedYet_.load(std::memory_order_acquire))
            std::call_once(loaded_, [this] { Load(); });
        return names_.NameOf(id);
    }
    // Whether the names were read, or their read failed.
    bool Loaded() const { return loadedYet_.load(); }
    // Once the names are there, where the one an order a few places on may want is.
    const void* PlaceOf(std::int16_t id) const { return loadedYet_.load() ? names_.PlaceOf(id) : nullptr; }
    // The failure of the load, once, when there was one and the load is over;
    // FileError() is then its error on this thread too.
    std::optional<std::string> TakeFailure() {
        if (!loadedYet_.load() || failureTold_ || failure_.empty())
            return std::nullopt;
        failureTold_ = true;
        SetFileError(failureError_);
        return failure_;
    }

private:
    void Load() {
        if (!ReadCompanyNames(names_, split_, failure_))
            failureError_ = FileError();
        loadedYet_.store(true);
    }

    BlockScanSplit split_;
    std::once_flag loaded_;
    std::atomic<bool> loadedYet_{false};
    CompanyNames names_;
    std::string failure_;
    int failureError_ = 0;
    bool failureTold_ = false;
};

// How many orders ahead a company name is fetched: far enough to arrive in
// time, near enough to be still there.
constexpr std::size_t NamesAhead = 8;

constexpr const char* LinesLostText = "Error, could not read back the report's temporary file.";

template <typename Use>
void ForEachOrderOf(const RecordBlock& block, CompanyNamesOnDemand& companies, Use use) {
    for (std::size_t i = 0; i < block.records; ++i) {
        if (i + NamesAhead < block.records) {
            const auto& ahead = ScannedRecord<OrderRecord>(block.bytes + (i + NamesAhead) * sizeof(OrderRecord));
            if (const void* name = companies.PlaceOf(ahead.CompanyID))
                __builtin_prefetch(name);
        }
        use(ScannedRecord<OrderRecord>(block.bytes + i * sizeof(OrderRecord)));
    }
}

template <typename Builder>
ReportFromFiles Build(Builder& builder, const ReportFailure& failure, BlockScanSplit split) {
    ReportFromFiles result;
    const auto fail = [&](const std::string& message) {
        result.filesRead = false;
        failure(message);
    };
    CompanyNamesOnDemand companies(split);
    // Once the names are read, and a failure told, there is nothing more to tell.
    bool namesSettled = false;
    const auto tellNamesFailure = [&] {
        if (namesSettled)
            return;
        if (const std::optional<std::string> message = companies.TakeFailure())
            fail(*message);
        namesSettled = companies.Loaded();
    };
    // The order and payment reports call the names straight; the others through a function.
    const auto direct = [&companies](std::int16_t id) { return companies.NameOf(id); };
    const CompanyNameLookup lookup = direct;
    static constexpr bool takesAnyLookup =
        std::is_same_v<Builder, OrderReportBuilder> || std::is_same_v<Builder, PaymentReportBuilder>;
    const DataFile file = OrderDataFile();
    BlockScan scan(file, split);
    if (!scan.Opened()) {
        fail(OpenFailureText(FilePurpose::Sizing, file));
    } else {
        builder.Expect(static_cast<std::size_t>(scan.Length() / static_cast<std::int64_t>(sizeof(OrderRecord))));
        if (scan.Readers() == 1) {
            // Order after order on this thread, as the builder takes them.
            scan.RunInOrder(
                [&](const RecordBlock& block, std::size_t) {
                    ForEachOrderOf(block, companies, [&](const OrderRecord& order) {
                        if constexpr (takesAnyLookup)
                            builder.Add(order, direct);
                        else
                            builder.Add(order, lookup);
                        tellNamesFailure();
                    });
                },
                [](std::size_t, std::size_t) {});
        } else {
            // The lines of each block made on the readers' threads, added in file order here.
            RunInOrderWith<ReportLines>(
                scan,
                [&](const RecordBlock& block, ReportLines& lines) {
                    lines.Clear();
                    ForEachOrderOf(block, companies, [&](const OrderRecord& order) {
                        if constexpr (takesAnyLookup)
                            builder.MakeLines(order, direct, lines);
                        else
                            builder.MakeLines(order, lookup, lines);
                    });
                },
                [&](std::size_t, const ReportLines& lines) {
                    if (!lines.lines.empty())
                        tellNamesFailure();
                    builder.AddLines(lines);
                });
        }
        if (scan.Failed())
            fail(ReadFailureText(file));
    }
    result.text = builder.Finish();
    if constexpr (requires { builder.LinesLost(); }) {
        if (builder.LinesLost())
            fail(LinesLostText);
    }
    return result;
}

} // namespace

ReportFromFiles BuildReportFromFiles(ReportChoice choice, const char* fromText, const char* toText,
                                     std::string_view today, const ReportFailure& failure, BlockScanSplit split) {
    if (choice == ReportChoice::Payment) {
        PaymentReportBuilder builder(fromText, toText, today);
        return Build(builder, failure, split);
    }
    OrderReportBuilder builder(fromText, toText, today);
    return Build(builder, failure, split);
}

ReportFromFiles BuildReportFromFiles(ReportChoice choice, const char* fromText, const char* toText,
                                     std::string_view today, const ReportFailure& failure) {
    return BuildReportFromFiles(choice, fromText, toText, today, failure, ReportSplit());
}

bool StreamReportFromFiles(ReportChoice choice, const char* fromText, const char* toText, std::string_view today,
                           const ReportFailure& failure, const ReportBlocks& blocks, BlockScanSplit split) {
    ReportFromFiles tail;
    if (choice == ReportChoice::Payment) {
        PaymentReportBuilder builder(fromText, toText, today, blocks);
        tail = Build(builder, failure, split);
    } else {
        OrderReportBuilder builder(fromText, toText, today, blocks);
        tail = Build(builder, failure, split);
    }
    blocks(tail.text);
    return tail.filesRead;
}

bool StreamReportFromFiles(ReportChoice choice, const char* fromText, const char* toText, std::string_view today,
                           const ReportFailure& failure, const ReportBlocks& blocks) {
    return StreamReportFromFiles(choice, fromText, toText, today, failure, blocks, ReportSplit());
}

ReportFromFiles BuildLateReportFromFiles(const char* fromText, const char* toText, const LocalDate& today,
                                         const TransitTimes& times, const ReportFailure& failure,
                                         BlockScanSplit split) {
    LateReportBuilder builder(fromText, toText, today, times);
    return Build(builder, failure, split);
}

bool StreamLateReportFromFiles(const char* fromText, const char* toText, const LocalDate& today,
                               const TransitTimes& times, const ReportFailure& failure, const ReportBlocks& blocks,
                               BlockScanSplit split) {
    LateReportBuilder builder(fromText, toText, today, times, blocks);
    const ReportFromFiles tail = Build(builder, failure, split);
    blocks(tail.text);
    return tail.filesRead;
}

LateListFromFiles BuildLateListFromFiles(const LocalDate& today, const TransitTimes& times,
                                         const ReportFailure& failure, BlockScanSplit split) {
    LateListBuilder builder(today, times);
    ReportFromFiles built = Build(builder, failure, split);
    return LateListFromFiles{std::move(built.text), built.filesRead, builder.Count()};
}

BlockScanSplit ReportSplit() {
    return DefaultBlockScanSplit(sizeof(OrderRecord));
}
