// The operations on the company file.
#include "store/record_file.h"
#include "store/record_rules.h"
#include "store/record_store.h"
#include "store/settings.h"
#include "store/store_messages.h"

#include <cstring>
#include <vector>

namespace {

// The identifiers the company file holds; none when it cannot be read (the
// operation that needs the file then reports it).
std::vector<std::int16_t> StoredCompanyIDs() {
    std::vector<std::int16_t> ids;
    RecordScan scan(CompanyDataFile());
    while (const char* bytes = scan.Next()) {
        std::int16_t id;
        std::memcpy(&id, bytes + offsetof(CompanyRecord, CompanyID), sizeof id);
        ids.push_back(id);
    }
    return ids;
}

} // namespace

std::int16_t AllocateCompanyID() {
    const std::int16_t id = ChooseCompanyID(ReadSettingInt(Setting::NextCompanyID), StoredCompanyIDs());
    WriteSettingInt(Setting::NextCompanyID, id + 1);
    return id;
}

std::int32_t CountCompanies() {
    return CountRecords(CompanyDataFile());
}

bool ReadCompany(std::int32_t position, CompanyInMemory& company) {
    if (!ReadRecord(CompanyDataFile(), position, &company.record))
        return false;
    company.Position = position;
    return true;
}

bool WriteCompany(const CompanyInMemory& company) {
    return WriteRecord(CompanyDataFile(), company.Position, &company.record);
}

void NewCompany(CompanyInMemory& company) {
    std::memset(&company, 0, sizeof company);
    company.Position = CountCompanies();
    company.record.CompanyID = AllocateCompanyID();
}

bool FindCompanyByID(std::int16_t id, CompanyInMemory& company) {
    const DataFile file = CompanyDataFile();
    RecordScan scan(file);
    if (!scan.Opened()) {
        ShowStoreMessage(OpenFailureText(FilePurpose::Reading, file));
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
        ShowStoreMessage(ReadFailureText(file));
    company.Position = scan.Position();
    return found;
}

bool DeleteCompany(std::int32_t position) {
    return RewriteKeeping(CompanyDataFile(),
                          [position](std::int32_t at, const char*) { return KeepAllBut(at, position); });
}
