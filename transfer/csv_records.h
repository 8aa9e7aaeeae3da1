// SPDX-License-Identifier: GPL-3.0-or-later
// CSV rows into records, as import takes them: the pure part, no file.
//
// The first row names the columns, in any order and without regard to case;
// a column of the record that is missing leaves its field empty, and a column
// the record does not have is ignored. Each later row becomes one record:
// text converted from UTF-8 to Windows-1252 (characters the code page lacks
// replaced by their closest letter), line breaks in notes made CR LF,
// amounts read with a decimal point, an order's company found by its name.
#pragma once

#include "transfer/csv_text.h"
#include "transfer/record_columns.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The CompanyID of the first company with that name (Windows-1252, compared
// without regard to the case of A to Z), or none.
using CompanyIDOfName = std::function<std::optional<std::int16_t>(const std::string& name)>;

struct RecordRow {
    int line = 0;
    std::string problem;    // why the row cannot be taken; empty when it can
    int replacedFields = 0; // fields whose text lost characters Windows-1252 lacks
};

class CsvRecordReader {
public:
    CsvRecordReader(TableKind kind, std::string_view text, CompanyIDOfName companyOf);

    // Why the first row cannot name the columns (nothing, no known column,
    // a column twice, an order file without Company); empty when it can.
    const std::string& HeaderProblem() const { return headerProblem_; }
    // The columns of the first row that the record does not have, as named there.
    const std::vector<std::string>& IgnoredColumns() const { return ignored_; }

    // The next row's record: `record` (the record's size) is filled from
    // zero. False at the end of the text.
    bool Next(std::vector<char>& record, RecordRow& row);

private:
    void ReadHeader();
    void TakeField(const RecordColumn& column, const std::string& field, char* record, RecordRow& row) const;

    TableKind kind_;
    CsvReader reader_;
    CompanyIDOfName companyOf_;
    static constexpr std::size_t NoField = static_cast<std::size_t>(-1);
    std::vector<const RecordColumn*> columnOfField_; // null for an ignored column
    std::size_t companyField_ = NoField;             // where an order's Company lies
    std::vector<std::string> ignored_;
    std::string headerProblem_;
    CsvRow csvRow_;
};

// A money field's text as an amount: empty for 0, else a decimal number with
// a point (an optional sign, digits, an optional exponent), spaces around it
// allowed; none when it is no number or does not fit a single-precision field.
std::optional<float> CsvAmount(std::string_view text);
