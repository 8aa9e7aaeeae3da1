// SPDX-License-Identifier: GPL-3.0-or-later
// CSV text: written as RFC 4180 has it (fields separated by commas, every row
// ended by CR LF, a field quoted, with its quotes doubled, when it holds a
// comma, a quote or a line break), and read as spreadsheets write it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

void AppendCsvField(std::string& out, std::string_view field);
// The fields as one row, separated by commas, with its CR LF.
void AppendCsvRow(std::string& out, const std::vector<std::string>& fields);

struct CsvRow {
    int line = 0; // the line the row begins on, from 1
    std::vector<std::string> fields;
    std::string problem; // why the row cannot be read; empty when it can
};

// Reads rows one after another. A byte-order mark before the first row is
// skipped; rows end with CR LF, LF or a lone CR; a quoted field may hold
// commas, line breaks of any kind and doubled quotes; empty lines are no rows.
// A row with a broken quote is returned with its problem, and reading goes on
// at the next line (a quoted field left open takes the rest of the text).
class CsvReader {
public:
    explicit CsvReader(std::string_view text);
    // The next row, or false at the end of the text.
    bool Next(CsvRow& row);

private:
    bool AtLineEnd() const;
    void SkipLineEnd();
    void SkipRestOfLine();
    void ReadQuoted(std::string& field, CsvRow& row);
    void ReadPlain(std::string& field, CsvRow& row);

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};
