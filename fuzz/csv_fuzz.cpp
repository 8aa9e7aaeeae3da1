// SPDX-License-Identifier: GPL-3.0-or-later
// A CSV file as anyone may hand to import: read into rows, and the rows into
// company and order records.
#include "fuzz/fuzz_support.h"
#include "store/records.h"
#include "transfer/csv_records.h"
#include "transfer/csv_text.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every row, with the lines it begins on never going back.
std::vector<CsvRow> ReadRows(std::string_view text) {
    CsvReader reader(text);
    std::vector<CsvRow> rows;
    CsvRow row;
    int lastLine = 0;
    while (reader.Next(row)) {
        FUZZ_CHECK(row.line > lastLine);
        FUZZ_CHECK(!row.fields.empty());
        lastLine = row.line;
        rows.push_back(row);
    }
    return rows;
}

// Rows read without a problem, written again and read back, are the same
// rows (a row of one empty field is an empty line, which is no row).
void CheckRowsReadBack(const std::vector<CsvRow>& rows) {
    std::string written;
    std::vector<std::vector<std::string>> kept;
    for (const CsvRow& row : rows) {
        if (!row.problem.empty())
            return;
        if (row.fields.size() == 1 && row.fields[0].empty())
            continue;
        AppendCsvRow(written, row.fields);
        kept.push_back(row.fields);
    }
    const std::vector<CsvRow> again = ReadRows(written);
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

// Each row after the first becomes one record: its texts terminated within
// their fields, an order's company one the lookup gave.
void CheckRecords(TableKind kind, std::string_view text, std::size_t csvRows) {
    CsvRecordReader reader(kind, text, [](const std::string& name) -> std::optional<std::int16_t> {
        if (name.size() % 2 == 0)
            return static_cast<std::int16_t>(name.size());
        return std::nullopt;
    });
    std::vector<char> record;
    RecordRow row;
    std::size_t rows = 0;
    while (reader.Next(record, row)) {
        ++rows;
        FUZZ_CHECK(record.size() == RecordSizeOf(kind));
        FUZZ_CHECK(row.replacedFields >= 0);
        if (!row.problem.empty())
            continue;
        for (const RecordColumn& column : ColumnsOf(kind))
            FUZZ_CHECK(Terminated(record.data(), column));
        if (kind == TableKind::Orders) {
            std::int16_t id = -1;
            std::memcpy(&id, record.data() + offsetof(OrderRecord, CompanyID), sizeof id);
            FUZZ_CHECK(id >= 0 && id % 2 == 0);
        }
    }
    if (reader.HeaderProblem().empty())
        FUZZ_CHECK(rows + 1 == csvRows);
    else
        FUZZ_CHECK(rows == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<CsvRow> rows = ReadRows(text);
    CheckRowsReadBack(rows);
    CheckRecords(TableKind::Companies, text, rows.size());
    CheckRecords(TableKind::Orders, text, rows.size());
    return 0;
}
