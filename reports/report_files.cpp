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
    CompanyNamesOnDemand(const ReportFailure& failure, bool& filesRead) : failure_(failure), filesRead_(filesRead) {}

    std::string_view NameOf(std::int16_t id) {
        if (!names_)
            Load();
        return names_->NameOf(id);
    }

private:
    void Load() {
        names_.emplace();
        const DataFile file = CompanyDataFile();
        RecordScan scan(file);
        if (!scan.Opened()) {
            Fail(OpenFailureText(FilePurpose::Reading, file));
            return;
        }
        while (const char* bytes = scan.Next())
            names_->Add(ScannedRecord<CompanyRecord>(bytes));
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
        builder.Expect(static_cast<std::size_t>(scan.Length() / static_cast<std::int64_t>(sizeof(OrderRecord))));
        while (const char* bytes = scan.Next())
            builder.Add(ScannedRecord<OrderRecord>(bytes), lookup);
        if (scan.Failed()) {
            result.filesRead = false;
            failure(ReadFailureText(file));
        }
        scan.Close();
    }
    result.text = builder.Finish();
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
