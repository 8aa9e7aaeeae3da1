// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_command.h"

#include "platform/profile.h"
#include "platform/seams.h"
#include "reports/report_text.h"
#include "store/ansi_text.h"
#include "tests/reports/report_files_fixture.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/command_streams.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Runs the report command with lists of arguments, gathers its exit code, standard output and
// standard error, and compares them with fixed messages or with what the report builders make of
// the same records. The fixture first writes a company file and an order file, so a test starts
// from a command that can succeed and then changes one thing: an argument, a setting, a data file,
// an output or the temporary folder. Builder text is Windows-1252 and goes through AnsiToUtf8
// before it is compared. Exit code 2 stands for a wrong command line, 1 for a file or stream that
// failed. Injected faults and TMPDIR outlast a run, so the tests that set them also undo them.
CommandResult RunCommand(std::vector<const char*> arguments) {
    return RunCommandWithStreams(RunReportCommand, "report", std::move(arguments));
}

class ReportCommandTest : public ReportFilesTest {
protected:
    void SetUp() override {
        ReportFilesTest::SetUp();
        std::vector<CompanyRecord> companies = MarchCompanies();
        // The name holds two bytes above 0x7F, 0xE9 for é and 0x80 for the euro sign, so a report
        // printed without conversion differs from the expected UTF-8. Expected() and the long
        // report test repeat this change on their own lists; a new name here must be changed there
        // too.
        SetFieldText(companies[0].CompanyName, "Caf\xE9 Supply \x80");
        WriteCompanies(companies);
        WriteOrders(MarchOrders());
    }

    // Builds the text straight from the records, without the command or its files, in
    // Windows-1252. A caller converts it before comparing it with the command's output.
    static std::string Expected(const char* kind, const char* from, const char* to) {
        CompanyNames names;
        std::vector<CompanyRecord> companies = MarchCompanies();
        SetFieldText(companies[0].CompanyName, "Caf\xE9 Supply \x80");
        for (const CompanyRecord& company : companies)
            names.Add(company);
        // The std::string makes this a comparison of characters, not of pointers. Any kind other
        // than "orders" gives the payment report, so a test of a third kind needs its own branch
        // here.
        return std::string(kind) == "orders" ? BuildOrderReportText(MarchOrders(), names, from, to, "03/31/95")
                                             : BuildPaymentReportText(MarchOrders(), names, from, to, "03/31/95");
    }
};

// "Café Supply €" in UTF-8, cut to 15 characters of Windows-1252.
const char CompanyInUtf8[] = "Caf\xC3\xA9 Supply \xE2\x82\xAC";

TEST_F(ReportCommandTest, OrdersPrintTheListingTextInUtf8) {
    const CommandResult result = RunCommand({"orders", "03/01/95", "03/31/95"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, AnsiToUtf8(Expected("orders", "03/01/95", "03/31/95")));
    // The comparison above would not notice a mistake in AnsiToUtf8, since both sides would share
    // it. This one looks for bytes written out by hand: é as C3 A9 and the euro sign as E2 82 AC.
    EXPECT_NE(result.out.find(std::string(" ") + CompanyInUtf8 + "  Shipped $   111.50 Visa\r\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\r\n"), std::string::npos);
}

TEST_F(ReportCommandTest, PaymentPrintsThePaymentReport) {
    const CommandResult result = RunCommand({"payment", "00/00/00", "99/99/99"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out.starts_with("Payment Report for 00/00/00 to 99/99/99"));
    EXPECT_NE(result.out.find(" Orders paid by: Amex\r\n"), std::string::npos);
    EXPECT_TRUE(result.out.ends_with("Total: $ 100.25\r\n")) << result.out;
}

// SetUp has filled the usual order file, so a total of $ 0.00 can only come from the empty file
// that the OrderFile setting names. A command that ignored the setting would list the March
// orders.
TEST_F(ReportCommandTest, UsesTheDataFilesTheSettingsName) {
    const std::string elsewhere = PathOf("elsewhere.db");
    WriteWholeFile(elsewhere, "");
    WritePrivateProfileString("Vantrel", "OrderFile", elsewhere.c_str(), "VANTREL.INI");
    const CommandResult result = RunCommand({"orders", "00/00/00", "99/99/99"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.ends_with("Total: $ 0.00\r\n")) << result.out;
}

struct UsageCase {
    std::vector<const char*> arguments;
    const char* problem; // what the first line says after "vantrel: "
};

// Inherits the written data files, so a case that ends with 2 does so because of its arguments and
// not because a file is missing.
class ReportCommandUsageTest : public ReportCommandTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(ReportCommandUsageTest, NamesWhatIsWrongAndEndsWith2) {
    const CommandResult result = RunCommand(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              std::string("vantrel: ") + GetParam().problem + "\nTry 'vantrel --help' for more information.\n");
}

// Some cases fix the order of the checks. A lone "-" counts as an ordinary argument: in "orders -
// 03/01/95 03/31/95" it takes the place of FROM, 03/01/95 that of TO, and 03/31/95 is left over.
// That surplus is reported before "-" is refused as a date. With two bad dates, as in 2026-01-01
// and 2026-12-31, the first is named. "Orders" fails because the kind is matched with its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportCommandUsageTest,
    ::testing::Values(
        UsageCase{{}, "missing the kind of report (orders, payment or late)"},
        UsageCase{{"invoices", "03/01/95", "03/31/95"}, "unknown kind of report 'invoices' (orders, payment or late)"},
        UsageCase{{"Orders", "03/01/95", "03/31/95"}, "unknown kind of report 'Orders' (orders, payment or late)"},
        UsageCase{{"orders", "03/01/95"}, "missing the date TO"},
        UsageCase{{"payment"}, "missing the dates FROM and TO"},
        UsageCase{{"orders", "03/01/95", "03/31/95", "--pdf"}, "option '--pdf' requires an argument"},
        UsageCase{{"orders", "03/01/95", "03/31/95", "--pdf", ""}, "an empty file name for --pdf"},
        UsageCase{{"orders", "03/01/95", "03/31/95", "--txt", "x"}, "unrecognized option '--txt'"},
        UsageCase{{"orders", "03/01/95", "03/31/95", "extra"}, "unexpected argument 'extra'"},
        UsageCase{{"orders", "-", "03/01/95", "03/31/95"}, "unexpected argument '03/31/95'"},
        // Dates the command cannot read as M/D/YY or M/D/YYYY.
        UsageCase{{"orders", "2026-01-01", "2026-12-31"}, "invalid date '2026-01-01' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "1/5", "03/31/95"}, "invalid date '1/5' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"payment", "03/01/95", "1/5"}, "invalid date '1/5' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "", "03/31/95"}, "invalid date '' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "1/5/995", "03/31/95"}, "invalid date '1/5/995' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "1/5/5", "03/31/95"}, "invalid date '1/5/5' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "1/5/19950", "03/31/95"}, "invalid date '1/5/19950' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "123/5/95", "03/31/95"}, "invalid date '123/5/95' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "1/123/95", "03/31/95"}, "invalid date '1/123/95' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "1//95", "03/31/95"}, "invalid date '1//95' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "/1/5/95", "03/31/95"}, "invalid date '/1/5/95' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "01/05/95/", "03/31/95"}, "invalid date '01/05/95/' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", " 1/5/95", "03/31/95"}, "invalid date ' 1/5/95' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "1/5/95 ", "03/31/95"}, "invalid date '1/5/95 ' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "+1/5/95", "03/31/95"}, "invalid date '+1/5/95' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "1-5-95", "03/31/95"}, "invalid date '1-5-95' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "a/b/cd", "03/31/95"}, "invalid date 'a/b/cd' (M/D/YY or M/D/YYYY)"},
        UsageCase{{"orders", "03/01/95", "03/31/95x", "--pdf", "out.pdf"},
                  "invalid date '03/31/95x' (M/D/YY or M/D/YYYY)"}));

// One or two digits, one or two digits, two or four digits: the forms the
// date fields hold, and the year with its century.
TEST_F(ReportCommandTest, ReadsShortAndFourDigitYears) {
    // std::pair deduces const char* for both members whatever the length of the literal, so
    // "3/1/95" and "03/01/1995" can stand in one list. 00/00/00 and 99/99/99 are no calendar days,
    // yet they must be accepted as the open ends of a range.
    for (const auto& [from, to] : {std::pair{"3/1/95", "3/31/95"}, std::pair{"03/01/1995", "3/31/1995"},
                                   std::pair{"00/00/00", "99/99/99"}, std::pair{"0/0/00", "12/31/2026"}}) {
        const CommandResult result = RunCommand({"orders", from, to});
        EXPECT_EQ(result.exitCode, 0) << from << " " << to;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, AnsiToUtf8(Expected("orders", from, to))) << from << " " << to;
    }
}

// A four-digit year is the day of the two-digit one: the same order lines.
TEST_F(ReportCommandTest, AFourDigitYearListsTheSameOrdersAsTwoDigits) {
    const CommandResult shortYears = RunCommand({"payment", "3/1/95", "3/31/95"});
    const CommandResult longYears = RunCommand({"payment", "3/1/1995", "3/31/1995"});
    ASSERT_EQ(longYears.exitCode, 0);
    EXPECT_TRUE(longYears.out.starts_with("Payment Report for 03/01/1995 to 03/31/1995 ")) << longYears.out;
    // Cuts off the heading, which repeats the dates and so differs between the two runs, and keeps
    // the text from the first line end on. Without a line end, find returns npos and substr
    // throws, so both runs must have printed a report.
    const auto body = [](const std::string& text) { return text.substr(text.find("\r\n")); };
    EXPECT_EQ(body(longYears.out), body(shortYears.out));
}

TEST_F(ReportCommandTest, ARangeAcrossTheCenturyListsBothSides) {
    // The amounts 1, 2 and 4 give a different sum for every choice of orders, so the total tells
    // which were counted: 3.00 is 1 + 2, the two orders inside the range. Compared as bare
    // two-digit years, the end (00) would lie before the start (99) and nothing would be listed.
    WriteOrders({MakeOrder({"12/31/99", "EVE", "", 1, "Arrived", "Visa", 1.0f}),
                 MakeOrder({"01/01/00", "DAY", "", 1, "Arrived", "Visa", 2.0f}),
                 MakeOrder({"02/01/00", "LATE", "", 1, "Arrived", "Visa", 4.0f})});
    const CommandResult result = RunCommand({"orders", "12/01/99", "01/31/00"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find(" 12/31/99 EVE "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(" 01/01/00 DAY "), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("LATE"), std::string::npos) << result.out;
    EXPECT_TRUE(result.out.ends_with("Total: $ 3.00\r\n")) << result.out;
}

// A report of many blocks is written as it is made, each block in UTF-8.
TEST_F(ReportCommandTest, ALongReportIsWrittenWholeInUtf8) {
    std::vector<OrderRecord> orders;
    for (int i = 0; i < 2500; ++i) {
        const std::string number = std::to_string(100000 + i);
        // Every fourth order is dated 04/01/95 and falls outside the range, which leaves 1875 of
        // the 2500 to list. The literal is split before A4 because a hex escape takes in every hex
        // digit that follows: \x93A4 would be read as one number. Amounts run from 0.5 to 10.5 in
        // whole steps, values a float holds exactly.
        orders.push_back(MakeOrder({i % 4 == 3 ? "04/01/95" : "03/20/95", number,
                                    "R\xE9sum\xE9 paper \x93"
                                    "A4\x94",
                                    static_cast<std::int16_t>(1 + i % 2), "Shipped", i % 3 == 0 ? "Visa" : "Check",
                                    0.5f + static_cast<float>(i % 11)}));
    }
    WriteOrders(orders);
    CompanyNames names;
    std::vector<CompanyRecord> companies = MarchCompanies();
    SetFieldText(companies[0].CompanyName, "Caf\xE9 Supply \x80");
    for (const CompanyRecord& company : companies)
        names.Add(company);
    const CommandResult orderReport = RunCommand({"orders", "03/01/95", "03/31/95"});
    EXPECT_EQ(orderReport.exitCode, 0);
    // Keeps the test honest about its size: if ReportBlockBytes grows until the report no longer
    // passes two blocks, this fails, and the number of orders has to grow with it.
    EXPECT_GT(orderReport.out.size(), 2 * ReportBlockBytes);
    // Comparing the whole text shows up a block that is lost, repeated or out of order, and a
    // character damaged where two blocks meet.
    EXPECT_EQ(orderReport.out, AnsiToUtf8(BuildOrderReportText(orders, names, "03/01/95", "03/31/95", "03/31/95")));
    const CommandResult paymentReport = RunCommand({"payment", "03/01/95", "03/31/95"});
    EXPECT_EQ(paymentReport.exitCode, 0);
    EXPECT_EQ(paymentReport.out, AnsiToUtf8(BuildPaymentReportText(orders, names, "03/01/95", "03/31/95", "03/31/95")));
}

// /dev/full takes nothing: a report that never reached standard output is a
// failure with its reason, not a success.
TEST_F(ReportCommandTest, AStandardOutputThatTakesNothingGivesItsReasonAndExitCode1) {
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* err = std::tmpfile();
    // The command is called directly because the test has to supply the output stream itself. The
    // count of 4 includes the leading "report".
    const char* argv[] = {"report", "orders", "03/01/95", "03/31/95"};
    // Stdio may keep a short report in its buffer and meet the full device only when it flushes.
    // The result is checked before fclose, so the command itself has to have noticed the failure.
    EXPECT_EQ(RunReportCommand(4, argv, full, err), ReportCommandFileError);
    std::fclose(full);
    EXPECT_EQ(ReadStream(err), "vantrel: could not write to standard output: No space left on device\n");
}

// The PDF file is written whole or not at all; a failure names the file and
// the reason, and an earlier file of that name stays as it was.
TEST_F(ReportCommandTest, APdfFileThatCannotBeWrittenGivesItsNameAndReasonAndExitCode1) {
    const std::string pdf = PathOf("march.pdf");
    const std::string missing = PathOf("no such folder/march.pdf");
    const std::string pipe = PathOf("unread.pdf");
    // Nothing opens this FIFO for reading. A plain blocking open for writing would wait for a
    // reader without end, so the command has to find this out and return with its reason.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    WriteWholeFile(pdf, "the earlier report");
    // The faults strike at two stages: _lwrite while the report's bytes are being written,
    // RenameFile when the finished temporary is to take the name of the PDF file. In both, the
    // earlier march.pdf has to survive.
    const struct {
        std::string file;
        const char* fault; // fails with ENOSPC from its first call on, or null
        std::string reason;
    } cases[] = {
        {missing, nullptr, "No such file or directory"},
        {pdf, "_lwrite", "No space left on device"},
        {pdf, "RenameFile", "No space left on device"},
        {pipe, nullptr, "No program is reading from this pipe (FIFO); start the one that reads it first"},
    };
    for (const auto& c : cases) {
        if (c.fault != nullptr)
            FailFileCallOf(c.fault, 1, ENOSPC, true);
        const CommandResult result = RunCommand({"orders", "03/01/95", "03/31/95", "--pdf", c.file.c_str()});
        // The fault stays in force for later calls too, so it is lifted before the test reads
        // files itself and before the next case, which would otherwise fail for this case's
        // reason.
        ClearFileFaults();
        EXPECT_EQ(result.exitCode, 1) << c.reason;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "vantrel: " + c.file + ": could not write the PDF file: " + c.reason + "\n");
        EXPECT_EQ(ReadWholeFile(pdf), "the earlier report");
    }
    // A temporary renamed over the pipe would have left an ordinary file under its name.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    for (const auto& entry : std::filesystem::directory_iterator(PathOf("")))
        EXPECT_FALSE(entry.path().filename().string().starts_with("march.pdf~")) << "a temporary is left";
    // The same arguments succeed once no fault is set, which shows that the failures above came
    // from the faults and that a failed run does not hinder the next.
    const CommandResult written = RunCommand({"orders", "03/01/95", "03/31/95", "--pdf", pdf.c_str()});
    EXPECT_EQ(written.exitCode, 0) << written.err;
    EXPECT_TRUE(ReadWholeFile(pdf).starts_with("%PDF-"));
}

// A run killed while it wrote left its temporary beside the PDF file; the
// next run that writes that file removes it, and nothing else of the folder.
TEST_F(ReportCommandTest, APdfFileWrittenRemovesTheTemporaryAKilledRunLeftBesideIt) {
    const std::string pdf = PathOf("march.pdf");
    WriteWholeFile(PathOf("march.pdf~Ab12Cd"), "%PDF-1.4 half a report");
    // This name begins with march.pdf as well but lacks the "~" that marks a temporary, so a
    // cleanup that matched on the file name alone would delete it.
    WriteWholeFile(PathOf("march.pdf.notes"), "the person's own file");
    const CommandResult result = RunCommand({"orders", "03/01/95", "03/31/95", "--pdf", pdf.c_str()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(ReadWholeFile(pdf).starts_with("%PDF-"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("march.pdf~Ab12Cd")));
    EXPECT_EQ(ReadWholeFile(PathOf("march.pdf.notes")), "the person's own file");
}

// A PDF for standard output is made in a temporary folder first; one that
// cannot be made is said with the folder and the system's reason.
TEST_F(ReportCommandTest, APdfForStandardOutputWithoutATemporaryFolderGivesTheFolderAndReason) {
    const char* was = std::getenv("TMPDIR");
    // A copy is needed because setenv may overwrite or move the text that getenv pointed to.
    const std::string saved = was != nullptr ? was : "";
    const std::string missing = PathOf("no such folder");
    setenv("TMPDIR", missing.c_str(), 1);
    const CommandResult result = RunCommand({"orders", "03/01/95", "03/31/95", "--pdf", "-"});
    // The variable is put back before the checks. One that was not set is removed again, since an
    // empty TMPDIR is not the same as none.
    if (was != nullptr)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "vantrel: no temporary folder could be made for the PDF file in " + missing +
                              ": No such file or directory\n");
}

// A run killed while it made a PDF for standard output left its temporary
// folder, with the report in it; the next such run removes it.
TEST_F(ReportCommandTest, APdfForStandardOutputRemovesTheFolderAKilledRunLeft) {
    const char* was = std::getenv("TMPDIR");
    const std::string saved = was != nullptr ? was : "";
    const std::string temporary = PathOf("tmp");
    const std::string left = temporary + "/vantrel-pdf-Ab12Cd";
    // Creates tmp as well as the folder inside it, so TMPDIR names a folder that exists and the
    // run can make its own beside the one left behind.
    std::filesystem::create_directories(left);
    WriteWholeFile(left + "/output.pdf", "%PDF-1.4 the report of a killed run");
    setenv("TMPDIR", temporary.c_str(), 1);
    const CommandResult result = RunCommand({"orders", "03/01/95", "03/31/95", "--pdf", "-"});
    if (was != nullptr)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("%PDF-"));
    EXPECT_FALSE(std::filesystem::exists(left));
    // Covers both folders at once: the one planted above and the one this run made for its own
    // PDF.
    EXPECT_TRUE(std::filesystem::is_empty(temporary)) << "the run's own folder is removed too";
}

TEST_F(ReportCommandTest, AnOrderFileThatCannotBeOpenedGivesTheStoresMessageAndExitCode1) {
    std::remove(OrderPath().c_str());
    const CommandResult result = RunCommand({"orders", "03/01/95", "03/31/95"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "vantrel: could not open (for sizing) the Order file: " + OrderPath() + ": No such file or directory\n");
    EXPECT_FALSE(FileExists(OrderPath())) << "the command creates no data file";
}

// A path goes to standard error as the system has it, byte for byte: UTF-8
// as it is (never taken for Windows-1252, which writes "zoë" as "zoÃ«"), and
// a byte that is no UTF-8 as it is too, so that the line names the very file.
TEST_F(ReportCommandTest, AFileIsNamedOnStandardErrorAsTheSystemNamesIt) {
    // None of these folders is created, so the open fails each time and the message has to carry
    // the path. The first two names are valid UTF-8, Latin and Cyrillic; in the third, the byte E9
    // stands alone and is not UTF-8. Any conversion on the way to standard error would change at
    // least one of them.
    for (const std::string folder : {"zo\xC3\xAB", "\xD0\x97\xD0\xB0\xD0\xBA\xD0\xB0\xD0\xB7\xD1\x8B", "caf\xE9"}) {
        const std::string order = PathOf(folder + "/orders 1995.db");
        WritePrivateProfileString("Vantrel", "OrderFile", order.c_str(), "VANTREL.INI");
        const CommandResult result = RunCommand({"orders", "03/01/95", "03/31/95"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err,
                  "vantrel: could not open (for sizing) the Order file: " + order + ": No such file or directory\n");
    }
}

// The order file is still there and readable, so the empty standard output shows that no part of
// the report is printed before the company file has been opened.
TEST_F(ReportCommandTest, ACompanyFileThatCannotBeOpenedGivesTheStoresMessageAndExitCode1) {
    std::remove(CompanyPath().c_str());
    const CommandResult result = RunCommand({"payment", "03/01/95", "03/31/95"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "vantrel: could not open (for reading) the Company file: " + CompanyPath() +
                              ": No such file or directory\n");
}

// Files the command cannot use: the message on standard error, exit code 1,
// no report, nothing waited for (a FIFO), nothing created or written.
TEST_F(ReportCommandTest, ASettingsFileThatCannotBeReadOrADataFileThatIsNoFileGivesExitCode1) {
    const std::string ending = ". Vantrel ends without changing any file.\n";
    struct Case {
        const char* name;
        // Runs inside the loop, just before its own case. Done while the table is built, the read
        // fault of the second case would already be in force during the first.
        std::function<void()> arrange;
        std::string err;
    } cases[] = {
        {"settings folder", [this] { std::filesystem::create_directory(PathOf("VANTREL.INI")); },
         "vantrel: The settings file cannot be read: " + PathOf("VANTREL.INI") + ": Is a directory" + ending},
        {"settings unreadable",
         [this] {
             // The file is written before the fault is set. It names an order file elsewhere, so a
             // command that went on with its settings after a failed read could not give the
             // message expected here.
             WriteWholeFile(PathOf("VANTREL.INI"), "[Vantrel]\r\nOrderFile=/elsewhere/order.db\r\n");
             FailFileCallOf("_lread", 1, EIO, true);
         },
         "vantrel: The settings file cannot be read: " + PathOf("VANTREL.INI") + ": Input/output error" + ending},
        {"order FIFO",
         [this] {
             std::remove(OrderPath().c_str());
             // ASSERT_EQ returns from the lambda only, so after a failure here the case still runs
             // and reports its own mismatch.
             ASSERT_EQ(mkfifo(OrderPath().c_str(), 0600), 0);
         },
         "vantrel: The Order file is not a file of records: " + OrderPath() +
             ": Not a regular file (a FIFO, device or socket)" + ending},
    };
    // If the command waited on the FIFO, the test would hang; after 60 seconds SIGALRM ends the
    // process instead. The alarm(0) after the loop cancels it, so that it cannot strike a later
    // test.
    alarm(60);
    for (const auto& c : cases) {
        c.arrange();
        const CommandResult result = RunCommand({"orders", "03/01/95", "03/31/95"});
        ClearFileFaults();
        EXPECT_EQ(result.exitCode, 1) << c.name;
        EXPECT_EQ(result.out, "") << c.name;
        EXPECT_EQ(result.err, c.err) << c.name;
        // Takes away the folder of the first case, which would block the file the second one
        // writes under the same name. remove_all handles a folder, a file or nothing at all alike.
        std::filesystem::remove_all(PathOf("VANTREL.INI"));
    }
    alarm(0);
    EXPECT_TRUE(std::filesystem::is_fifo(OrderPath()));
}

} // namespace
