// SPDX-License-Identifier: GPL-3.0-or-later
// CSV text: written as RFC 4180 has it (fields separated by commas, every row
// ended by CR LF, a field quoted, with its quotes doubled, when it holds a
// comma, a quote or a line break, and a semicolon or a tab, where
// spreadsheets split fields as well), and read as spreadsheets write it, with a
// comma, a semicolon or a tab between fields.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A text that a spreadsheet would take for a formula or a command: it begins
// with '=', '+', '-', '@', a tab or a CR, after any number of apostrophes. An
// export writes such a field with one more apostrophe in front, and import
// takes exactly that one away, so every text comes back as it was.
bool IsFormulaLike(std::string_view field);
// The field as import takes it: one leading apostrophe fewer when what
// follows it is formula-like.
std::string_view WithoutFormulaGuard(std::string_view field);

// `guard`: an apostrophe before a formula-like field.
void AppendCsvField(std::string& out, std::string_view field, bool guard = false);
// The fields as one row, separated by commas, with its CR LF.
void AppendCsvRow(std::string& out, const std::vector<std::string>& fields);

// The separator the first line uses: the one of comma, semicolon and tab
// that it holds most often outside quotes; a comma when it holds none.
char CsvSeparatorOf(std::string_view text);

struct CsvRow {
    int line = 0; // the line the row begins on, from 1
    // Each field's text, within the text the reader reads.
    std::vector<std::string_view> fields;
    std::string problem; // why the row cannot be read; empty when it can
    // The row ended with LF alone or with CR alone, where CSV ends rows with CR LF.
    bool bareLineEnd = false;
};

// Reads rows one after another, in place: a field is a view of the text, and
// a quoted field's doubled quotes are made single where they lie, so the
// text is changed as it is read. A byte-order mark before the first row is
// skipped; rows end with CR LF, LF or a lone CR; a quoted field may hold
// separators, line breaks of any kind and doubled quotes; empty lines are no
// rows. A row with a broken quote is returned with its problem, and reading
// goes on at the next line (a quoted field left open takes the rest of the
// text).
class CsvReader {
public:
    explicit CsvReader(std::span<char> text, char separator = ',');
    // The next row, or false at the end of the text.
    bool Next(CsvRow& row);
    char Separator() const { return separator_; }

private:
    bool AtLineEnd() const;
    void SkipLineEnd(CsvRow* row);
    void SkipRestOfLine();
    std::string_view ReadQuoted(CsvRow& row);
    std::string_view ReadPlain(CsvRow& row);

    char* text_;
    std::size_t size_;
    std::size_t at_ = 0;
    int line_ = 1;
    char separator_;
};
