// SPDX-License-Identifier: GPL-3.0-or-later
// CSV text: written as RFC 4180 has it (fields separated by commas, every row
// ended by CR LF, a field quoted, with its quotes doubled, when it holds a
// comma, a quote or a line break, and a semicolon or a tab, where
// spreadsheets split fields as well), and read as spreadsheets write it, with a
// comma, a semicolon or a tab between fields.
#pragma once

#include <cstddef>
#include <deque>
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
    // Each field's text: a view of the text read, or, for a quoted field
    // with doubled quotes, of its text with them made single, kept below.
    std::vector<std::string_view> fields;
    std::string problem; // why the row cannot be read; empty when it can
    // The row ended with LF alone or with CR alone, where CSV ends rows with CR LF.
    bool bareLineEnd = false;
    std::deque<std::string> unescaped; // for this row only
};

// Reads rows one after another, without changing or copying the text: a
// field is a view of it (only a quoted field with doubled quotes is copied,
// into its row). A byte-order mark before the first row is skipped; rows
// end with CR LF, LF or a lone CR; a quoted field may hold separators, line
// breaks of any kind and doubled quotes; empty lines are no rows. A row with
// a broken quote is returned with its problem, and reading goes on at the
// next line (a quoted field left open takes the rest of the text).
class CsvReader {
public:
    explicit CsvReader(std::string_view text, char separator = ',');
    // The rows of a piece of a file from its `firstLine` on, the piece
    // beginning where a row begins: no byte-order mark is looked for.
    CsvReader(std::string_view piece, char separator, int firstLine);
    // The next row, or false at the end of the text.
    bool Next(CsvRow& row);
    char Separator() const { return separator_; }
    // Where the next row is looked for, from the start of the text.
    std::size_t Offset() const { return at_; }

private:
    bool AtLineEnd() const;
    void SkipLineEnd(CsvRow* row);
    void SkipRestOfLine();
    std::string_view ReadQuoted(CsvRow& row);
    std::string_view ReadPlain(CsvRow& row);

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
    char separator_;
};
