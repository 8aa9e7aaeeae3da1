// SPDX-License-Identifier: GPL-3.0-or-later
// The operations on the company file.
#include "platform/profile.h"
#include "store/change_step.h"
#include "store/record_file.h"
#include "store/record_rewrite.h"
#include "store/record_rules.h"
#include "store/record_store.h"
#include "store/settings.h"
#include "store/store_messages.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The identifiers the company file holds; false (the user told) when it
// cannot be read whole, for then one of them may be missing.
bool ReadStoredCompanyIDs(std::vector<std::int16_t>& ids) {
    const DataFile file = CompanyDataFile();
    RecordScan scan(file);
    if (!scan.Opened()) {
        ShowStoreFailure(OpenFailureText(FilePurpose::Reading, file));
        return false;
    }
    while (const char* bytes = scan.Next()) {
        std::int16_t id;
        std::memcpy(&id, bytes + offsetof(CompanyRecord, CompanyID), sizeof id);
        ids.push_back(id);
    }
    if (scan.Failed()) {
        ShowStoreFailure(ReadFailureText(file));
        return false;
    }
    return true;
}

} // namespace

bool AllocateCompanyID(std::int16_t& id) {
    std::vector<std::int16_t> ids;
    switch (AllocateCompanyIDs(1, ids)) {
    case IdentifierSupply::Given:
        id = ids.front();
        return true;
    case IdentifierSupply::TooFew:
        // Every identifier is a stored company's: any one given would be a
        // second company's, and its orders would belong to both.
        ShowStoreMessage("Every company number is in use: Vantrel keeps at most 32,767 companies, so no "
                         "company can be added.");
        return false;
    case IdentifierSupply::Failed:
        return false;
    }
    return false;
}

// Starts from the number in the settings, checks it against the identifiers really stored, and
// moves the setting on before giving any out. `ids` is cleared first and filled last, so it stays
// empty on every result but Given.
IdentifierSupply AllocateCompanyIDs(std::int64_t count, std::vector<std::int16_t>& ids) {
    ids.clear();
    const int next = ReadSettingInt(Setting::NextCompanyID);
    // ReadSettingInt returns a plain number either way, so a failed read shows only here. Going on
    // would choose identifiers from a start that was never read.
    if (ProfileReadError() != 0) {
        ShowStoreMessage(SettingsReadFailureText());
        return IdentifierSupply::Failed;
    }
    std::vector<std::int16_t> stored;
    if (!ReadStoredCompanyIDs(stored))
        return IdentifierSupply::Failed;
    // If 43 is the last one chosen, the setting becomes 44.
    std::vector<std::int16_t> chosen = ChooseCompanyIDs(next, stored, count);
    // An empty choice is a shortage only when something was asked for; a count of 0 is met by
    // giving nothing.
    if (chosen.empty())
        return count > 0 ? IdentifierSupply::TooFew : IdentifierSupply::Given;
    // Handed out only once the key has moved past them (a failed write is told).
    if (!WriteSettingInt(Setting::NextCompanyID, chosen.back() + 1))
        return IdentifierSupply::Failed;
    ids = std::move(chosen);
    return IdentifierSupply::Given;
}

bool ReadCompany(std::int32_t position, CompanyInMemory& company) {
    if (!ReadRecord(CompanyDataFile(), position, &company.record))
        return false;
    // Set only after a successful read, since WriteCompany later uses it to decide which record to
    // overwrite.
    company.Position = position;
    return true;
}

bool WriteCompany(const CompanyInMemory& company) {
    return WriteRecord(CompanyDataFile(), company.Position, &company.record);
}

StoreResult WriteCompanyIfUnchanged(const CompanyInMemory& company, const CompanyRecord* asRead) {
    return WriteRecordIfUnchanged(CompanyDataFile(), company.Position, &company.record, asRead);
}

StoreResult CompanyUnchanged(std::int32_t position, const CompanyRecord& asRead, const char* deed) {
    return RecordUnchanged(CompanyDataFile(), position, &asRead, deed);
}

std::int32_t CountCompanies() {
    // A failed count is negative and becomes 0 here, so callers cannot tell an unreadable file
    // from an empty one. NewCompany calls CountRecords itself for that reason.
    return std::max(CountRecords(CompanyDataFile()), 0);
}

// Prepares a company in memory without writing to the company file. The position is one past the
// last record: with 12 on file, counted from 0, it is 12. The identifier is used up at once, so a
// company that is never saved leaves a gap in the numbers.
bool NewCompany(CompanyInMemory& company) {
    const std::int32_t count = CountRecords(CompanyDataFile());
    std::int16_t id = 0;
    if (count < 0 || !AllocateCompanyID(id))
        return false;
    // Done after both steps that can fail, so `company` is untouched when the result is false.
    // Clearing the whole struct also zeroes the padding and the fields not set below.
    std::memset(&company, 0, sizeof company);
    company.Position = count;
    company.record.CompanyID = id;
    return true;
}

bool FindCompanyByID(std::int16_t id, CompanyInMemory& company) {
    const DataFile file = CompanyDataFile();
    RecordScan scan(file);
    if (!scan.Opened()) {
        ShowStoreFailure(OpenFailureText(FilePurpose::Reading, file));
        return false;
    }
    bool found = false;
    while (const char* bytes = scan.Next()) {
        std::memcpy(&company.record, bytes, CompanyRecordSize);
        if (company.record.CompanyID == id) {
            found = true;
            break;
        }
    }
    if (scan.Failed())
        ShowStoreFailure(ReadFailureText(file));
    company.Position = scan.Position();
    return found;
}

// Goes by position, not identifier, so the position must match the file as it stands now. The
// company's orders are left alone.
bool DeleteCompany(std::int32_t position) {
    return RewriteKeeping(CompanyDataFile(),
                          [position](std::int32_t at, const char*) { return KeepAllBut(at, position); });
}

CompanyDeletion DeleteCompanyWithOrders(std::int32_t position, std::int16_t companyId) {
    const DataFile companies = CompanyDataFile();
    const DataFile orders = OrderDataFile();
    PreparedRewrite orderRewrite;
    PreparedRewrite companyRewrite;
    if (!orderRewrite.Prepare(orders,
                              [companyId](std::int32_t, const char* bytes) {
                                  return KeepOrderNotOf(*reinterpret_cast<const OrderRecord*>(bytes), companyId);
                              }) ||
        !companyRewrite.Prepare(companies,
                                [position](std::int32_t at, const char*) { return KeepAllBut(at, position); }))
        return CompanyDeletion::Nothing;
    // The orders go first: a company left without its orders is whole, while
    // orders left without their company would pass to a later company that
    // got its identifier. Both go as one step, which a kill between the two
    // renames cannot cut in half: the next start finishes it.
    ChangeStep step("the deletion of a company and its orders");
    const bool removesOrders = orderRewrite.LeavesOut();
    if (removesOrders)
        step.Replace(orderRewrite.File());
    if (companyRewrite.LeavesOut())
        step.Replace(companyRewrite.File());
    if (!removesOrders && !companyRewrite.LeavesOut())
        return CompanyDeletion::Whole;
    const StepCommit commit = step.Commit();
    if (commit.done)
        return CompanyDeletion::Whole;
    if (commit.recordFailed)
        return CompanyDeletion::Nothing; // told
    if (commit.replaced == 0) {
        ShowStoreFailure(RenameFailureText);
        return CompanyDeletion::Nothing;
    }
    ShowStoreFailure(CompanyKeptAfterOrdersText(companies, orders));
    return CompanyDeletion::OrdersOnly;
}
