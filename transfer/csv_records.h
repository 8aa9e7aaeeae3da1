// SPDX-License-Identifier: GPL-3.0-or-later
// CSV rows into records, as import takes them: the pure part, no file.
//
// The first row names the columns, in any order and without regard to case;
// a column of the record that is missing leaves its field empty (or, in an
// update, as stored), and a column the record does not have is ignored. Each
// later row becomes one record: text converted from UTF-8 to Windows-1252
// (characters the code page lacks replaced by their closest letter), the
// apostrophe an export puts before a formula-like text taken away, a note
// whose line breaks are all LF alone (as spreadsheets write them) given the
// CR LF line breaks the program keeps, where they fit (any other note is
// taken byte for byte), dates in the stored form, amounts read as csv_amounts.h says. The
// company of an order is not looked up here: the row gives its CompanyID and
// its Company as they stand, for the import to match.
#pragma once

#include "transfer/csv_text.h"
#include "transfer/record_columns.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RecordRow {
    int line = 0;
    std::string problem;    // why the row cannot be taken ("OrderDate is not a date: ..."); empty when it can
    int replacedFields = 0; // fields whose text lost characters Windows-1252 lacks
    // The CompanyID column's number; none when the file has no such column
    // or the row's field is empty.
    std::optional<std::int16_t> companyID;
    std::string companyName; // an order's Company, in Windows-1252
};

class CsvRecordReader {
public:
    // The text is read as csv_text.h reads it, with that separator.
    CsvRecordReader(TableKind kind, std::string_view text, char separator = ',');
    // The rows of a piece of the same file, with the columns `header` named:
    // the piece begins where a row begins, on line `firstLine`.
    CsvRecordReader(const CsvRecordReader& header, std::string_view piece, int firstLine);

    // Why the first row cannot name the columns (nothing, no known column,
    // a column twice, an order file with neither Company nor CompanyID);
    // empty when it can.
    const std::string& HeaderProblem() const { return headerProblem_; }
    // The columns of the first row that the record does not have, as named there.
    const std::vector<std::string>& IgnoredColumns() const { return ignored_; }
    // Whether the file has the column (one of ColumnsOf(kind)).
    bool Gives(const RecordColumn& column) const;
    // Where the next row is looked for, from the start of the text.
    std::size_t Offset() const { return reader_.Offset(); }

    // The next row: its fields written into `record` (the record's size),
    // which the caller has filled beforehand (zeros, or the stored record in
    // an update: a column the file lacks leaves its field alone). False at
    // the end of the text.
    bool Next(char* record, RecordRow& row);

private:
    void ReadHeader();
    void TakeField(const RecordColumn& column, std::string_view field, char* record, RecordRow& row) const;

    TableKind kind_;
    CsvReader reader_;
    static constexpr std::size_t NoField = static_cast<std::size_t>(-1);
    std::vector<const RecordColumn*> columnOfField_; // null for an ignored column
    std::size_t companyField_ = NoField;             // where an order's Company lies
    std::size_t idField_ = NoField;                  // where the CompanyID lies
    std::vector<std::string> ignored_;
    std::string headerProblem_;
    CsvRow csvRow_;
};

// A field's text as a message shows it (Windows-1252), cut when it is long.
std::string ShownField(std::string_view field);
