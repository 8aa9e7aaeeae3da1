// SPDX-License-Identifier: GPL-3.0-or-later
// CSV text: quoting on the way out, and what spreadsheets write read back in.
#include "transfer/csv_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// A row with its fields as texts of their own: the reader's are views of the
// text it changes as it reads.
struct Row {
    // Where the row begins, counted from 1. Line breaks inside quoted fields and empty lines count
    // too, so it can run ahead of the number of rows.
    int line = 0;
    Fields fields;
    // Empty for a row that was read without trouble. Otherwise it holds the reader's message,
    // which the tests compare word for word.
    std::string problem;
    // True after a row ended by a lone LF, false after one ended by CR LF.
    bool bareLineEnd = false;
};

// The reader works on a local copy, and each row's fields are copied into strings before the next
// call of Next. The rows returned therefore outlive both the copy and the reader.
std::vector<Row> ReadAll(std::string_view text, char separator = ',') {
    std::string copy(text);
    CsvReader reader(copy, separator);
    std::vector<Row> rows;
    CsvRow row;
    while (reader.Next(row))
        rows.push_back(Row{row.line, Fields(row.fields.begin(), row.fields.end()), row.problem, row.bareLineEnd});
    return rows;
}

TEST(CsvText, FieldsAreQuotedOnlyWhenTheyHoldASeparatorAQuoteOrALineBreak) {
    std::string out;
    // The semicolon and the tab are quoted although the separator here is a comma. Outer spaces
    // call for no quotes, and an empty field puts nothing between its commas.
    AppendCsvRow(out, {"plain", "a,b", "say \"hi\"", "two\r\nlines", "lone\nLF", "", " spaced ", "a;b", "a\tb"});
    EXPECT_EQ(out, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",\"lone\nLF\",, spaced ,\"a;b\",\"a\tb\"\r\n");
}

TEST(CsvText, WhatIsWrittenReadsBackFieldForField) {
    // Quotes are doubled inside an outer pair, so the field of one quote is written as four and
    // the field of three as eight. The bytes 80 and 81 are not valid UTF-8 here and still have to
    // come back unchanged.
    const Fields fields{"", "a,b", "\"", "x\r\ny\r\n", "\x80\x81 caf\xC3\xA9", ",,,", "\"\"\""};
    std::string out;
    AppendCsvRow(out, fields);
    AppendCsvRow(out, {"last"});
    const std::vector<Row> rows = ReadAll(out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fields, fields);
    EXPECT_EQ(rows[0].problem, "");
    EXPECT_EQ(rows[1].fields, Fields{"last"});
    EXPECT_EQ(rows[1].line, 4) << "the two quoted line breaks count as lines";
}

// The reader drops a mark at the very start of a text, so the writer has to make a field that
// begins with those bytes look different from a file's own mark. Only the round trip is checked,
// not the form the writer chooses.
TEST(CsvText, AFirstFieldThatBeginsWithAByteOrderMarkKeepsIt) {
    const Fields fields{"\xEF\xBB\xBFname", "x"};
    std::string out;
    AppendCsvRow(out, fields);
    const std::vector<Row> rows = ReadAll(out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].fields, fields);
}

TEST(CsvText, ByteOrderMarkLineEndsAndEmptyLines) {
    const std::vector<Row> rows = ReadAll("\xEF\xBB\xBF"
                                          "a,b\n\nc,d\r\n\r\ne,f\rg,h");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].fields, (Fields{"a", "b"})) << "the mark is not part of the first field";
    EXPECT_EQ(rows[1].fields, (Fields{"c", "d"}));
    EXPECT_EQ(rows[1].line, 3);
    EXPECT_EQ(rows[2].fields, (Fields{"e", "f"}));
    EXPECT_EQ(rows[2].line, 5);
    EXPECT_EQ(rows[3].fields, (Fields{"g", "h"}));
    EXPECT_EQ(rows[3].line, 6);
}

TEST(CsvText, EmptyFieldsAtTheEdgesOfARow) {
    // A line of two quotes is a row with one empty field, unlike an empty line, which is no row.
    // The last comma has no line end after it and still gives two fields.
    const std::vector<Row> rows = ReadAll(",a,\r\n\"\"\r\n,");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].fields, (Fields{"", "a", ""}));
    EXPECT_EQ(rows[1].fields, Fields{""});
    EXPECT_EQ(rows[2].fields, (Fields{"", ""}));
}

struct BrokenCase {
    const char* text;
    const char* problem;
    // The line on which the row after the broken one starts. It is 0 and not looked at for the
    // open quote, where no such row exists.
    int line;
};

class BrokenQuotes : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenQuotes, TheRowIsNamedAndReadingGoesOnAtTheNextLine) {
    const std::string text = std::string("first\r\n") + GetParam().text + "\r\nnext,row";
    const std::vector<Row> rows = ReadAll(text);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].problem, GetParam().problem);
    EXPECT_EQ(rows[1].line, 2);
    if (std::string(GetParam().problem) != "a quoted field is not closed") {
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[2].fields, (Fields{"next", "row"}));
        EXPECT_EQ(rows[2].line, GetParam().line);
    } else {
        EXPECT_EQ(rows.size(), 2u) << "an open quote takes the rest of the text";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenQuotes,
                         ::testing::Values(BrokenCase{"a,\"b\"c,d", "text follows the closing quote of a field", 3},
                                           BrokenCase{"a,b\"c", "a quote inside a field that does not begin with one",
                                                      3},
                                           BrokenCase{"a,\"open", "a quoted field is not closed", 0}));

// Three kinds of line end in a row give only empty lines, and a lone byte order mark leaves an
// empty text behind it.
TEST(CsvText, NothingAndOnlyLineEndsAreNoRows) {
    EXPECT_TRUE(ReadAll("").empty());
    EXPECT_TRUE(ReadAll("\r\n\n\r").empty());
    EXPECT_TRUE(ReadAll("\xEF\xBB\xBF").empty());
}

struct SeparatorCase {
    const char* text;
    char separator;
};

class Separators : public ::testing::TestWithParam<SeparatorCase> {};

// Only separators outside quotes on the first line count. The quoted name with two semicolons
// loses to a single comma, and in the first case the three semicolons of the second line change
// nothing. With no separator at all the answer is a comma.
TEST_P(Separators, TheFirstLineTellsTheSeparator) {
    EXPECT_EQ(CsvSeparatorOf(GetParam().text), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(Cases, Separators,
                         ::testing::Values(SeparatorCase{"CompanyName,City\r\nA;B;C;D\r\n", ','},
                                           SeparatorCase{"\xEF\xBB\xBF"
                                                         "CompanyName;City;Zip\r\nA,B\r\n",
                                                         ';'},
                                           SeparatorCase{"CompanyName\tCity\tZip\n", '\t'},
                                           SeparatorCase{"\"Name;with;semicolons\",City\n", ','},
                                           SeparatorCase{"\"a,b,c\";\"d,e\";f\n", ';'},
                                           SeparatorCase{"CompanyName\r\n", ','}, SeparatorCase{"", ','}));

TEST(CsvText, SemicolonAndTabFilesReadAsTheirSeparatorSays) {
    // The comma in "1,50" is plain text when the separator is a semicolon, and the semicolon at
    // the end of the second row opens a third, empty field.
    const std::vector<Row> semicolons = ReadAll("a;\"b;c\";1,50\nd;\"e \"\"x\"\"\";\n", ';');
    ASSERT_EQ(semicolons.size(), 2u);
    EXPECT_EQ(semicolons[0].fields, (Fields{"a", "b;c", "1,50"}));
    EXPECT_EQ(semicolons[1].fields, (Fields{"d", "e \"x\"", ""}));
    EXPECT_TRUE(semicolons[0].bareLineEnd);
    const std::vector<Row> tabs = ReadAll("a\tb,c\t\"d\te\"\r\n", '\t');
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0].fields, (Fields{"a", "b,c", "d\te"}));
    EXPECT_FALSE(tabs[0].bareLineEnd);
}

struct GuardCase {
    std::string stored;
    std::string written; // as the field of an export, guarded
};

class FormulaGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(FormulaGuard, AnApostropheGoesBeforeFormulaLikeTextAndComesOffOnTheWayIn) {
    std::string out;
    AppendCsvField(out, GetParam().stored, true);
    EXPECT_EQ(out, GetParam().written);
    // The second field keeps the row alive when the stored text is empty: alone it would be an
    // empty line, and no row would come back.
    const std::vector<Row> rows = ReadAll(out + ",x\r\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::string(WithoutFormulaGuard(rows[0].fields[0])), GetParam().stored);
    std::string raw;
    AppendCsvField(raw, GetParam().stored, false);
    // Quoting adds double quotes but no apostrophes, so equal counts show that no guard was
    // written.
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '\''),
              std::count(GetParam().stored.begin(), GetParam().stored.end(), '\''))
        << "a raw field is written as it is";
}

// Text that already has apostrophes before a formula sign gets one more. Written unchanged, '=a
// would lose its own apostrophe when read back and become =a. The guard goes inside the quotes,
// and 'plain and a leading space before = need none.
INSTANTIATE_TEST_SUITE_P(Cases, FormulaGuard,
                         ::testing::Values(GuardCase{"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
                                           GuardCase{"@SUM(A1)", "'@SUM(A1)"}, GuardCase{"+1+1", "'+1+1"},
                                           GuardCase{"-5", "'-5"}, GuardCase{"\tx", "\"'\tx\""},
                                           GuardCase{"\rx", "\"'\rx\""}, GuardCase{"'=a", "''=a"},
                                           GuardCase{"''+a", "'''+a"}, GuardCase{"=a,b", "\"'=a,b\""},
                                           GuardCase{"'plain", "'plain"}, GuardCase{"'", "'"}, GuardCase{"a=b", "a=b"},
                                           GuardCase{"", ""}, GuardCase{" =a", " =a"}));

TEST(CsvText, ImportTakesOffOnlyTheOneApostropheAnExportPuts) {
    EXPECT_EQ(WithoutFormulaGuard("'=a"), "=a");
    EXPECT_EQ(WithoutFormulaGuard("''=a"), "'=a");
    EXPECT_EQ(WithoutFormulaGuard("'abc"), "'abc") << "an apostrophe of the person's own stays";
    EXPECT_EQ(WithoutFormulaGuard("=a"), "=a");
    // No formula sign follows the apostrophes, so neither of them is a guard.
    EXPECT_EQ(WithoutFormulaGuard("''"), "''");
}

} // namespace
