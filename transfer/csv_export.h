// SPDX-License-Identifier: GPL-3.0-or-later
// Export: the CSV form of a data file. A header row of the record's field
// names, then one row per record in file order, in UTF-8 with CR LF line
// ends; amounts as csv_amounts.h writes them; text as stored, notes with
// their line breaks. An order's row ends with its company's name (empty when
// no company carries its CompanyID) and its CompanyID. A text that a
// spreadsheet would take for a formula gets an apostrophe in front
// (csv_text.h), which import takes away; a raw export writes every text as
// it is.
#pragma once

#include "transfer/record_columns.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct ExportOptions {
    bool raw = false; // no apostrophe before formula-like texts
};

void AppendCsvHeader(std::string& out, TableKind kind);
// One record's row; `companyName` (Windows-1252) is an order's company.
void AppendCsvRecord(std::string& out, TableKind kind, const char* record, std::string_view companyName = {},
                     ExportOptions options = {});

// A message for the user, in Windows-1252.
using TransferFailure = std::function<void(const std::string& message)>;
// Takes the CSV text block by block; false stops the export (the sink has
// reported why).
using CsvSink = std::function<bool(std::string_view bytes)>;

// Reads the kind's data file (for orders the company file too) and hands its
// CSV text to the sink. Returns the number of records written, or -1 after a
// failure, which the store's message reports (or the sink).
std::int64_t ExportCsv(TableKind kind, const CsvSink& sink, const TransferFailure& failure, ExportOptions options = {});

// Export into a file, which is replaced whole or left as it was, and is no
// less private than the data files it comes from, or into a pipe or device as
// it is (platform/output_file.h): the number of records, or -1 after a
// failure reported to `failure`.
std::int64_t ExportCsvFile(TableKind kind, const std::string& path, const TransferFailure& failure,
                           ExportOptions options = {});

// "Error, could not write the file %s:\n%s." and the like.
std::string FileWriteFailureText(const std::string& path, int error);
std::string FileReadFailureText(const std::string& path, int error);
