// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_files.h"

#include "reports/company_names.h"
#include "reports/report_text.h"
#include "store/record_file.h"
#include "store/store_messages.h"

#include <optional>

namespace {

// The company names, read at the first order that needs one.
class CompanyNamesOnDemand {
public:
    // Keeps references only: the callback and the flag must outlive this object. The flag is the
    // one in the report's result, so a failure while loading names marks the whole report.
    CompanyNamesOnDemand(const ReportFailure& failure, bool& filesRead) : failure_(failure), filesRead_(filesRead) {}

    std::string_view NameOf(std::int16_t id) {
        if (!names_)
            Load();
        return names_->NameOf(id);
    }
    // Once the names are there, where the one an order a few places on may want is.
    const void* PlaceOf(std::int16_t id) const { return names_ ? names_->PlaceOf(id) : nullptr; }

private:
    void Load() {
        // Set before the file is opened, so a failed load is not tried again: its message comes
        // once, and later lookups go to the names read so far, perhaps none.
        names_.emplace();
        const DataFile file = CompanyDataFile();
        RecordScan scan(file);
        if (!scan.Opened()) {
            Fail(OpenFailureText(FilePurpose::Reading, file));
            return;
        }
        while (const char* bytes = scan.Next())
            names_->Add(ScannedRecord<CompanyRecord>(bytes));
        // Next gives null both at the end of the file and on a read failure; only Failed tells
        // them apart.
        if (scan.Failed())
            Fail(ReadFailureText(file));
    }

    void Fail(const std::string& message) {
        filesRead_ = false;
        failure_(message);
    }

    const ReportFailure& failure_;
    bool& filesRead_;
    std::optional<CompanyNames> names_;
};

// How many orders ahead a company name is fetched: far enough to arrive in
// time, near enough to be still there.
constexpr std::size_t NamesAhead = 8;

constexpr const char* LinesLostText = "Error, could not read back the report's temporary file.";

// Feeds every order record that can be read to the builder, which asks for company names through
// the lookup as it needs them, then collects the finished text. A failure is reported at once and
// clears filesRead, but the text is finished all the same.
template <typename Builder>
ReportFromFiles Build(Builder& builder, const ReportFailure& failure) {
    ReportFromFiles result;
    CompanyNamesOnDemand companies(failure, result.filesRead);
    const CompanyNameLookup lookup = [&companies](std::int16_t id) { return companies.NameOf(id); };
    const DataFile file = OrderDataFile();
    RecordScan scan(file);
    if (!scan.Opened()) {
        result.filesRead = false;
        failure(OpenFailureText(FilePurpose::Sizing, file));
    } else {
        // The number of whole records in the file, by integer division; a partial record at the
        // end is not counted.
        builder.Expect(static_cast<std::size_t>(scan.Length() / static_cast<std::int64_t>(sizeof(OrderRecord))));
        while (const char* bytes = scan.Next()) {
            const char* ahead = scan.Ahead(NamesAhead);
            // Only a hint to the processor: near the end of the file there may be no record that
            // far ahead, and before the names are loaded there is no place to fetch. PlaceOf does
            // not load them, so the file is still read only on a real lookup.
            if (const void* name = ahead ? companies.PlaceOf(ScannedRecord<OrderRecord>(ahead).CompanyID) : nullptr)
                __builtin_prefetch(name);
            builder.Add(ScannedRecord<OrderRecord>(bytes), lookup);
        }
        if (scan.Failed()) {
            result.filesRead = false;
            failure(ReadFailureText(file));
        }
        scan.Close();
    }
    result.text = builder.Finish();
    // Compiled in only for a builder that has LinesLost. It is asked after Finish, so that a loss
    // while the text is being finished counts too.
    if constexpr (requires { builder.LinesLost(); }) {
        if (builder.LinesLost()) {
            result.filesRead = false;
            failure(LinesLostText);
        }
    }
    return result;
}

} // namespace

ReportFromFiles BuildReportFromFiles(ReportChoice choice, const char* fromText, const char* toText,
                                     std::string_view today, const ReportFailure& failure) {
    if (choice == ReportChoice::Payment) {
        PaymentReportBuilder builder(fromText, toText, today);
        return Build(builder, failure);
    }
    OrderReportBuilder builder(fromText, toText, today);
    return Build(builder, failure);
}

bool StreamReportFromFiles(ReportChoice choice, const char* fromText, const char* toText, std::string_view today,
                           const ReportFailure& failure, const ReportBlocks& blocks) {
    ReportFromFiles tail;
    if (choice == ReportChoice::Payment) {
        PaymentReportBuilder builder(fromText, toText, today, blocks);
        tail = Build(builder, failure);
    } else {
        OrderReportBuilder builder(fromText, toText, today, blocks);
        tail = Build(builder, failure);
    }
    // The builder passes blocks on as it goes; what Finish returns is the rest and goes last. It
    // is handed over after a failure too, so the receiver has to decide whether to drop it.
    blocks(tail.text);
    return tail.filesRead;
}
