// The operations on the order file.
#include "store/record_file.h"
#include "store/record_rules.h"
#include "store/record_store.h"

#include <cstring>

std::int32_t CountOrders() {
    return CountRecords(OrderDataFile());
}

bool ReadOrder(std::int32_t position, OrderInMemory& order) {
    if (!ReadRecord(OrderDataFile(), position, &order.record))
        return false;
    order.Position = position;
    return true;
}

bool WriteOrder(const OrderInMemory& order) {
    return WriteRecord(OrderDataFile(), order.Position, &order.record);
}

void NewOrder(std::int16_t companyId, OrderInMemory& order) {
    order = OrderInMemory(OrderRecord{}, 0); // every byte zero, spare bytes included
    order.Position = CountOrders();
    order.record.CompanyID = companyId;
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
