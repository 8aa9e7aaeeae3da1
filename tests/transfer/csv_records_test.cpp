// SPDX-License-Identifier: GPL-3.0-or-later
// CSV rows into records: columns in any order or missing, the reasons a row
// is refused, amounts, text Windows-1252 lacks, notes' line breaks.
#include "store/records.h"
#include "transfer/csv_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// One row as the reader gave it: the record's raw bytes, to be looked at through AsCompany or
// AsOrder, and what is known of the row beside them.
struct ReadRow {
    std::vector<char> record;
    RecordRow row;
};

// Runs a reader over the whole text and keeps each row, refused ones included, so a test can look
// at row.problem. The header's problem and the ignored columns are fetched before the first Next,
// so they are there even when no row follows.
std::vector<ReadRow> ReadRows(TableKind kind, const std::string& text, std::string* headerProblem = nullptr,
                              std::vector<std::string>* ignored = nullptr, char separator = ',') {
    std::string copy = text;
    CsvRecordReader reader(kind, copy, separator);
    if (headerProblem != nullptr)
        *headerProblem = reader.HeaderProblem();
    if (ignored != nullptr)
        *ignored = reader.IgnoredColumns();
    std::vector<ReadRow> rows;
    ReadRow read;
    for (;;) {
        // Every row starts from a record of zeros, so a field that the reader leaves alone reads
        // as empty or 0. read.row is not reset here: clearing what the row before left in it is up
        // to Next.
        read.record.assign(RecordSizeOf(kind), '\0');
        if (!reader.Next(read.record.data(), read.row))
            break;
        rows.push_back(read);
    }
    return rows;
}

// The reference points into read.record, so it holds only as long as that ReadRow does. The row
// must have been read with TableKind::Companies, as nothing here checks the kind.
const CompanyRecord& AsCompany(const ReadRow& read) {
    return *reinterpret_cast<const CompanyRecord*>(read.record.data());
}

// The same view for rows read with TableKind::Orders.
const OrderRecord& AsOrder(const ReadRow& read) {
    return *reinterpret_cast<const OrderRecord*>(read.record.data());
}

TEST(CsvRecords, ColumnsInAnyOrderWithoutRegardToCaseAndMissingOnesEmpty) {
    std::vector<std::string> ignored;
    const auto rows =
        ReadRows(TableKind::Companies, " city ,CompanyName,Shoe Size,CompanyID,\r\nSpringfield,Acme Tools,11,42,x\r\n",
                 nullptr, &ignored);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].row.problem, "");
    EXPECT_EQ(rows[0].row.line, 2);
    const CompanyRecord& company = AsCompany(rows[0]);
    EXPECT_EQ(FieldText(company.CompanyName), "Acme Tools");
    EXPECT_EQ(FieldText(company.City), "Springfield");
    EXPECT_EQ(FieldText(company.Contact), "");
    EXPECT_EQ(company.CompanyID, 0) << "the identifier is the import's to give";
    // The 42 from the file is handed over beside the record, whose own CompanyID stays 0.
    EXPECT_EQ(rows[0].row.companyID, 42);
    // A column without a name is reported by its place: the comma that ends the header opens a
    // fifth column, and the x below it is dropped.
    EXPECT_EQ(ignored, (std::vector<std::string>{"Shoe Size", "(column 5, no name)"}));
    std::vector<char> zeros(CompanyRecordSize, 0);
    std::memcpy(zeros.data(), &company, offsetof(CompanyRecord, City));
    EXPECT_EQ(std::memcmp(&company.Reserved1, zeros.data() + offsetof(CompanyRecord, Reserved1), 98), 0);
}

TEST(CsvRecords, AnOrderGivesItsCompanyAsItStandsAndTakesItsAmounts) {
    const auto rows = ReadRows(TableKind::Orders, "Description,Company,CompanyID,OrderCost,ShipCost,Tax,Misc\r\n"
                                                  "Drill bits,acme TOOLS, 7 ,12.50, -3 ,1e2,\r\n"
                                                  "Gloves,,,1,2,3,4\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].row.problem, "");
    const OrderRecord& order = AsOrder(rows[0]);
    EXPECT_EQ(rows[0].row.companyName, "acme TOOLS");
    EXPECT_EQ(rows[0].row.companyID, 7);
    EXPECT_EQ(order.CompanyID, 0) << "the import matches the company";
    // 12.5, -3 and 100 are exact as floats, so they can be compared for equality. The fields also
    // show that spaces around an amount, a minus sign and an exponent are taken, and that an empty
    // amount is 0.
    EXPECT_EQ(order.OrderCost, 12.5f);
    EXPECT_EQ(order.ShipCost, -3.0f);
    EXPECT_EQ(order.Tax, 100.0f);
    EXPECT_EQ(order.Misc, 0.0f);
    // The row before had "acme TOOLS" and 7, and both rows were read into the same RecordRow, so
    // this also shows that Next clears them.
    EXPECT_EQ(rows[1].row.companyName, "");
    EXPECT_FALSE(rows[1].row.companyID.has_value());
}

TEST(CsvRecords, NotesOfLfAloneGetCrLfAndEveryOtherNoteIsTakenByteForByte) {
    // 2,046 letters and the CR make 2,047 bytes. Were the lone CR turned into CR LF, the note
    // would grow to 2,048.
    const std::string note2047 = std::string(2046, 'n') + "\r";
    const auto rows = ReadRows(TableKind::Companies, "CompanyName,CompanyNotes\r\n"
                                                     "a,\"one\ntwo\n\"\r\n"
                                                     "b,\"one\ntwo\rthree\r\nfour\"\r\n"
                                                     "c,\"" +
                                                         note2047 + "\"\r\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(FieldText(AsCompany(rows[0]).CompanyNotes), "one\r\ntwo\r\n") << "as a spreadsheet writes line breaks";
    // A note that holds any CR is left alone: its first LF stays bare although a CR LF follows
    // later.
    EXPECT_EQ(FieldText(AsCompany(rows[1]).CompanyNotes), "one\ntwo\rthree\r\nfour");
    EXPECT_EQ(rows[2].row.problem, "") << "a note of 2,047 bytes that ends in a lone CR fits";
    EXPECT_EQ(FieldText(AsCompany(rows[2]).CompanyNotes), note2047);
}

TEST(CsvRecords, TextWindows1252HoldsIsKeptAndOtherTextIsReplacedAndCounted) {
    const auto rows =
        ReadRows(TableKind::Companies, "CompanyName,Contact,City,Address1\r\n"
                                       "Caf\xC3\xA9 \xE2\x82\xAC \xC2\x81\xC2\x8D,Zo\xC3\xAB,\xE2\x9C\x93 Town,"
                                       "\xC5\x81\xC3\xB3"
                                       "d\xC5\xBA\r\n");
    ASSERT_EQ(rows.size(), 1u);
    const CompanyRecord& company = AsCompany(rows[0]);
    EXPECT_EQ(FieldText(company.CompanyName), "Caf\xE9 \x80 \x81\x8D") << "C1 characters come back as the bytes";
    EXPECT_EQ(FieldText(company.Contact), "Zo\xEB");
    EXPECT_EQ(FieldText(company.City), " Town") << "a check mark has no closest letter: it is left out";
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the
    // "d" would become part of \xF3.
    EXPECT_EQ(FieldText(company.Address1), "L\xF3"
                                           "dz")
        << "as typing stores it";
    // Fields are counted, not letters: City and Address1 make 2, though two letters of Address1
    // were replaced. CompanyName and Contact were kept whole and do not count.
    EXPECT_EQ(rows[0].row.replacedFields, 2);
}

// The four rows are a name of 40 characters, one of 41, a State of two letters and one of three.
// Length is measured after the change to Windows-1252, so two letters that take four bytes in the
// file still fit.
TEST(CsvRecords, TheLongestTextFitsAndOneMoreIsRefused) {
    const std::string name40(40, 'n');
    const auto rows =
        ReadRows(TableKind::Companies, "CompanyName,State\r\n" + name40 + ",NY\r\n" + name40 + "n,NY\r\n" +
                                           "Acme,\xC3\xA9\xC3\xA9\r\n" + "Acme,\xC3\xA9\xC3\xA9\xC3\xA9\r\n");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].row.problem, "");
    EXPECT_EQ(FieldText(AsCompany(rows[0]).CompanyName), name40);
    // The message quotes the first 40 characters and marks the cut with "...". The three letters
    // of the State below are short enough to be quoted whole.
    EXPECT_EQ(rows[1].row.problem, "CompanyName is longer than 40 characters: \"" + name40 + "...\"");
    EXPECT_EQ(rows[2].row.problem, "") << "two letters of two bytes each fit a field of two characters";
    EXPECT_EQ(rows[3].row.problem, "State is longer than 2 characters: \"\xE9\xE9\xE9\"");
}

// A line of data for the header that the test puts above it, and the whole message expected for
// it.
struct RefusedCase {
    std::string row;
    std::string problem;
};

class RefusedOrderRows : public ::testing::TestWithParam<RefusedCase> {};

// The row is added without a line break, so each case also covers a last line that the end of the
// text closes. Many cases give three fields for four columns, and the missing OrderDate is not
// held against them.
TEST_P(RefusedOrderRows, TheRowIsRefusedWithItsReason) {
    const auto rows =
        ReadRows(TableKind::Orders, std::string("Description,OrderCost,Company,OrderDate\r\n") + GetParam().row);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].row.problem, GetParam().problem);
    EXPECT_EQ(rows[0].row.line, 2);
}

// Each row has one fault, so the message cannot depend on which check runs first. 1e39 is well
// formed but beyond the largest float, about 3.4e38. The quotes around 1,50 keep its comma inside
// the field, so it fails as an amount and not as a field too many. The description of 51 letters
// is one over the limit, and 1996-13-25 has the right form but no such month.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedOrderRows,
    ::testing::Values(RefusedCase{"Gloves,abc,Acme Tools", "OrderCost is not an amount: \"abc\""},
                      RefusedCase{"Gloves,\"1,50\",Acme Tools", "OrderCost is not an amount: \"1,50\""},
                      RefusedCase{"Gloves,$5,Acme Tools", "OrderCost is not an amount: \"$5\""},
                      RefusedCase{"Gloves,nan?,Acme Tools", "OrderCost is not an amount: \"nan?\""},
                      RefusedCase{"Gloves,1e39,Acme Tools", "OrderCost is not an amount: \"1e39\""},
                      RefusedCase{"Gloves,+-1,Acme Tools", "OrderCost is not an amount: \"+-1\""},
                      RefusedCase{std::string(51, 'd') + ",1,Acme Tools",
                                  "Description is longer than 50 characters: \"" + std::string(40, 'd') + "...\""},
                      RefusedCase{"Gloves,1,Acme Tools,1996-13-25",
                                  "OrderDate is not a date: \"1996-13-25\" (write it as M/D/YY, M/D/YYYY or "
                                  "YYYY-MM-DD)"},
                      RefusedCase{"Gloves,1,Acme Tools,next week",
                                  "OrderDate is not a date: \"next week\" (write it as M/D/YY, M/D/YYYY or "
                                  "YYYY-MM-DD)"},
                      RefusedCase{"Glo\"ves,1,Acme Tools", "a quote inside a field that does not begin with one"},
                      RefusedCase{"Gloves,1,Acme Tools,,extra", "5 fields, but the first line names 4 columns"}));

TEST(CsvRecords, AZeroByteInTextIsRefused) {
    const auto rows = ReadRows(TableKind::Companies, std::string("CompanyName\r\nA\0B\r\n", 17));
    ASSERT_EQ(rows.size(), 1u);
    // The message shows the zero byte as "?", so the text can be printed whole.
    EXPECT_EQ(rows[0].row.problem, "CompanyName holds a zero byte: \"A?B\"");
}

// Two empty fields follow the only column. What counts is whether a surplus field holds text:
// "extra" in the refused orders above is a problem, these are not.
TEST(CsvRecords, EmptyFieldsPastTheHeaderAreNoProblem) {
    const auto rows = ReadRows(TableKind::Companies, "CompanyName\r\nAcme,,\r\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].row.problem, "");
}

// The problem here is only the beginning of the expected message, unlike in RefusedCase, where it
// is the whole.
struct HeaderCase {
    TableKind kind;
    const char* text;
    const char* problem;
};

class HeaderProblems : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderProblems, NoRowIsReadAfterAHeaderThatCannotNameTheColumns) {
    std::string problem;
    EXPECT_TRUE(ReadRows(GetParam().kind, GetParam().text, &problem).empty());
    EXPECT_TRUE(problem.starts_with(GetParam().problem)) << problem;
    // An expected text that is empty would match any message, even none, so a problem is asked for
    // on its own.
    EXPECT_FALSE(problem.empty());
}

// The cases go from no header at all to one that is readable but not enough. City and CITY clash
// because names are matched without regard to case. The orders header with Description and
// OrderCost has known columns, so it gets as far as the check for Company, while the last case has
// none and is matched by the start of its message, without the list of columns.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderProblems,
    ::testing::Values(
        HeaderCase{TableKind::Companies, "\r\n\r\n", "The file holds no line naming the columns."},
        HeaderCase{TableKind::Companies, "Name,Street\r\nAcme,Main St\r\n",
                   "The first line names none of the columns of companies (CompanyName, Address1, Address2, City, "
                   "State, Zip, OrderPhone, ServicePhone, SupportPhone, FaxPhone, CustomerNumber, RmaAddress1, "
                   "RmaAddress2, Contact, ContactExt, CompanyNotes)."},
        HeaderCase{TableKind::Companies, "City,CITY\r\n", "The column City is named twice."},
        HeaderCase{TableKind::Companies, "\"City\r\n",
                   "The line naming the columns cannot be read: a quoted field is not closed."},
        HeaderCase{TableKind::Orders, "Description,OrderCost\r\nGloves,1\r\n",
                   "The first line has no Company column: every order needs the name of its company."},
        HeaderCase{TableKind::Orders, "\x7F\x45\x4C\x46\x02\x01\x01\r\n",
                   "The first line names none of the columns of orders"}));

} // namespace
