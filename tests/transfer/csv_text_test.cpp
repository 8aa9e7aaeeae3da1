// SPDX-License-Identifier: GPL-3.0-or-later
// CSV text: quoting on the way out, and what spreadsheets write read back in.
#include "transfer/csv_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks AppendCsvRow, which adds one row to a string, and CsvReader, which takes such text apart
// again. ReadAll collects the rows until Next returns false, including rows with a problem, so a
// test sees the fields, the problem and the line number of each. The round trip tests use both
// sides together; the others give the reader text as other programs may write it.
std::vector<CsvRow> ReadAll(std::string_view text) {
    CsvReader reader(text);
    std::vector<CsvRow> rows;
    CsvRow row;
    while (reader.Next(row))
        rows.push_back(row);
    return rows;
}

using Fields = std::vector<std::string>;

TEST(CsvText, FieldsAreQuotedOnlyWhenTheyHoldACommaAQuoteOrALineBreak) {
    std::string out;
    // An empty field and blanks at the edges need no quotes, because the reader keeps them as they
    // are. A quote inside a quoted field is doubled.
    AppendCsvRow(out, {"plain", "a,b", "say \"hi\"", "two\r\nlines", "lone\nLF", "", " spaced "});
    EXPECT_EQ(out, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",\"lone\nLF\",, spaced \r\n");
}

TEST(CsvText, WhatIsWrittenReadsBackFieldForField) {
    const Fields fields{"", "a,b", "\"", "x\r\ny\r\n", "\x80\x81 caf\xC3\xA9", ",,,", "\"\"\""};
    std::string out;
    AppendCsvRow(out, fields);
    AppendCsvRow(out, {"last"});
    const std::vector<CsvRow> rows = ReadAll(out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fields, fields);
    EXPECT_EQ(rows[0].problem, "");
    EXPECT_EQ(rows[1].fields, Fields{"last"});
    EXPECT_EQ(rows[1].line, 4) << "the two quoted line breaks count as lines";
}

TEST(CsvText, AFirstFieldThatBeginsWithAByteOrderMarkKeepsIt) {
    // The reader drops a mark at the very start of the text, so this field would lose its first
    // three bytes if it were written there as it stands.
    const Fields fields{"\xEF\xBB\xBFname", "x"};
    std::string out;
    AppendCsvRow(out, fields);
    const std::vector<CsvRow> rows = ReadAll(out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].fields, fields);
}

TEST(CsvText, ByteOrderMarkLineEndsAndEmptyLines) {
    const std::vector<CsvRow> rows = ReadAll("\xEF\xBB\xBF"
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
    // A line of just "" is a row with one empty field, unlike an empty line, which is none. The
    // last comma, with no line end after it, still gives two fields.
    const std::vector<CsvRow> rows = ReadAll(",a,\r\n\"\"\r\n,");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].fields, (Fields{"", "a", ""}));
    EXPECT_EQ(rows[1].fields, Fields{""});
    EXPECT_EQ(rows[2].fields, (Fields{"", ""}));
}

struct BrokenCase {
    const char* text;
    const char* problem;
    // The line of the row after the broken one; unused for the open quote, after which no row
    // follows.
    int line;
};

class BrokenQuotes : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenQuotes, TheRowIsNamedAndReadingGoesOnAtTheNextLine) {
    const std::string text = std::string("first\r\n") + GetParam().text + "\r\nnext,row";
    const std::vector<CsvRow> rows = ReadAll(text);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].problem, GetParam().problem);
    EXPECT_EQ(rows[1].line, 2);
    // A quote that is never closed takes in "next,row" as well, so the number of rows to expect
    // depends on the problem.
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

TEST(CsvText, NothingAndOnlyLineEndsAreNoRows) {
    EXPECT_TRUE(ReadAll("").empty());
    EXPECT_TRUE(ReadAll("\r\n\n\r").empty());
    EXPECT_TRUE(ReadAll("\xEF\xBB\xBF").empty());
}

} // namespace
