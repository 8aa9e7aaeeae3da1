// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/find_command.h"

#include "app/app_state.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "tests/support/command_streams.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the find command against small company and order files and checks its exit code, standard
// output and standard error. The fixture writes both files afresh before each test; a test that
// needs other data overwrites one, removes one or points the settings elsewhere. RunCommand passes
// RunFindCommand to a helper that returns the code and both texts in one result, while the
// full-disk test calls RunFindCommand itself because it needs its own output stream. The codes
// checked are 0 for orders found, 1 for none and 2 for an error.
CommandResult RunCommand(std::vector<const char*> arguments) {
    return RunCommandWithStreams(RunFindCommand, "find", std::move(arguments));
}

CompanyRecord Company(const char* name, std::int16_t id) {
    CompanyRecord record{};
    SetFieldText(record.CompanyName, name);
    record.CompanyID = id;
    return record;
}

// Date and status are the same in every order, so each expected line ends alike. Fields not set
// here, the notes among them, stay zero.
OrderRecord Order(std::int16_t companyId, const char* description, const char* orderNumber, const char* po) {
    OrderRecord record{};
    record.CompanyID = companyId;
    SetFieldText(record.Description, description);
    SetFieldText(record.OrderNumber, orderNumber);
    SetFieldText(record.PONumber, po);
    SetFieldText(record.OrderDate, "03/14/95");
    SetFieldText(record.Status, "Shipped");
    return record;
}

class FindCommandTest : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        ResetApplicationState();
        WriteFiles();
    }
    void WriteFiles() {
        // The names are bytes of the Windows code page 1252: E9 is é and 80 is the euro sign. The
        // output is expected in UTF-8, as C3 A9 and E2 82 AC, so this record exercises the
        // conversion both ways.
        WriteRecords(PathOf("company.db"),
                     std::vector<CompanyRecord>{Company("Caf\xE9 Supply \x80", 1), Company("Acme Tools", 2)});
        // The order in the middle belongs to the other company, holds a tab and has no purchase
        // order number. It separates the two orders that "3042" finds.
        std::vector<OrderRecord> orders = {Order(2, "Hammer", "A-100", "30424"), Order(1, "Beans\tdark", "B-7", ""),
                                           Order(2, "Saw", "A-101", "30425")};
        // This order now holds "3042" twice, in its own number 30425 and in the notes, yet it must
        // be listed once.
        SetFieldText(orders[2].OrderNotes, "ships with PO 30424\r\nthe rest later");
        WriteRecords(PathOf("order.db"), orders);
    }
    void TearDown() override {
        // The state is shared by the whole process, so it is reset after a test as well as before
        // one.
        ResetApplicationState();
        WindowsFolderTest::TearDown();
    }
    template <typename Record>
    void WriteRecords(const std::string& path, const std::vector<Record>& records) {
        // The files are the records' bytes one after another, with no header, so the layout of the
        // struct in memory is the layout of the file.
        WriteWholeFile(path,
                       std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record)));
    }
};

TEST_F(FindCommandTest, PrintsEachMatchingOrderTabSeparatedInUtf8InFileOrder) {
    const CommandResult result = RunCommand({"3042"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "Acme Tools\tHammer\tA-100\t30424\t03/14/95\tShipped\n"
                          "Acme Tools\tSaw\tA-101\t30425\t03/14/95\tShipped\n");
    // By the company's name, in any case; a tab inside a field is a blank.
    const CommandResult byName = RunCommand({"CAF\xC3\xA9 SUPPLY \xE2\x82\xAC"});
    EXPECT_EQ(byName.exitCode, 0);
    // The empty purchase order number keeps its column, hence the two tabs in a row after B-7.
    EXPECT_EQ(byName.out, "Caf\xC3\xA9 Supply \xE2\x82\xAC\tBeans dark\tB-7\t\t03/14/95\tShipped\n");
}

TEST_F(FindCommandTest, NothingMatchingGivesExitCode1AndNoOutput) {
    // Four ways to find nothing: a word no order holds, a letter (U+0100) that code page 1252
    // lacks, a UTF-8 sequence cut after its first byte, and a text that begins like the end of the
    // notes but runs on past it. Bad UTF-8 is thus no usage error.
    for (const char* text : {"drill", "\xC4\x80", "caf\xC3", "the rest later and more"}) {
        const CommandResult result = RunCommand({text});
        EXPECT_EQ(result.exitCode, 1) << text;
        EXPECT_EQ(result.out, "") << text;
        EXPECT_EQ(result.err, "") << text;
    }
}

TEST_F(FindCommandTest, AMissingEmptyOrSecondTextIsAUsageErrorWithExitCode2) {
    // Each case gives the arguments after "find" and the middle part of the message. In the last
    // one the first "--" ends the options, so the second is an ordinary argument and counts as a
    // second TEXT.
    const struct {
        std::vector<const char*> arguments;
        const char* problem;
    } cases[] = {
        {{}, "missing the TEXT to find"},
        {{""}, "an empty TEXT would match every order"},
        {{"saw", "hammer"}, "unexpected argument 'hammer' (one TEXT to find)"},
        {{"-x"}, "invalid option '-x'"},
        {{"--", "saw", "--"}, "unexpected argument '--' (one TEXT to find)"},
    };
    for (const auto& c : cases) {
        const CommandResult result = RunCommand(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.problem;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, std::string("vantrel: ") + c.problem + "\nTry 'vantrel --help' for more information.\n");
    }
}

// "--" ends the options, so a TEXT may begin with a dash.
TEST_F(FindCommandTest, ATextAfterTwoDashesMayBeginWithADash) {
    // Only the order file is replaced; company 2 still comes from the file that SetUp wrote.
    WriteRecords(PathOf("order.db"), std::vector<OrderRecord>{Order(2, "Hammer", "-A-100", "")});
    const CommandResult result = RunCommand({"--", "-a-1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Acme Tools\tHammer\t-A-100\t\t03/14/95\tShipped\n");
}

TEST_F(FindCommandTest, UsesTheDataFilesTheSettingsName) {
    const std::string elsewhere = PathOf("elsewhere.db");
    // The default order file holds no "Drill", so a hit can come only from the file that the
    // settings name.
    WriteRecords(elsewhere, std::vector<OrderRecord>{Order(2, "Drill", "C-1", "")});
    WritePrivateProfileString("Vantrel", "OrderFile", elsewhere.c_str(), "VANTREL.INI");
    const CommandResult result = RunCommand({"drill"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Acme Tools\tDrill\tC-1\t\t03/14/95\tShipped\n");
}

// Settings that cannot be read may name other data files than the default
// ones: none is searched, and it is an error, as in every other command.
TEST_F(FindCommandTest, ASettingsFileThatCannotBeReadGivesExitCode2AndSearchesNothing) {
    const std::string ending = ". Vantrel ends without changing any file.\n";
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string err;
    };
    // The first case puts a folder where the settings file should be; the second writes a proper
    // file and makes reading it fail.
    const std::vector<Case> cases = {
        {"settings folder", [this] { std::filesystem::create_directory(PathOf("VANTREL.INI")); },
         "vantrel: The settings file cannot be read: " + PathOf("VANTREL.INI") + ": Is a directory" + ending},
        {"settings unreadable",
         [this] {
             WriteWholeFile(PathOf("VANTREL.INI"), "[Vantrel]\r\nOrderFile=" + PathOf("elsewhere.db") + "\r\n");
             FailFileCallOf("_lread", 1, EIO, true);
         },
         "vantrel: The settings file cannot be read: " + PathOf("VANTREL.INI") + ": Input/output error" + ending},
    };
    for (const Case& c : cases) {
        c.arrange();
        // The default order file does hold "Hammer", so the empty output shows that the command
        // did not fall back on it.
        const CommandResult result = RunCommand({"Hammer"});
        ClearFileFaults();
        EXPECT_EQ(result.exitCode, FindCommandError) << c.what;
        EXPECT_EQ(result.out, "") << c.what;
        EXPECT_EQ(result.err, c.err) << c.what;
        // This removes a folder as well as a file. The second case needs the name free to write
        // its file there.
        std::filesystem::remove_all(PathOf("VANTREL.INI"));
    }
}

TEST_F(FindCommandTest, AStandardOutputThatTakesNothingGivesItsReasonAndExitCode2) {
    // On Linux each write to this device fails with ENOSPC. A buffered stream may report that only
    // when flushed, so the command has to notice it before it returns its code.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* err = std::tmpfile();
    const char* argv[] = {"find", "3042"};
    EXPECT_EQ(RunFindCommand(2, argv, full, err), FindCommandError);
    std::fclose(full);
    EXPECT_EQ(ReadStream(err), "vantrel: could not write to standard output: No space left on device\n");
}

// An error is 2, as grep gives it, told apart from finding nothing (1).
TEST_F(FindCommandTest, AFileThatCannotBeReadGivesTheStoresMessageAndExitCode2) {
    const std::string companies = PathOf("company.db");
    const std::string orders = PathOf("order.db");
    struct Case {
        const char* what;
        std::function<void()> fault;
        std::string message;
    };
    // In the last case the company file takes the first read, so the second one falls on the order
    // file.
    const std::vector<Case> cases = {
        {"no company file", [&] { std::remove(companies.c_str()); },
         "vantrel: could not open (for reading) the Company file: " + companies + ": No such file or directory\n"},
        {"no order file", [&] { std::remove(orders.c_str()); },
         "vantrel: could not open (for reading) the Order file: " + orders + ": No such file or directory\n"},
        {"the order file fails to read", [] { FailFileCallOf("_lread", 2, EIO); },
         "vantrel: could not read the Order file: " + orders + ": Input/output error\n"},
    };
    for (const Case& c : cases) {
        // Puts back the file that the case before removed; otherwise the "no order file" case
        // would stop at the missing company file.
        WriteFiles();
        ClearFileFaults();
        c.fault();
        // Both company names hold an "a", so every order would be listed if the files were read.
        const CommandResult result = RunCommand({"a"});
        EXPECT_EQ(result.exitCode, 2) << c.what;
        EXPECT_EQ(result.out, "") << c.what;
        EXPECT_EQ(result.err, c.message) << c.what;
        // Opening a missing order file for the search must not create it.
        EXPECT_FALSE(c.what == std::string("no order file") && FileExists(orders)) << "no data file is made";
    }
}

} // namespace
