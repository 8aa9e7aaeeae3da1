// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel late, and vantrel report late, over data files of the test's own,
// on 03/31/95 unless --today says otherwise.
#include "reports/late_command.h"

#include "platform/profile.h"
#include "reports/late_report.h"
#include "reports/report_command.h"
#include "store/ansi_text.h"
#include "tests/reports/report_files_fixture.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/command_streams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Runs the late and report commands in the test process and checks what a user or script sees: the
// exit code, the output and the error text. The fixture writes company and order files for each
// test, and the commands read them back, together with transit times from VANTREL.INI where a test
// writes that file. Exit code 0 means that late orders were listed, 1 that none is late, and 2
// that the arguments or the files were at fault. The last test compares the report command with
// the text the report builder makes from the same records.
CommandResult Late(std::vector<const char*> arguments) {
    return RunCommandWithStreams(RunLateCommand, "late", std::move(arguments));
}

CommandResult Report(std::vector<const char*> arguments) {
    return RunCommandWithStreams(RunReportCommand, "report", std::move(arguments));
}

OrderRecord Shipped(const OrderFields& fields, const char* shipDate, const char* shipVia) {
    OrderRecord order = MakeOrder(fields);
    SetFieldText(order.ShipDate, shipDate);
    SetFieldText(order.ShipVia, shipVia);
    return order;
}

class LateCommandTest : public ReportFilesTest {
protected:
    void SetUp() override {
        ReportFilesTest::SetUp();
        // The names are stored in the ANSI code page, where E9 is an accented e; the output must
        // carry it as the two UTF-8 bytes C3 A9. The second name holds a tab and a line break,
        // which would split a tab-separated line if printed as they are.
        WriteCompanies({MakeCompany(1, "Caf\xE9 Supply"), MakeCompany(2, "Tab\tand\r\nBreak Co")});
        WriteOrders(Orders());
    }

    // The dates beside the records are the days they are expected. A-1 left on 03/02 and
    // UPS-Ground takes 5 days, so 03/07. B-2 has no ship date, so it counts from the order date: 2
    // days of handling and the default 10 give 04/01. C-3 and D-4 are long past theirs but have
    // arrived or are lost, so no day makes them late.
    static std::vector<OrderRecord> Orders() {
        return {
            Shipped({"03/01/95", "A-1", "Memory upgrade", 1, "Shipped", "Visa", 10.0f}, "03/02/95",
                    "UPS-Ground"),                                                                    // 03/07/95
            Shipped({"03/20/95", "B-2", "Printer\tribbons", 2, "Not Shipped", "Visa", 5.0f}, "", ""), // 04/01/95
            Shipped({"03/01/95", "C-3", "Cable", 2, "Arrived", "Visa", 5.0f}, "03/02/95", "UPS-Ground"),
            Shipped({"02/01/95", "D-4", "Lost box", 1, "Lost", "Visa", 5.0f}, "02/02/95", "UPS-Ground"),
            Shipped({"03/10/95", "E-5", "Toner", 1, "Delayed", "Visa", 5.0f}, "03/25/95", "USPS-Expr"), // 03/26/95
        };
    }
};

TEST_F(LateCommandTest, PrintsALineForEachLateOrderInUtf8AndEndsWith0) {
    const CommandResult result = Late({});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The days run from the expected day to 03/31: 24 from 03/07 and 5 from 03/26. B-2 is expected
    // on 04/01 and is not late yet.
    EXPECT_EQ(result.out, "03/07/95\t24\tCaf\xC3\xA9 Supply\tA-1\tMemory upgrade\n"
                          "03/26/95\t5\tCaf\xC3\xA9 Supply\tE-5\tToner\n");
    EXPECT_FALSE(FileExists(PathOf("VANTREL.INI"))) << "the command writes no settings";
}

TEST_F(LateCommandTest, TodayTakesAnotherDayAndTabsAndBreaksInAFieldAreBlanks) {
    const CommandResult result = Late({"--today", "4/10/1995"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The lines keep the order of the file, not of the dates, so 04/01 comes before 03/26. The
    // carriage return and the line feed become one blank each, hence the two blanks before
    // "Break".
    EXPECT_EQ(result.out, "03/07/95\t34\tCaf\xC3\xA9 Supply\tA-1\tMemory upgrade\n"
                          "04/01/95\t9\tTab and  Break Co\tB-2\tPrinter ribbons\n"
                          "03/26/95\t15\tCaf\xC3\xA9 Supply\tE-5\tToner\n");
    // A shortened option name with its value after an equals sign is accepted. On 03/07 A-1 is
    // zero days late, which does not count as late.
    EXPECT_EQ(Late({"--tod=3/7/95"}).exitCode, 1) << "not late on the day expected";
}

TEST_F(LateCommandTest, NoOrderLateEndsWith1AndSaysNothing) {
    const CommandResult result = Late({"--today", "03/01/95"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
}

TEST_F(LateCommandTest, TheTransitSectionCounts) {
    // With 30 days A-1 moves to 04/01 and drops out. With 0 days E-5 is expected on its ship date,
    // 03/25, and is 6 days late.
    WriteWholeFile(PathOf("VANTREL.INI"), "[Transit]\r\nUPS-Ground=30\r\nUSPS-Expr=0\r\n");
    const CommandResult result = Late({});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "03/25/95\t6\tCaf\xC3\xA9 Supply\tE-5\tToner\n");
    EXPECT_EQ(ReadWholeFile(PathOf("VANTREL.INI")), "[Transit]\r\nUPS-Ground=30\r\nUSPS-Expr=0\r\n");
}

TEST_F(LateCommandTest, UsageErrorsNameTheArgumentAndEndWith2) {
    // The day 2/30/2026 is refused here although DateKey takes texts such as "02/31/00": counting
    // days late needs a real day, comparing keys does not.
    const struct {
        std::vector<const char*> arguments;
        const char* problem;
    } cases[] = {
        {{"extra"}, "unexpected argument 'extra'"},
        {{"--today"}, "option '--today' requires an argument"},
        {{"--today", "2026-01-01"},
         "invalid date '2026-01-01' for --today (M/D/YY or M/D/YYYY, a day of the calendar)"},
        {{"--today", "2/30/2026"}, "invalid date '2/30/2026' for --today (M/D/YY or M/D/YYYY, a day of the calendar)"},
        {{"--later"}, "unrecognized option '--later'"},
    };
    for (const auto& c : cases) {
        const CommandResult result = Late(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.problem;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, std::string("vantrel: ") + c.problem + "\nTry 'vantrel --help' for more information.\n");
    }
}

TEST_F(LateCommandTest, AnOrderFileThatCannotBeReadEndsWith2AndSaysWhy) {
    std::filesystem::remove(OrderPath());
    // A directory in the file's place exists but cannot be read as a file, which tells this
    // failure apart from a missing file.
    std::filesystem::create_directory(OrderPath());
    const CommandResult result = Late({});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    // rfind with position 0 looks at the very start, so this checks that the message begins with
    // the program's name.
    EXPECT_EQ(result.err.rfind("vantrel: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("order.db"), std::string::npos) << result.err;
}

TEST_F(LateCommandTest, TheLateReportIsTheListingsTextAndTodayMovesItsDate) {
    // The names repeat those SetUp writes to the company file; the two must stay alike for the
    // texts to match.
    CompanyNames names;
    names.Add(MakeCompany(1, "Caf\xE9 Supply"));
    names.Add(MakeCompany(2, "Tab\tand\r\nBreak Co"));
    // Without --today the report takes the test's own day, 03/31/95; with it, the day given.
    for (const auto& [today, day] : {std::pair<const char*, LocalDate>{nullptr, {1995, 3, 31}},
                                     std::pair<const char*, LocalDate>{"4/10/95", {1995, 4, 10}}}) {
        std::vector<const char*> arguments = {"late", "03/01/95", "03/31/95"};
        if (today != nullptr)
            arguments.insert(arguments.end(), {"--today", today});
        const CommandResult result = Report(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const std::string expected =
            BuildLateReportText(Orders(), names, "03/01/95", "03/31/95", day, BuiltInTransitTimes());
        // The builder returns ANSI text, while the command writes UTF-8, so the expected text is
        // converted first.
        EXPECT_EQ(result.out, AnsiToUtf8(expected));
    }
    const CommandResult orders = Report({"orders", "03/01/95", "03/31/95", "--today", "1/2/2026"});
    EXPECT_NE(orders.out.find("Report Date: 01/02/26\r\n"), std::string::npos) << orders.out;
}

} // namespace
