// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/order_files.h"

#include "store/record_file.h"
#include "store/store_messages.h"

namespace {

// Feeds every record of the file to `add`; false after a failure, which has
// been reported.
template <typename Record, typename Add>
bool ScanFile(const DataFile& file, const SearchFailure& failure, Add add) {
    RecordScan scan(file);
    if (!scan.Opened()) {
        failure(OpenFailureText(FilePurpose::Reading, file));
        return false;
    }
    while (const char* bytes = scan.Next())
        add(ScannedRecord<Record>(bytes), scan.Position());
    if (scan.Failed()) {
        failure(ReadFailureText(file));
        return false;
    }
    return true;
}

} // namespace

OrdersFound FindOrdersInFiles(std::string_view ansiText, const SearchFailure& failure) {
    OrdersFound result;
    OrderSearch search(ansiText);
    result.filesRead =
        ScanFile<CompanyRecord>(
            CompanyDataFile(), failure,
            [&search](const CompanyRecord& company, std::int32_t position) { search.AddCompany(company, position); }) &&
        ScanFile<OrderRecord>(OrderDataFile(), failure, [&search](const OrderRecord& order, std::int32_t position) {
            search.AddOrder(order, position);
        });
    if (result.filesRead)
        result.orders = search.TakeFound();
    return result;
}
