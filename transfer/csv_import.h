// SPDX-License-Identifier: GPL-3.0-or-later
// Import: the rows of a companies file, an orders file or both, taken all or
// nothing (import_plan.h says how each row is matched).
//
// Each file is read whole: UTF-8, with or without a byte-order mark, or, when
// it is not UTF-8, Windows-1252 (the records' own character set), which the
// result says; its separator (comma, semicolon or tab) is the one its first
// line uses. When any row cannot be taken, nothing is written and every such
// row is named with its reason. Otherwise the data files are backed up and
// the changes written as import_write.h says, as one step of the record store
// (change_step.h): a failure or a kill at any point leaves the files as they
// were, at once or from the next start on, or with every change.
#pragma once

#include "transfer/import_write.h"
#include "transfer/record_columns.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

struct ImportFiles {
    std::optional<std::string> companies; // the paths of the CSV files given; "-" is standard input
    std::optional<std::string> orders;
    bool update = false;
};

struct ImportResult {
    bool imported = false; // everything was taken (maybe nothing, for files of only their first line)
    bool update = false;
    struct Counts {
        bool given = false;
        std::int64_t added = 0;
        std::int64_t updated = 0;
        std::int64_t unchanged = 0;
    };
    Counts companies;
    Counts orders;
    int replacedFields = 0;
    std::vector<std::string> zerosKept;         // as ImportPlan gives them (Windows-1252)
    std::vector<std::string> ignoredColumns;    // "orders: Shoe Size" when both files are given (Windows-1252)
    std::vector<std::string> readAsWindows1252; // the paths of files that were not UTF-8
    std::vector<std::string> refusedRows;       // "line 4: ...", or "FILE: line 4: ..." when both files are given
    // Why a file as a whole cannot be taken; empty when the rows were
    // refused, or when the store or the backup has shown its own message.
    // UTF-8, as refusedRows: these name files.
    std::string failure;
    // After a failure to write: whether the files are as they were (Nothing)
    // or hold part of the import, until the next start (or change) takes it
    // out or for good; "Nothing was imported" is said only when they are as
    // they were.
    ImportWritten unfinished = ImportWritten::Nothing;
};

// `input` is what "-" reads.
ImportResult ImportCsvFiles(const ImportFiles& files, std::FILE* input = stdin);
// One file of one kind, added.
ImportResult ImportCsvFile(TableKind kind, const std::string& path);
// The same for the CSV text read from the stream to its end.
ImportResult ImportCsvStream(TableKind kind, std::FILE* stream);

// What the user is told: how many records were added (and updated and left
// unchanged, in an update), what was replaced, ignored or read as
// Windows-1252; or why nothing was imported, naming at most `rowsShown`
// refused rows. UTF-8, as the store's messages (store/store_messages.h): the
// files named as the system has them, the records' texts converted.
std::string ImportReport(const ImportResult& result, std::size_t rowsShown = SIZE_MAX);
std::string ImportReport(TableKind kind, const ImportResult& result, std::size_t rowsShown = SIZE_MAX);

// How the messages name standard input.
inline const std::string StandardInputName = "(standard input)";

// The largest CSV file taken.
constexpr std::int64_t LargestImportBytes = 512LL << 20;
