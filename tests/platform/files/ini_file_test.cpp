// SPDX-License-Identifier: GPL-3.0-or-later
// The INI model alone: text in, text out.
#include "platform/posix/ini_file.h"

#include <gtest/gtest.h>

namespace {

// Exercises the INI model on strings alone: each test parses a text, then looks something up or
// edits it, and compares the result or the whole text written out with what is expected. Sample
// serves the lookup, round-trip and single-edit tests. It holds the same key in two sections,
// spaces round one equal sign, a comment before the first section and a key nobody asks for.
// Because whole texts are compared, a lost blank, comment or line end fails a test just as a wrong
// value does.
const char* const Sample = "; settings of Vantrel\r\n"
                           "[Vantrel]\r\n"
                           "TaxRate = 7.25\r\n"
                           "CompanyFile=/data/company.db\r\n"
                           "Unknown=kept\r\n"
                           "\r\n"
                           "[Other]\r\n"
                           "; a comment inside\r\n"
                           "TaxRate=99\r\n";

TEST(IniFile, FindsSectionsAndKeysWithoutRegardToCase) {
    const IniFile file = IniFile::Parse(Sample);
    struct Case {
        const char* section;
        const char* key;
        const char* expected; // null: missing
    } cases[] = {
        {"Vantrel", "TaxRate", "7.25"},
        {"VANTREL", "taxrate", "7.25"},
        {"vantrel", "COMPANYFILE", "/data/company.db"},
        {"Other", "TaxRate", "99"},
        {"Vantrel", "Missing", nullptr},
        {"Missing", "TaxRate", nullptr},
        {"Vantrel", "; settings of Vantrel", nullptr},
    };
    for (const auto& c : cases) {
        // Absence is tested on the optional itself, so a key that is missing is not confused with
        // one that has an empty value. The last row asks for the text of a comment line, which
        // must not count as a key.
        const auto value = file.Value(c.section, c.key);
        if (c.expected == nullptr)
            EXPECT_FALSE(value) << c.section << "/" << c.key;
        else
            EXPECT_EQ(value.value_or("<missing>"), c.expected) << c.section << "/" << c.key;
    }
}

TEST(IniFile, TextIsWrittenBackAsRead) {
    // The last three texts are the delicate ones: no line end after the last line, nothing at all,
    // and lines ahead of any section with blanks round key and value. Writing back must not add,
    // trim or normalise anything.
    for (const char* text : {Sample, "[a]\nx=1\n", "[a]\nx=1", "", "no section\n\n[b]\n  y =  2  \n"})
        EXPECT_EQ(IniFile::Parse(text).Text(), text);
}

// A file edited on two systems mixes its line ends, and a stray CR may stand
// before one: every line not changed is written back byte for byte.
TEST(IniFile, LinesNotChangedKeepTheirOwnLineEnds) {
    // In the fourth row the final CR is not a line end, so the line "A=1\r" first gets a CR LF and
    // the new key follows it, giving "A=1\r\r\nTaxRate=8\r\n". In the fifth a stray CR before the
    // bracket does not hide the section.
    struct Case {
        std::string text;
        std::string expected; // after TaxRate is set to 8
    } cases[] = {
        {"[Vantrel]\nA=1\r\nTaxRate=7\nB=2\r\r\n", "[Vantrel]\nA=1\r\nTaxRate=8\nB=2\r\r\n"},
        {"[Vantrel]\r\nA=1\nTaxRate=7\r\n; note\r\r\n", "[Vantrel]\r\nA=1\nTaxRate=8\r\n; note\r\r\n"},
        {"[Vantrel]\nTaxRate=7\r\nA=1\r", "[Vantrel]\nTaxRate=8\r\nA=1\r"},
        {"[Vantrel]\r\nA=1\r", "[Vantrel]\r\nA=1\r\r\nTaxRate=8\r\n"},
        {"\r\n\r[Vantrel]\nA=\r1\r\n", "\r\n\r[Vantrel]\nA=\r1\r\nTaxRate=8\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IniFile::Parse(c.text).Text(), c.text);
        IniFile file = IniFile::Parse(c.text);
        file.SetValue("Vantrel", "TaxRate", "8");
        EXPECT_EQ(file.Text(), c.expected) << c.text;
    }
    IniFile file = IniFile::Parse("[Vantrel]\nA=1\r\r\nB=2\r\n");
    // The stray CR is not part of the value, yet the text below still has it.
    EXPECT_EQ(file.Value("Vantrel", "A").value_or("<missing>"), "1");
    EXPECT_TRUE(file.RemoveKey("Vantrel", "B"));
    EXPECT_EQ(file.Text(), "[Vantrel]\nA=1\r\r\n");
}

TEST(IniFile, AByteOrderMarkBeforeTheFirstSectionIsKeptButNotRead) {
    // The last hex escape ends at the bracket because that is no hex digit; a letter from A to F
    // there would be read into the escape.
    const std::string text = "\xEF\xBB\xBF[Vantrel]\r\nTaxRate=7.25\r\n";
    IniFile file = IniFile::Parse(text);
    EXPECT_EQ(file.Value("Vantrel", "TaxRate").value_or("<missing>"), "7.25");
    EXPECT_EQ(file.Text(), text);
    file.SetValue("Vantrel", "TaxRate", "8.00");
    EXPECT_EQ(file.Text(), "\xEF\xBB\xBF[Vantrel]\r\nTaxRate=8.00\r\n");
}

TEST(IniFile, ChangingOneValueKeepsEverythingElse) {
    IniFile file = IniFile::Parse(Sample);
    file.SetValue("VANTREL", "taxrate", "8.00");
    std::string expected = Sample;
    // The 14 characters replaced are "TaxRate = 7.25". A changed line loses the blanks round its
    // equal sign but keeps the file's spelling of the key, not the caller's "taxrate".
    expected.replace(expected.find("TaxRate = 7.25"), 14, "TaxRate=8.00");
    EXPECT_EQ(file.Text(), expected);
}

TEST(IniFile, NewKeysGoToTheEndOfTheirSectionBeforeItsBlankLines) {
    IniFile file = IniFile::Parse("[Vantrel]\nA=1\n\n[Other]\nB=2\n");
    file.SetValue("Vantrel", "NextCompanyID", "5");
    file.SetValue("Other", "C", "3");
    EXPECT_EQ(file.Text(), "[Vantrel]\nA=1\nNextCompanyID=5\n\n[Other]\nB=2\nC=3\n");
}

TEST(IniFile, NewSectionsGoToTheEndInTheFilesLineEnd) {
    // The last line is unfinished, so it is first closed with the file's CR LF, then a blank line
    // sets off the new section. The empty text below gets neither a blank line nor CR LF.
    IniFile file = IniFile::Parse("[a]\r\nx=1");
    file.SetValue("Vantrel", "TaxRate", "0.00");
    EXPECT_EQ(file.Text(), "[a]\r\nx=1\r\n\r\n[Vantrel]\r\nTaxRate=0.00\r\n");

    IniFile empty = IniFile::Parse("");
    empty.SetValue("Vantrel", "TaxRate", "0.00");
    EXPECT_EQ(empty.Text(), "[Vantrel]\nTaxRate=0.00\n");
}

TEST(IniFile, EmptyValuesAndValuesWithEqualSigns) {
    // Only the first equal sign separates key from value, so "formula=a=b" reads as "a=b".
    const IniFile file = IniFile::Parse("[s]\nempty=\nformula=a=b\n");
    EXPECT_EQ(file.Value("s", "empty").value_or("<missing>"), "");
    EXPECT_EQ(file.Value("s", "formula").value_or("<missing>"), "a=b");
}

TEST(IniFile, KeyAndSectionNamesInFileOrderEachOnce) {
    // Names that differ only in case count as one, listed in the spelling that came first: "pdf"
    // adds nothing after "PDF", nor does the second section header.
    const IniFile file =
        IniFile::Parse("[PrinterPorts]\nPDF=pdf,FILE:\nLaser=cups,lp0:\npdf=again\n[Other]\n[printerports]\n");
    EXPECT_EQ(file.KeyNames("printerports"), (std::vector<std::string>{"PDF", "Laser"}));
    EXPECT_EQ(file.SectionNames(), (std::vector<std::string>{"PrinterPorts", "Other"}));
    EXPECT_TRUE(file.KeyNames("missing").empty());
}

TEST(IniFile, RemovingKeysAndSections) {
    IniFile file = IniFile::Parse("[a]\nx=1\ny=2\n[b]\nz=3\n");
    EXPECT_TRUE(file.RemoveKey("A", "X"));
    // The second removal reports false, which is how a caller learns that nothing was there to
    // remove.
    EXPECT_FALSE(file.RemoveKey("a", "x"));
    EXPECT_TRUE(file.RemoveSection("B"));
    EXPECT_FALSE(file.RemoveSection("b"));
    EXPECT_EQ(file.Text(), "[a]\ny=2\n");
}

} // namespace
