// SPDX-License-Identifier: GPL-3.0-or-later
// Walking a whole data file record by record, read in large blocks.
#include "store/record_file.h"
#include "store/record_store.h"
#include "store/store_messages.h"

#include <cstring>

namespace {

// Passes each record of a data file, with its position, to a visitor until the visitor returns
// false or the records end. One record object is refilled for every visit, so a visitor must copy
// what it keeps.
template <typename InMemory>
bool Walk(const DataFile& file, const std::function<bool(const InMemory&)>& visit) {
    RecordScan scan(file);
    if (!scan.Opened()) {
        ShowStoreFailure(OpenFailureText(FilePurpose::Reading, file));
        return false;
    }
    InMemory record;
    while (const char* bytes = scan.Next()) {
        std::memcpy(&record.record, bytes, sizeof record.record);
        record.Position = scan.Position();
        // Stopping early still counts as success; false is kept for a failed open or read.
        if (!visit(record))
            return true;
    }
    // The loop also ends on a read error, so the scan is asked which it was.
    if (scan.Failed()) {
        ShowStoreFailure(ReadFailureText(file));
        return false;
    }
    return true;
}

} // namespace

bool ForEachCompany(const std::function<bool(const CompanyInMemory& company)>& visit) {
    return Walk<CompanyInMemory>(CompanyDataFile(), visit);
}

bool ForEachOrder(const std::function<bool(const OrderInMemory& order)>& visit) {
    return Walk<OrderInMemory>(OrderDataFile(), visit);
}
