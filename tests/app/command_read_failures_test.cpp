// SPDX-License-Identifier: GPL-3.0-or-later
// A data file that cannot be read to its end, in every command that reads it
// on several threads: the command names the file and the reason of the read
// that failed, whichever thread made it.
#include "app/app_state.h"
#include "platform/seams.h"
#include "reports/report_command.h"
#include "reports/spending_command.h"
#include "search/find_command.h"
#include "store/records.h"
#include "tests/support/command_streams.h"
#include "tests/support/windows_folder.h"
#include "transfer/transfer_command.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

template <typename Record>
void WriteRecords(const std::string& path, int count, Record (*make)(int i)) {
    std::ofstream file(path, std::ios::binary);
    for (int i = 0; i < count; ++i) {
        const Record record = make(i);
        file.write(reinterpret_cast<const char*>(&record), sizeof record);
    }
}

CompanyRecord Company(int i) {
    CompanyRecord company{};
    SetFieldText(company.CompanyName, "Company " + std::to_string(i));
    company.CompanyID = static_cast<std::int16_t>(1 + i);
    return company;
}

OrderRecord Order(int i) {
    OrderRecord order{};
    order.CompanyID = static_cast<std::int16_t>(1 + i % 800);
    SetFieldText(order.Description, "Parts");
    SetFieldText(order.OrderDate, "03/14/95");
    SetFieldText(order.Status, "Shipped");
    return order;
}

class CommandReadFailures : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        ResetApplicationState();
        // Files of many blocks, so that each command reads them on more than
        // one thread where the machine has more than one processor: an
        // export's blocks are of about a megabyte, and a reader is started
        // for every eight blocks.
        WriteRecords(PathOf("company.db"), 800, Company);
        WriteRecords(PathOf("order.db"), 11000, Order);
    }
    void TearDown() override {
        ClearFileFaults();
        ResetApplicationState();
        WindowsFolderTest::TearDown();
    }
};

struct Case {
    const char* what;
    StreamCommand command;
    const char* word;
    std::vector<const char*> arguments;
};

TEST_F(CommandReadFailures, EachCommandNamesTheFileAndTheReasonOfTheReadThatFailed) {
    const Case cases[] = {
        {"the order report", RunReportCommand, "report", {"orders", "01/01/80", "01/01/80"}},
        {"the payment report", RunReportCommand, "report", {"payment", "03/01/95", "03/31/95"}},
        {"the chart", RunChartCommand, "chart", {"03/01/95", "03/31/95"}},
        {"find", RunFindCommand, "find", {"no such order"}},
        {"the export", RunExportCommand, "export", {"orders", "-"}},
    };
    const std::string companyRead = "vantrel: could not read the Company file: " + PathOf("company.db");
    const std::string orderRead = "vantrel: could not read the Order file: " + PathOf("order.db");
    for (const Case& c : cases) {
        ClearFileFaults();
        const CommandResult whole = RunCommandWithStreams(c.command, c.word, c.arguments);
        ASSERT_EQ(whole.err, "") << c.what;
        // One of the last reads, which are all of the data files' blocks.
        const int reads = FileCallCountOf("_lread");
        ASSERT_GT(reads, 20) << c.what;
        ClearFileFaults();
        FailFileCallOf("_lread", reads - 3, EIO);
        const CommandResult failed = RunCommandWithStreams(c.command, c.word, c.arguments);
        EXPECT_NE(failed.exitCode, 0) << c.what;
        std::istringstream lines(failed.err);
        std::string line;
        std::getline(lines, line);
        const bool namesAFile = line.starts_with(companyRead) || line.starts_with(orderRead);
        EXPECT_TRUE(namesAFile) << c.what << ": " << failed.err;
        EXPECT_TRUE(line.ends_with(".db: Input/output error")) << c.what << ": " << failed.err;
        EXPECT_FALSE(std::getline(lines, line)) << c.what << ": one failure, told once: " << failed.err;
    }
}

} // namespace
