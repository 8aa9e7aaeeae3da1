// SPDX-License-Identifier: GPL-3.0-or-later
// Export then import is the identity on the records: companies and orders
// made from the input's bytes (any bytes in any text, shared names, orders of
// no company, any amount), written as export writes them and planned as an
// import of both files into empty data files, come back field by field,
// under new identifiers that keep each order with its company.
#include "fuzz/fuzz_support.h"
#include "store/records.h"
#include "transfer/csv_export.h"
#include "transfer/import_plan.h"
#include "transfer/record_columns.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t Next32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Next();
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A text of any bytes but zero, up to the field's width less its terminator;
// long runs of one byte reach a field's end from a short input.
void FillText(Bytes& bytes, char* field, std::size_t width) {
    std::memset(field, 0, width);
    const std::size_t length = (width > 256 ? bytes.Next() << 8 | bytes.Next() : bytes.Next()) % width;
    const std::uint8_t fill = bytes.Next();
    const bool run = fill % 4 == 0;
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t b = run && i > 0 ? fill : bytes.Next();
        field[i] = static_cast<char>(b == 0 ? 1 : b);
    }
}

void FillDate(Bytes& bytes, char* field, std::size_t width) {
    std::memset(field, 0, width);
    const std::uint8_t pick = bytes.Next();
    if (pick % 3 == 0)
        return;
    const int month = 1 + pick % 12;
    const int day = 1 + bytes.Next() % 28;
    const int year = bytes.Next() % 100;
    std::snprintf(field, width, pick % 3 == 1 ? "%02d/%02d/%02d" : "%02d/%02d/19%02d", month, day, year);
    if (pick % 3 == 2 && year >= 70)
        std::snprintf(field, width, "%02d/%02d/%02d", month, day, year); // four digits there read back as two
}

const char* const Names[] = {"Shared Name", "shared name", "Acme", "", "=SUM(A1)", "'-x"};

void Fill(TableKind kind, Bytes& bytes, char* record) {
    for (const RecordColumn& column : ColumnsOf(kind)) {
        switch (column.kind) {
        case ColumnKind::Money: {
            const float value = std::bit_cast<float>(bytes.Next32());
            std::memcpy(record + column.offset, &value, sizeof value);
            break;
        }
        case ColumnKind::Date:
            FillDate(bytes, record + column.offset, column.width);
            break;
        case ColumnKind::Text:
        case ColumnKind::Notes:
            FillText(bytes, record + column.offset, column.width);
            break;
        default:
            break;
        }
    }
}

// A note whose line breaks are LF alone comes back with CR LF, as the
// program keeps notes, where they fit: the one change an import makes.
std::string Expected(const RecordColumn& column, const char* record) {
    std::string text = FieldTextAt(record, column);
    if (column.kind != ColumnKind::Notes || text.find('\r') != std::string::npos ||
        text.find('\n') == std::string::npos ||
        text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= column.width)
        return text;
    std::string crLf;
    for (const char c : text) {
        if (c == '\n')
            crLf += '\r';
        crLf += c;
    }
    return crLf;
}

void CheckSameFields(TableKind kind, const char* before, const char* after) {
    for (const RecordColumn& column : ColumnsOf(kind)) {
        if (column.kind == ColumnKind::Money) {
            float a = 0.0f;
            float b = 0.0f;
            std::memcpy(&a, before + column.offset, sizeof a);
            std::memcpy(&b, after + column.offset, sizeof b);
            FUZZ_CHECK(std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) || (a != a && b != b));
        } else if (column.kind != ColumnKind::CompanyID && column.kind != ColumnKind::CompanyName) {
            const std::string expected = Expected(column, before);
            FUZZ_CHECK(FieldTextAt(after, column) == expected);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const std::size_t companyCount = bytes.Next() % 6;
    const std::size_t orderCount = bytes.Next() % 8;
    std::vector<CompanyRecord> companies(companyCount);
    std::vector<OrderRecord> orders(orderCount);
    // Distinct identifiers with gaps; orders of ids 900 and 901 have no company.
    for (std::size_t i = 0; i < companyCount; ++i) {
        CompanyRecord& company = companies[i];
        std::memset(&company, 0, sizeof company);
        Fill(TableKind::Companies, bytes, reinterpret_cast<char*>(&company));
        if (bytes.Next() % 2 == 0)
            SetFieldText(company.CompanyName, Names[bytes.Next() % std::size(Names)]);
        company.CompanyID = static_cast<std::int16_t>(3 * i + 1 + bytes.Next() % 3);
    }
    for (OrderRecord& order : orders) {
        std::memset(&order, 0, sizeof order);
        Fill(TableKind::Orders, bytes, reinterpret_cast<char*>(&order));
        const std::uint8_t owner = bytes.Next();
        order.CompanyID = companyCount > 0 && owner % 4 != 0 ? companies[owner % companyCount].CompanyID
                                                             : static_cast<std::int16_t>(900 + owner % 2);
    }

    // The export of both files.
    std::string companiesCsv;
    std::string ordersCsv;
    AppendCsvHeader(companiesCsv, TableKind::Companies);
    AppendCsvHeader(ordersCsv, TableKind::Orders);
    std::map<std::int16_t, std::string> nameOf;
    for (const CompanyRecord& company : companies) {
        AppendCsvRecord(companiesCsv, TableKind::Companies, reinterpret_cast<const char*>(&company));
        nameOf.emplace(company.CompanyID, FieldText(company.CompanyName));
    }
    for (const OrderRecord& order : orders) {
        const auto name = nameOf.find(order.CompanyID);
        AppendCsvRecord(ordersCsv, TableKind::Orders, reinterpret_cast<const char*>(&order),
                        name == nameOf.end() ? std::string_view() : std::string_view(name->second));
    }

    // Its import into empty data files.
    ImportRequest request;
    request.companies = CsvSource{companiesCsv, ',', ""};
    request.orders = CsvSource{ordersCsv, ',', ""};
    request.piecesFrom = bytes.Next() % 2 == 0 ? 0 : SIZE_MAX; // on several threads, or one
    const ImportPlan plan = PlanImport(request, StoredRecords{}, [](std::size_t count) {
        std::vector<std::int16_t> ids;
        for (std::size_t i = 0; i < count; ++i)
            ids.push_back(static_cast<std::int16_t>(1 + i));
        return std::optional(ids);
    });
    if (!plan.refusedRows.empty())
        FuzzFailure(__FILE__, __LINE__, plan.refusedRows[0].c_str());
    FUZZ_CHECK(plan.failure.empty());
    const std::vector<char> newCompanies = plan.newCompanies.Records();
    FUZZ_CHECK(newCompanies.size() == companyCount * CompanyRecordSize);
    const std::vector<char> newOrders = plan.newOrders.Records();
    FUZZ_CHECK(newOrders.size() == orderCount * OrderRecordSize);

    std::map<std::int16_t, std::int16_t> newIdOf;
    std::map<std::int16_t, std::int16_t> oldIdOf;
    for (std::size_t i = 0; i < companyCount; ++i) {
        const char* after = newCompanies.data() + i * CompanyRecordSize;
        CheckSameFields(TableKind::Companies, reinterpret_cast<const char*>(&companies[i]), after);
        std::int16_t id = 0;
        std::memcpy(&id, after + offsetof(CompanyRecord, CompanyID), sizeof id);
        FUZZ_CHECK(oldIdOf.emplace(id, companies[i].CompanyID).second);
        newIdOf[companies[i].CompanyID] = id;
    }
    // Each order with its company; the orders of no company stay of none,
    // those of one old identifier together and apart from the others.
    std::map<std::int16_t, std::int16_t> orphanIdOf;
    for (std::size_t i = 0; i < orderCount; ++i) {
        const char* after = newOrders.data() + i * OrderRecordSize;
        CheckSameFields(TableKind::Orders, reinterpret_cast<const char*>(&orders[i]), after);
        std::int16_t id = 0;
        std::memcpy(&id, after + offsetof(OrderRecord, CompanyID), sizeof id);
        const auto company = newIdOf.find(orders[i].CompanyID);
        if (company != newIdOf.end()) {
            FUZZ_CHECK(id == company->second);
        } else {
            FUZZ_CHECK(oldIdOf.find(id) == oldIdOf.end());
            const auto [group, added] = orphanIdOf.emplace(orders[i].CompanyID, id);
            FUZZ_CHECK(group->second == id);
        }
    }
    std::map<std::int16_t, int> orphanGroups;
    for (const auto& [old, id] : orphanIdOf)
        FUZZ_CHECK(++orphanGroups[id] == 1);
    return 0;
}
