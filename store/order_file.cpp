// SPDX-License-Identifier: GPL-3.0-or-later
// The operations on the order file.
#include "store/record_file.h"
#include "store/record_rewrite.h"
#include "store/record_rules.h"
#include "store/record_store.h"

#include <algorithm>
#include <cstring>

// Each operation hands the order file's DataFile to the shared record functions; what is added
// here is the position kept beside the record, the company number and the test for which records a
// rewrite keeps. A negative count means the file could not be counted: CountOrders turns it into
// 0, while NewOrder gives up on it.
std::int32_t CountOrders() {
    return std::max(CountRecords(OrderDataFile()), 0);
}

bool ReadOrder(std::int32_t position, OrderInMemory& order) {
    if (!ReadRecord(OrderDataFile(), position, &order.record))
        return false;
    // Set only after a successful read, so a failed one leaves the old position in place.
    order.Position = position;
    return true;
}

bool WriteOrder(const OrderInMemory& order) {
    return WriteRecord(OrderDataFile(), order.Position, &order.record);
}

StoreResult WriteOrderIfUnchanged(const OrderInMemory& order, const OrderRecord* asRead) {
    return WriteRecordIfUnchanged(OrderDataFile(), order.Position, &order.record, asRead);
}

StoreResult OrderUnchanged(std::int32_t position, const OrderRecord& asRead, const char* deed) {
    return RecordUnchanged(OrderDataFile(), position, &asRead, deed);
}

bool NewOrder(std::int16_t companyId, OrderInMemory& order) {
    const std::int32_t count = CountRecords(OrderDataFile());
    if (count < 0)
        return false;
    order = OrderInMemory(OrderRecord{}, 0); // every byte zero, spare bytes included
    // The position just past the last record: with 7 orders in the file the new one gets 7.
    // Nothing is written here, so a second call before the write gives the same position.
    order.Position = count;
    order.record.CompanyID = companyId;
    return true;
}

bool DeleteOrder(std::int32_t position) {
    return RewriteKeeping(OrderDataFile(),
                          [position](std::int32_t at, const char*) { return KeepAllBut(at, position); });
}

bool DeleteCompanyOrders(std::int16_t companyId) {
    return RewriteKeeping(OrderDataFile(), [companyId](std::int32_t, const char* bytes) {
        return KeepOrderNotOf(*reinterpret_cast<const OrderRecord*>(bytes), companyId);
    });
}
