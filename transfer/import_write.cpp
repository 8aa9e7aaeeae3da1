// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/import_write.h"

#include "store/change_step.h"
#include "store/record_appender.h"
#include "store/record_file.h"
#include "store/safe_file.h"
#include "store/store_messages.h"

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace {

// The records made and written at a time: a few hundred kilobytes, which
// stay in the processor's cache between their making and their writing.
constexpr std::size_t AppendedRecordsAtOnce = 256;

// One data file written anew: its records with the changed ones in their
// places, then the new ones; put in place by the step.
template <typename Record>
bool Renew(const DataFile& file, std::span<const std::pair<std::int32_t, Record>> changed, const NewRecords& added,
           SafeFileWriter& out) {
    if (out.Failed()) {
        ShowStoreFailure(OpenFailureText(FilePurpose::Writing, file));
        return false;
    }
    RecordScan scan(file);
    if (!scan.Opened()) {
        ShowStoreFailure(OpenFailureText(FilePurpose::Writing, file));
        return false;
    }
    std::vector<char> block;
    block.reserve(RecordsPerBlock(file.recordSize) * file.recordSize);
    const auto flush = [&] {
        const bool written = block.empty() || out.Write(block.data(), block.size());
        block.clear();
        return written;
    };
    std::size_t next = 0;
    while (const char* record = scan.Next()) {
        if (next < changed.size() && changed[next].first == scan.Position())
            record = reinterpret_cast<const char*>(&changed[next++].second);
        block.insert(block.end(), record, record + file.recordSize);
        if (block.size() + file.recordSize > block.capacity() && !flush()) {
            ShowStoreFailure(TemporaryWriteFailureText(file));
            return false;
        }
    }
    if (scan.Failed()) {
        ShowStoreFailure(ReadFailureText(file));
        return false;
    }
    scan.Close();
    const auto write = [&](const char* records, std::size_t count) {
        return out.Write(records, count * file.recordSize);
    };
    if (!flush() || !added.ForEachBlock(AppendedRecordsAtOnce, write) || !out.Prepare()) {
        ShowStoreFailure(TemporaryWriteFailureText(file));
        return false;
    }
    return MayChangeFile(file, scan.Length());
}

bool AppendAll(RecordAppender& append, const NewRecords& added) {
    return added.ForEachBlock(AppendedRecordsAtOnce, [&append](const char* records, std::size_t count) {
        return append.AppendMany(records, count);
    }) && append.Finish();
}

std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "the import of 3 companies and 5 orders", as a later start names the step.
std::string WhatIsImported(const ImportPlan& plan) {
    std::string what;
    const auto add = [&what](std::size_t added, std::size_t changed, const char* one, const char* many) {
        if (added + changed == 0)
            return;
        what += (what.empty() ? "" : " and ") + Counted(added + changed, one, many);
    };
    add(plan.newCompanies.Count(), plan.changedCompanies.size(), "company", "companies");
    add(plan.newOrders.Count(), plan.changedOrders.size(), "order", "orders");
    return "the import of " + what;
}

} // namespace

ImportWritten WriteImportPlan(const ImportPlan& plan) {
    const DataFile companies = CompanyDataFile();
    const DataFile orders = OrderDataFile();
    const bool renewCompanies = !plan.changedCompanies.empty();
    const bool renewOrders = !plan.changedOrders.empty();
    ChangeStep step(WhatIsImported(plan));

    // The files that only gain records: every appender before the step begins.
    std::optional<RecordAppender> companyAppend;
    std::optional<RecordAppender> orderAppend;
    if (!renewCompanies && !plan.newCompanies.empty())
        companyAppend.emplace(companies, step);
    if (!renewOrders && !plan.newOrders.empty())
        orderAppend.emplace(orders, step);
    if ((companyAppend && !companyAppend->Opened()) || (orderAppend && !orderAppend->Opened()))
        return ImportWritten::Nothing;

    // Companies first: new orders whose companies are not yet there would be
    // orders of no company, which a later new company could take over.
    std::unique_ptr<SafeFileWriter> companyFile;
    std::unique_ptr<SafeFileWriter> orderFile;
    if (renewCompanies) {
        companyFile = std::make_unique<SafeFileWriter>(companies.path);
        if (!Renew(companies, std::span(plan.changedCompanies), plan.newCompanies, *companyFile))
            return ImportWritten::Nothing;
        step.Replace(*companyFile);
    }
    if (renewOrders) {
        orderFile = std::make_unique<SafeFileWriter>(orders.path);
        if (!Renew(orders, std::span(plan.changedOrders), plan.newOrders, *orderFile))
            return ImportWritten::Nothing;
        step.Replace(*orderFile);
    }
    const auto failed = [&step] { return step.TakenBack() ? ImportWritten::Nothing : ImportWritten::UntilNextStart; };
    if ((companyAppend && !AppendAll(*companyAppend, plan.newCompanies)) ||
        (orderAppend && !AppendAll(*orderAppend, plan.newOrders)))
        return failed();
    const StepCommit commit = step.Commit();
    if (commit.done)
        return ImportWritten::Whole;
    if (commit.recordFailed || (!renewCompanies && !renewOrders))
        return failed(); // told
    // Only the company file's renewal took its place (the appends with it):
    // the import's report says so.
    if (commit.replaced > 0)
        return ImportWritten::CompaniesOnly;
    ShowStoreFailure(RenameFailureText);
    return failed();
}
