// SPDX-License-Identifier: GPL-3.0-or-later
// A CSV file as anyone may hand to import: read into rows with the separator
// its first line names, the rows into company and order records, and both
// files planned as one import.
#include "fuzz/fuzz_support.h"
#include "store/records.h"
#include "transfer/csv_records.h"
#include "transfer/csv_text.h"
#include "transfer/import_plan.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Row {
    std::vector<std::string> fields;
    std::string problem;
};

// Every row, with the lines it begins on never going back; the fields as
// texts of their own, as the reader changes the text it reads.
std::vector<Row> ReadRows(std::string text, char separator) {
    CsvReader reader(text, separator);
    std::vector<Row> rows;
    CsvRow row;
    int lastLine = 0;
    while (reader.Next(row)) {
        FUZZ_CHECK(row.line > lastLine);
        FUZZ_CHECK(!row.fields.empty());
        lastLine = row.line;
        rows.push_back(Row{std::vector<std::string>(row.fields.begin(), row.fields.end()), row.problem});
    }
    return rows;
}

// Rows read without a problem, written again and read back, are the same
// rows (a row of one empty field is an empty line, which is no row).
void CheckRowsReadBack(const std::vector<Row>& rows) {
    std::string written;
    std::vector<std::vector<std::string>> kept;
    for (const Row& row : rows) {
        if (!row.problem.empty())
            return;
        if (row.fields.size() == 1 && row.fields[0].empty())
            continue;
        AppendCsvRow(written, row.fields);
        kept.push_back(row.fields);
    }
    const std::vector<Row> again = ReadRows(written, ',');
    FUZZ_CHECK(again.size() == kept.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        FUZZ_CHECK(again[i].problem.empty());
        FUZZ_CHECK(again[i].fields == kept[i]);
    }
}

bool Terminated(const char* record, const RecordColumn& column) {
    return column.kind == ColumnKind::Money || column.kind == ColumnKind::CompanyID ||
           column.kind == ColumnKind::CompanyName || std::memchr(record + column.offset, '\0', column.width) != nullptr;
}

// Each row after the first becomes one record, its texts terminated within
// their fields.
void CheckRecords(TableKind kind, std::string text, char separator, std::size_t csvRows) {
    CsvRecordReader reader(kind, text, separator);
    std::vector<char> record(RecordSizeOf(kind));
    RecordRow row;
    std::size_t rows = 0;
    for (;;) {
        std::fill(record.begin(), record.end(), '\0');
        if (!reader.Next(record.data(), row))
            break;
        ++rows;
        FUZZ_CHECK(row.replacedFields >= 0);
        if (!row.problem.empty())
            continue;
        for (const RecordColumn& column : ColumnsOf(kind))
            FUZZ_CHECK(Terminated(record.data(), column));
    }
    if (reader.HeaderProblem().empty())
        FUZZ_CHECK(rows + 1 == csvRows);
    else
        FUZZ_CHECK(rows == 0);
}

// The input as a companies file and as an orders file of one import over a
// few stored companies: every new order goes to a company the import knows
// or to a group of no company, and a refused import changes nothing.
void CheckPlan(const std::string& text, char separator) {
    StoredRecords stored;
    for (std::int16_t id = 1; id <= 3; ++id) {
        CompanyRecord company{};
        SetFieldText(company.CompanyName, id == 3 ? "Acme" : "Shared");
        company.CompanyID = id;
        stored.companies.push_back(company);
    }
    std::string companies = text;
    std::string orders = text;
    ImportRequest request;
    request.companies = CsvSource{companies, separator, ""};
    request.orders = CsvSource{orders, separator, ""};
    std::size_t asked = 0;
    const auto allocate = [&asked](std::size_t count) {
        asked = count;
        std::vector<std::int16_t> ids;
        for (std::size_t i = 0; i < count; ++i)
            ids.push_back(static_cast<std::int16_t>(1000 + i));
        return std::optional(ids);
    };
    request.piecesFrom = SIZE_MAX;
    const ImportPlan plan = PlanImport(request, stored, allocate);
    // Read in pieces on several threads, the orders come out the same.
    request.piecesFrom = 0;
    const ImportPlan pieced = PlanImport(request, stored, allocate);
    FUZZ_CHECK(pieced.refusedRows == plan.refusedRows && pieced.failure == plan.failure);
    const std::vector<char> newOrders = plan.newOrders.Records();
    FUZZ_CHECK(pieced.newOrders.Count() == plan.newOrders.Count() &&
               newOrders.size() == plan.newOrders.Count() * OrderRecordSize);
    FUZZ_CHECK(pieced.newOrders.Records() == newOrders);
    FUZZ_CHECK(pieced.replacedFields == plan.replacedFields && pieced.orders.added == plan.orders.added);
    if (!plan.refusedRows.empty() || !plan.failure.empty()) {
        FUZZ_CHECK(!plan.Writes());
        FUZZ_CHECK(asked == 0);
        return;
    }
    const std::size_t newCompanies = plan.newCompanies.Count();
    for (std::size_t i = 0; i < plan.newOrders.Count(); ++i) {
        std::int16_t id = 0;
        std::memcpy(&id, newOrders.data() + i * OrderRecordSize + offsetof(OrderRecord, CompanyID), sizeof id);
        FUZZ_CHECK((id >= 1 && id <= 3) || (id >= 1000 && static_cast<std::size_t>(id - 1000) < asked));
    }
    FUZZ_CHECK(asked >= newCompanies);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char separator = CsvSeparatorOf(text);
    const std::vector<Row> rows = ReadRows(text, separator);
    CheckRowsReadBack(rows);
    CheckRecords(TableKind::Companies, text, separator, rows.size());
    CheckRecords(TableKind::Orders, text, separator, rows.size());
    CheckPlan(text, separator);
    return 0;
}
