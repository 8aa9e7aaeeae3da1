// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel chart: the numbers as text, the PNG picture and the PDF page, each
// opened by a reader, and the exit codes.
#include "platform/seams.h"
#include "reports/report_command.h"
#include "reports/spending_chart.h"
#include "reports/spending_command.h"
#include "store/ansi_text.h"
#include "tests/reports/report_files_fixture.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/command_streams.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/pipe_reader.h"
#include "tests/support/system_paper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the chart command inside the test process and hands back its exit code and what it wrote to
// each stream. The command word is passed apart, so the list holds just what follows it. The list
// holds plain pointers, so the strings behind them must live until the call returns.
CommandResult Chart(std::vector<const char*> arguments) {
    return RunCommandWithStreams(RunChartCommand, "chart", std::move(arguments));
}

// Both lists add up to 1080.00: the months as 525 + 0 + 205 + 350, the companies as 1090 less the
// 10 of Other. An empty month keeps its line, a company with no line of its own (Dogwood, Elm)
// does not appear by name, and the two companies at 40.00 stand in the order of their names.
const char WinterText[] = "11/1999\t525.00\n12/1999\t0.00\n01/2000\t205.00\n02/2000\t350.00\n\n"
                          "Birch\t300.00\nCedar\t250.00\nAlder\t150.00\nFir\t80.00\nGinkgo\t70.00\n"
                          "Hazel\t60.00\nIvy\t55.00\nJuniper\t45.00\nLarch\t40.00\nMaple\t40.00\nOther\t-10.00\n";

// Gives each test a fresh set of twelve companies and the winter orders, on top of the folder that
// the base fixture sets up. Tests that need other data write the files again themselves.
class ChartCommandTest : public ReportFilesTest {
protected:
    void SetUp() override {
        // The base must run first, since the writes below go to files in the folder it prepares.
        ReportFilesTest::SetUp();
        std::vector<CompanyRecord> companies;
        const char* const names[] = {"Alder",  "Birch", "Cedar", "Dogwood", "Elm",   "Fir",
                                     "Ginkgo", "Hazel", "Ivy",   "Juniper", "Larch", "Maple"};
        // Ids start at 1 while the array starts at 0, hence the id - 1: company 2 is Birch. The
        // orders refer to companies by these ids, so changing the order of the names changes the
        // expected texts.
        for (std::int16_t id = 1; id <= 12; ++id)
            companies.push_back(MakeCompany(id, names[id - 1]));
        WriteCompanies(companies);
        WriteOrders(WinterOrders());
    }

    // The files of the folder other than the data files and the settings.
    std::vector<std::string> OtherFiles() const {
        std::vector<std::string> names;
        // The listing comes in no particular order and does not go into subfolders. A test that
        // expects more than one name has to sort the result before comparing.
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            const std::string name = entry.path().filename().string();
            // The known names are listed, not the unwanted ones, so a leftover temporary file
            // shows up whatever it is called.
            if (name != "company.db" && name != "order.db" && name != "VANTREL.INI" && name != "WIN.INI")
                names.push_back(name);
        }
        return names;
    }
};

// "-12.50", " 1080.00\r\n": the amount in cents.
std::int64_t Cents(const std::string& text) {
    // The text must hold a number with a point and two digits after it. Leading spaces are skipped
    // here, and a line end is ignored because just two characters are read after the point: "
    // 1080.00\r\n" gives 1080 * 100 + 0 = 108000.
    std::size_t at = text.find_first_not_of(' ');
    // The sign is taken off before the digits are read and put back at the end. Otherwise "-0.50"
    // would lose it, as its whole part reads as 0; this way it gives 0 * 100 + 50 = 50, then -50.
    const bool negative = text[at] == '-';
    if (negative)
        ++at;
    const std::size_t point = text.find('.', at);
    // Whole numbers keep the sums exact, so the test of the totals can compare them for equality
    // instead of within a tolerance.
    const std::int64_t cents = std::stoll(text.substr(at, point - at)) * 100 + std::stoll(text.substr(point + 1, 2));
    return negative ? -cents : cents;
}

// Width and height from a PNG file's header chunk; 0 x 0 when it is none.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& bytes) {
    const std::string signature = "\x89PNG\r\n\x1a\n";
    // The size needs 24 bytes: 8 of signature, 4 of chunk length, 4 of chunk type, then 4 each for
    // width and height. The length is tested first, so the reads below stay inside the string.
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    // PNG numbers have their high byte first. The bytes 00 00 06 40 give 6 * 256 + 64 = 1600. The
    // cast to unsigned char keeps a byte of 0x80 or more from being extended with its sign and
    // setting the higher bits.
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

TEST_F(ChartCommandTest, PrintsTheMonthsThenTheCompaniesInUtf8) {
    const CommandResult winter = Chart({"11/01/99", "02/29/00"});
    EXPECT_EQ(winter.exitCode, 0);
    EXPECT_EQ(winter.err, "");
    EXPECT_EQ(winter.out, WinterText);

    // Birch alone is left in the company file while the orders stay as they were, so the amounts
    // of all the others move to Other: 1080 - 300 = 780. The name is stored in the Windows code
    // page, where E9 is é and 80 is the euro sign, and has to come out as two and three bytes of
    // UTF-8.
    std::vector<CompanyRecord> companies = {MakeCompany(2, "Caf\xE9 \x80 Birch")};
    WriteCompanies(companies);
    // The end date is typed in the other accepted form here, and the months must come out the
    // same.
    const CommandResult result = Chart({"11/01/99", "2/29/2000"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "11/1999\t525.00\n12/1999\t0.00\n01/2000\t205.00\n02/2000\t350.00\n\n"
                          "Caf\xC3\xA9 \xE2\x82\xAC Birch\t300.00\nOther\t780.00\n");
    // A range without orders still lists its month with 0.00. The second list is then empty,
    // without even an Other line, so the output ends with the blank line between the two.
    WriteCompanies({});
    EXPECT_EQ(Chart({"01/01/90", "01/31/90"}).out, "01/1990\t0.00\n\n") << "no order listed";
}

TEST_F(ChartCommandTest, ThePngIsAPictureOf1600By1000WrittenWhole) {
    const std::string png = PathOf("spending.png");
    // A file of that name is already there, so the run shows that it is replaced and not added to
    // or refused.
    WriteWholeFile(png, "an older picture");
    const CommandResult result = Chart({"11/01/99", "02/29/00", "--png", png.c_str()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(PngSize(ReadWholeFile(png)), std::make_pair(1600u, 1000u));
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{"spending.png"}) << "no temporary file is left";

    // A file name of "-" sends the picture to standard output, where the bytes must arrive
    // unchanged for the header to be read.
    const CommandResult out = Chart({"11/01/99", "02/29/00", "--png", "-"});
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_EQ(PngSize(out.out), std::make_pair(1600u, 1000u));
}

TEST_F(ChartCommandTest, ThePdfIsOneLandscapePageOfTheSystemsPaperWithTheChartsTexts) {
    for (const char* paper : {"a4", "letter"}) {
        const SystemPaper system(paper);
        const std::string pdf = PathOf("spending.pdf");
        const CommandResult result = Chart({"11/01/99", "02/29/00", "--pdf", pdf.c_str()});
        EXPECT_EQ(result.exitCode, 0) << paper;
        EXPECT_EQ(result.err, "");
        std::string error;
        const std::vector<PdfPage> pages = ReadPdfPages(pdf, error);
        // The check has to stop the test here, because the next line takes the first page.
        ASSERT_EQ(pages.size(), 1u) << error;
        const PdfPage& page = pages[0];
        // Sizes are in points, 72 to the inch, with the long side across: Letter is 11 x 72 = 792
        // by 8.5 x 72 = 612, and A4 is 842 by 595 when rounded.
        if (std::string(paper) == "a4") {
            EXPECT_NEAR(page.width, 842, 1);
            EXPECT_NEAR(page.height, 595, 1);
        } else {
            EXPECT_NEAR(page.width, 792, 1);
            EXPECT_NEAR(page.height, 612, 1);
        }
        // Lines are joined with a newline between them, so a phrase is found just when it stands
        // whole on one line of the page.
        std::string text;
        for (const PdfLine& line : page.lines)
            text += line.text + "\n";
        for (const char* words : {"Spending for 11/01/99 to 02/29/00", "Total: $ 1080.00", "Arrived", "Outstanding",
                                  "11/99", "02/00", "525.00", "Birch", "300.00", "Other", "-10.00"})
            EXPECT_NE(text.find(words), std::string::npos) << words << " in\n" << text;
        EXPECT_EQ(OtherFiles(), std::vector<std::string>{"spending.pdf"}) << "no temporary file is left";
        // Without this the second paper could be checked against the page left by the first.
        std::filesystem::remove(pdf);
    }
    const CommandResult out = Chart({"11/01/99", "02/29/00", "--pdf", "-"});
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_TRUE(out.out.starts_with("%PDF-")) << out.out.substr(0, 20);
    // The loop removed its own files, so anything found now would come from writing to standard
    // output.
    EXPECT_TRUE(OtherFiles().empty());
}

TEST_F(ChartCommandTest, AFileThatCannotBeWrittenGivesItsReasonExitCode1AndLeavesWhatWasThere) {
    const std::string missing = PathOf("no such folder/spending.png");
    const std::string folder = PathOf("a folder");
    const std::string earlier = PathOf("earlier");
    std::filesystem::create_directory(folder);
    WriteWholeFile(earlier, "what was there");
    // This reason comes from Vantrel itself, while the other cases end with the system's text for
    // the error.
    const std::string ownFile = "It is Vantrel's own data or settings file, which is never written over";
    // The contents are kept to show at the end that naming a data file as the output leaves it
    // byte for byte as it was.
    const std::string companies = ReadWholeFile(CompanyPath());
    const std::string orders = ReadWholeFile(OrderPath());
    struct Case {
        const char* option;
        std::string file;
        bool diskFull;
        std::string reason;
    } cases[] = {
        {"--png", missing, false, "could not write the PNG file: No such file or directory"},
        {"--pdf", missing, false, "could not write the PDF file: No such file or directory"},
        {"--png", folder, false, "could not write the PNG file: Is a directory"},
        {"--pdf", folder, false, "could not write the PDF file: Is a directory"},
        {"--png", earlier, true, "could not write the PNG file: No space left on device"},
        {"--pdf", earlier, true, "could not write the PDF file: No space left on device"},
        {"--png", CompanyPath(), false, "could not write the PNG file: " + ownFile},
        {"--pdf", OrderPath(), false, "could not write the PDF file: " + ownFile},
    };
    for (const Case& c : cases) {
        // The fault makes the write fail as on a full disk, after the target has been found to be
        // usable. That is the case where an earlier file could be lost if it were emptied before
        // the new bytes were complete.
        if (c.diskFull)
            FailFileCallOf("_lwrite", 1, ENOSPC, true);
        const CommandResult result = Chart({"11/01/99", "02/29/00", c.option, c.file.c_str()});
        // Cleared right after the run, so the fault cannot reach the next case or the file reads
        // further down.
        ClearFileFaults();
        EXPECT_EQ(result.exitCode, 1) << c.option << " " << c.file;
        EXPECT_EQ(result.out, "");
        // The whole error stream is compared, so a second message or a missing file name fails the
        // test too.
        EXPECT_EQ(result.err, "vantrel: " + c.file + ": " + c.reason + "\n");
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(ReadWholeFile(earlier), "what was there");
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
    EXPECT_EQ(ReadWholeFile(OrderPath()), orders);
    std::vector<std::string> left = OtherFiles();
    // The folder listing has no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a folder", "earlier"})) << "no temporary file is left";
}

// A picture or a page holds the data files' names and amounts: it is made,
// or an earlier file of its name replaced, with no right the data files lack.
TEST_F(ChartCommandTest, APictureOrAPageIsNoLessPrivateThanTheDataFiles) {
    // The two data files get different rights on purpose. The output may have just what both
    // allow: 0600 and 0640 have 0600 in common, so the group's right to read the orders must not
    // carry over.
    ASSERT_EQ(chmod(CompanyPath().c_str(), 0600), 0);
    ASSERT_EQ(chmod(OrderPath().c_str(), 0640), 0);
    const struct {
        const char* command; // "chart", or "report" for the order report
        const char* option;
        std::string file;
        bool earlier; // an earlier file of 0644 is replaced
    } cases[] = {
        {"chart", "--png", PathOf("new.png"), false},
        {"chart", "--png", PathOf("old.png"), true},
        {"chart", "--pdf", PathOf("chart.pdf"), false},
        {"report", "--pdf", PathOf("orders.pdf"), true},
    };
    for (const auto& c : cases) {
        if (c.earlier) {
            WriteWholeFile(c.file, "an earlier file");
            // The mode is set explicitly, since the one a new file gets depends on the umask. The
            // replacement must not take over this wider 0644.
            ASSERT_EQ(chmod(c.file.c_str(), 0644), 0);
        }
        // The order report takes the word "orders" before its dates; apart from that both commands
        // get the same arguments.
        const CommandResult result =
            std::string(c.command) == "chart"
                ? Chart({"11/01/99", "02/29/00", c.option, c.file.c_str()})
                : RunCommandWithStreams(RunReportCommand, "report",
                                        {"orders", "11/01/99", "02/29/00", c.option, c.file.c_str()});
        EXPECT_EQ(result.exitCode, 0) << c.file << ": " << result.err;
        struct stat info {};
        ASSERT_EQ(stat(c.file.c_str(), &info), 0) << c.file;
        // The mask drops the file type and keeps the permission bits, with set-user, set-group and
        // sticky among them.
        EXPECT_EQ(info.st_mode & 07777, 0600u) << c.file;
    }
}

// The picture and the page go into a FIFO or a shell's ">(...)" as they are,
// never replacing it by a file; a FIFO that no program reads is named at once.
TEST_F(ChartCommandTest, APipeTakesThePictureOrThePageAndAFifoNobodyReadsIsNamed) {
    // Opening a FIFO can wait without end for the other side. The alarm ends the whole test
    // program after 60 seconds, so a hang shows up as a failure; it is called off in the last
    // line.
    alarm(60);
    const std::string unread = PathOf("unread");
    ASSERT_EQ(mkfifo(unread.c_str(), 0600), 0);
    const struct {
        const char* option;
        const char* starts; // what the file starts with
        const char* kind;
    } outputs[] = {{"--png", "\x89PNG\r\n", "PNG"}, {"--pdf", "%PDF-", "PDF"}};
    for (const auto& output : outputs) {
        for (const PipeReader::Kind kind : {PipeReader::Kind::Fifo, PipeReader::Kind::ProcessSubstitution}) {
            PipeReader reader(kind, PathOf(output.kind));
            const CommandResult result = Chart({"11/01/99", "02/29/00", output.option, reader.Path().c_str()});
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_TRUE(reader.Bytes().starts_with(output.starts)) << output.option << " " << reader.Path();
        }
        // The reader's own scope has ended by now, and the path must still be a FIFO. Writing a
        // temporary file and renaming it over the path would have left a regular file there.
        EXPECT_TRUE(std::filesystem::is_fifo(PathOf(output.kind)));
        // Nothing opens this FIFO for reading, so a plain blocking open for writing would wait
        // here until the alarm.
        const CommandResult result = Chart({"11/01/99", "02/29/00", output.option, unread.c_str()});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "vantrel: " + unread + ": could not write the " + output.kind +
                                  " file: No program is reading from this pipe (FIFO); start the one that reads it "
                                  "first\n");
        EXPECT_TRUE(std::filesystem::is_fifo(unread));
    }
    alarm(0);
}

TEST_F(ChartCommandTest, AUsageErrorNamesWhatIsWrongAndEndsWith2) {
    const struct {
        std::vector<const char*> arguments;
        const char* problem; // what the first line says after "vantrel: "
    } cases[] = {
        {{}, "missing the dates FROM and TO"},
        {{"11/01/99"}, "missing the date TO"},
        {{"11/01/99", "02/29/00", "extra"}, "unexpected argument 'extra'"},
        {{"11/01/99", "02/29/00", "--png"}, "option '--png' requires an argument"},
        {{"11/01/99", "02/29/00", "--png", ""}, "an empty file name for --png"},
        {{"11/01/99", "02/29/00", "--svg", "x.svg"}, "unrecognized option '--svg'"},
        {{"11/01/99", "02/29/00", "--pdf", "a.pdf", "--png", "b.png"}, "--pdf and --png together (one file at a time)"},
        {{"1999-11-01", "02/29/00"}, "invalid date '1999-11-01' (M/D/YY or M/D/YYYY)"},
        {{"11/01/99", "2/29"}, "invalid date '2/29' (M/D/YY or M/D/YYYY)"},
    };
    for (const auto& c : cases) {
        const CommandResult result = Chart(c.arguments);
        // Exit code 2 stands for a wrong command line, against 1 for a command that was understood
        // but failed.
        EXPECT_EQ(result.exitCode, 2) << c.problem;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, std::string("vantrel: ") + c.problem + "\nTry 'vantrel --help' for more information.\n");
    }
    // Options anywhere, by an unambiguous prefix.
    const std::string png = PathOf("early.png");
    // The prefix "--pn" fits --png alone, while "--p" would fit --pdf as well. The option also
    // stands before the dates here, where the other tests put it after them.
    EXPECT_EQ(Chart({"--pn", png.c_str(), "11/01/99", "02/29/00"}).exitCode, 0);
    EXPECT_TRUE(FileExists(png));
}

TEST_F(ChartCommandTest, ADataFileThatCannotBeOpenedGivesTheStoresMessageAndExitCode1) {
    // The order file is sized before it is read and the company file is not, so the two messages
    // name different steps.
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {OrderPath(), "could not open (for sizing) the Order file: " + OrderPath()},
        {CompanyPath(), "could not open (for reading) the Company file: " + CompanyPath()},
    };
    for (const Case& c : cases) {
        // The file is put back at the end of the round, so each case lacks exactly one of the two
        // data files.
        const std::string kept = ReadWholeFile(c.path);
        std::filesystem::remove(c.path);
        // The path made in this line lives until the end of the full expression, so the pointer to
        // it is good for the whole run of the command.
        const CommandResult result = Chart({"11/01/99", "02/29/00", "--png", PathOf("chart.png").c_str()});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "vantrel: " + c.message + ": No such file or directory\n");
        EXPECT_FALSE(FileExists(c.path)) << "the command creates no data file";
        EXPECT_FALSE(FileExists(PathOf("chart.png"))) << "no chart of a part of the orders";
        WriteWholeFile(c.path, kept);
    }
}

// The numbers of the text form added up: each of the two lists gives the order
// report's total, on a file of many blocks read on several threads.
TEST_F(ChartCommandTest, MonthsAndCompaniesAddUpToTheOrderReportsTotalOnAGeneratedFile) {
    // The fixed seed makes a failure repeat with the same orders when the test is run again.
    std::mt19937 random(2424);
    std::uniform_int_distribution<int> cents(-5000, 250000);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> year(0, 99);
    std::uniform_int_distribution<int> company(1, 14); // 13 and 14 are in no record
    std::vector<OrderRecord> orders;
    for (int i = 0; i < 20000; ++i) {
        // Days run from 1 to 28, so they exist in every month. One order in 500, 40 in all, has a
        // date without a year, to show that the chart and the report treat such a date alike.
        const std::string date = std::to_string(month(random)) + "/" + std::to_string(1 + i % 28) + "/" +
                                 (i % 500 == 0 ? std::string() : std::to_string(year(random)));
        const float cost = static_cast<float>(cents(random)) / 100.0f;
        orders.push_back(MakeOrder({date, "", "", static_cast<std::int16_t>(company(random)),
                                    i % 4 == 0 ? "Ordered" : "Arrived", "", cost, 7.95f, cost * 0.0625f}));
    }
    WriteOrders(orders);
    // The first range is as wide as the typed form allows; the second cuts through the data and
    // crosses the turn of the century, with one year of two digits and one of four.
    for (const auto& [from, to] : {std::pair{"00/00/00", "99/99/99"}, {"6/1/97", "5/31/2003"}}) {
        const CommandResult chart = Chart({from, to});
        ASSERT_EQ(chart.exitCode, 0) << chart.err;
        const CommandResult report = RunCommandWithStreams(RunReportCommand, "report", {"orders", from, to});
        ASSERT_EQ(report.exitCode, 0) << report.err;
        // The last "Total: $" is taken, in case the words stand earlier in the report too. The 8
        // is the length of that text; the spaces before the number are left to Cents.
        const std::string total = report.out.substr(report.out.rfind("Total: $") + 8);
        std::int64_t sums[2] = {0, 0};
        int part = 0;
        std::istringstream lines(chart.out);
        std::string line;
        // The blank line moves the sum from the months to the companies. More than one would lead
        // past the two sums, and the check after the loop expects exactly one.
        while (std::getline(lines, line)) {
            if (line.empty())
                ++part;
            else
                sums[part] += Cents(line.substr(line.find('\t') + 1));
        }
        EXPECT_EQ(part, 1);
        EXPECT_EQ(sums[0], Cents(total)) << from << ": the months";
        EXPECT_EQ(sums[1], Cents(total)) << from << ": the companies";
        // Companies 13 and 14 have orders but no record, so their amounts must appear under Other
        // and not drop out of the sum.
        EXPECT_NE(chart.out.find("\nOther\t"), std::string::npos);
    }
}

} // namespace
