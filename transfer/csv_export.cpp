// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/csv_export.h"

#include "platform/files.h"
#include "reports/company_names.h"
#include "store/ansi_text.h"
#include "store/money_text.h"
#include "store/record_file.h"
#include "store/safe_file.h"
#include "store/store_messages.h"
#include "transfer/csv_text.h"

#include <cstring>
#include <new>

namespace {

// Rows are handed on in blocks of about this size.
constexpr std::size_t BlockBytes = 1 << 20;

// Gives one column's value as UTF-8 text, still without quotes: AppendCsvField adds those. For the
// CompanyName column nothing is read from the record; the text is the name the caller looked up.
std::string FieldCsvText(const char* record, const RecordColumn& column, std::string_view companyName) {
    switch (column.kind) {
    case ColumnKind::Money: {
        // Copied out byte by byte, as the record is a plain char buffer that may not be read
        // through a float pointer.
        float amount = 0.0f;
        std::memcpy(&amount, record + column.offset, sizeof amount);
        return MoneyText(amount);
    }
    case ColumnKind::CompanyID: {
        std::int16_t id = 0;
        std::memcpy(&id, record + column.offset, sizeof id);
        return std::to_string(id);
    }
    case ColumnKind::CompanyName:
        return AnsiToUtf8(companyName);
    default:
        return AnsiToUtf8(FieldTextAt(record, column));
    }
}

// The company names by identifier, from one pass over the company file.
bool ReadCompanyNames(CompanyNames& names, const TransferFailure& failure) {
    const DataFile file = CompanyDataFile();
    RecordScan scan(file);
    if (!scan.Opened()) {
        failure(OpenFailureText(FilePurpose::Reading, file));
        return false;
    }
    while (const char* bytes = scan.Next())
        names.Add(*std::launder(reinterpret_cast<const CompanyRecord*>(bytes)));
    // Next ends the loop with null both at the end of the file and on a read error, so only Failed
    // tells whether the names are complete.
    if (scan.Failed()) {
        failure(ReadFailureText(file));
        return false;
    }
    return true;
}

// For example, "Error, could not read the file a.csv" becomes that text, a colon, a line break,
// the reason for the error code and a full stop.
std::string WithReason(std::string text, int error) {
    return text + ":\n" + FileErrorText(error) + ".";
}

} // namespace

// Walks the same ColumnsOf list as AppendCsvRecord, which keeps each name above its own field.
void AppendCsvHeader(std::string& out, TableKind kind) {
    std::vector<std::string> names;
    for (const RecordColumn& column : ColumnsOf(kind))
        names.emplace_back(column.name);
    AppendCsvRow(out, names);
}

// The record must be a whole one of the given kind, since the fields are read at that kind's
// offsets.
void AppendCsvRecord(std::string& out, TableKind kind, const char* record, std::string_view companyName) {
    bool first = true;
    for (const RecordColumn& column : ColumnsOf(kind)) {
        if (!first)
            out += ',';
        first = false;
        AppendCsvField(out, FieldCsvText(record, column, companyName));
    }
    out += "\r\n";
}

// Orders need the company file read through first, so that each row can look up its name. The sink
// may have taken several blocks before a read fails: a caller that wants all or nothing must hold
// them back until the count is returned, as ExportCsvFile does with Commit.
std::int64_t ExportCsv(TableKind kind, const CsvSink& sink, const TransferFailure& failure) {
    CompanyNames names;
    if (kind == TableKind::Orders && !ReadCompanyNames(names, failure))
        return -1;
    const DataFile file = kind == TableKind::Companies ? CompanyDataFile() : OrderDataFile();
    RecordScan scan(file);
    if (!scan.Opened()) {
        failure(OpenFailureText(FilePurpose::Reading, file));
        return -1;
    }
    std::string block;
    // A block is handed on only after the row that brings it to BlockBytes, so there is room for
    // that last row; a longer one just makes the string grow.
    block.reserve(BlockBytes + 8192);
    AppendCsvHeader(block, kind);
    std::int64_t records = 0;
    while (const char* bytes = scan.Next()) {
        std::int16_t companyID = 0;
        if (kind == TableKind::Orders)
            std::memcpy(&companyID, bytes + offsetof(OrderRecord, CompanyID), sizeof companyID);
        AppendCsvRecord(block, kind, bytes, kind == TableKind::Orders ? names.NameOf(companyID) : std::string_view());
        ++records;
        if (block.size() >= BlockBytes) {
            if (!sink(block))
                return -1;
            // The same buffer takes the next rows, so the sink must be done with its view by the
            // time it returns.
            block.clear();
        }
    }
    if (scan.Failed()) {
        failure(ReadFailureText(file));
        return -1;
    }
    // With no records this block holds the header row alone. It is empty when the last record has
    // just filled and handed on a block.
    return sink(block) ? records : -1;
}

std::int64_t ExportCsvFile(TableKind kind, const std::string& path, const TransferFailure& failure) {
    SafeFileWriter out(path);
    // Returns false so that it can also end the sink's expression below.
    const auto fail = [&] {
        failure(FileWriteFailureText(path, out.Error()));
        return false;
    };
    if (out.Failed()) {
        fail();
        return -1;
    }
    // A failed Write is reported here through fail, and the false it gives makes ExportCsv return
    // -1 without a message of its own, so the user is told once.
    const std::int64_t records = ExportCsv(
        kind, [&](std::string_view bytes) { return out.Write(bytes.data(), bytes.size()) || fail(); }, failure);
    if (records < 0)
        return -1;
    // Reached only when every row has been written; all earlier returns leave without Commit.
    if (!out.Commit()) {
        fail();
        return -1;
    }
    return records;
}

std::string FileWriteFailureText(const std::string& path, int error) {
    return WithReason("Error, could not write the file " + path, error);
}

std::string FileReadFailureText(const std::string& path, int error) {
    return WithReason("Error, could not read the file " + path, error);
}
