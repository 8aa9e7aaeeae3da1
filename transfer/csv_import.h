// SPDX-License-Identifier: GPL-3.0-or-later
// Import: every row of a CSV file appended as a new record, all or nothing.
//
// The rows are read as CsvRecordReader reads them. When any row cannot be
// taken, nothing is written and every such row is named with its reason.
// Otherwise the data files are backed up, each record is appended through the
// record store (a company with a new CompanyID, as New company gives it), and
// a failed append takes back the records appended before it.
#pragma once

#include "transfer/record_columns.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct ImportResult {
    bool imported = false; // every row was added (none, for a file of only its first line)
    std::int64_t added = 0;
    int replacedFields = 0;
    std::vector<std::string> ignoredColumns;
    std::vector<std::string> refusedRows; // "line 4: ..."
    // Why the file as a whole cannot be taken; empty when the rows were
    // refused, or when the store or the backup has shown its own message.
    std::string failure;
};

ImportResult ImportCsvFile(TableKind kind, const std::string& path);
// The same for the CSV text read from the stream to its end (standard input
// for "-"); `name` stands for the file in the messages.
ImportResult ImportCsvStream(TableKind kind, std::FILE* stream, const std::string& name);
// How the messages name standard input.
inline const std::string StandardInputName = "(standard input)";

// What the user is told: how many records were added, what was replaced or
// ignored; or why nothing was imported, naming at most `rowsShown` refused rows.
std::string ImportReport(TableKind kind, const ImportResult& result, std::size_t rowsShown = SIZE_MAX);

// The largest CSV file taken.
constexpr std::int64_t LargestImportBytes = 512LL << 20;
