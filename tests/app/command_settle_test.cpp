// SPDX-License-Identifier: GPL-3.0-or-later
// A command that only reads the data files, run after an import a kill cut
// short: it reads the files as they were before the import, never the half of
// it that reached them, and says what was taken back; while another copy
// holds the files it leaves their change to that copy.
#include "app/app_state.h"
#include "platform/file_lock.h"
#include "platform/seams.h"
#include "reports/late_command.h"
#include "reports/report_command.h"
#include "reports/spending_command.h"
#include "search/find_command.h"
#include "store/change_record.h"
#include "store/records.h"
#include "tests/support/command_streams.h"
#include "tests/support/windows_folder.h"
#include "transfer/transfer_command.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

template <typename Record>
std::string BytesOf(const Record& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

CompanyRecord Company(const char* name, std::int16_t id) {
    CompanyRecord company{};
    SetFieldText(company.CompanyName, name);
    company.CompanyID = id;
    return company;
}

OrderRecord Order(const char* description, std::int16_t companyId) {
    OrderRecord order{};
    order.CompanyID = companyId;
    SetFieldText(order.Description, description);
    SetFieldText(order.OrderNumber, "A-1");
    SetFieldText(order.OrderDate, "03/14/95");
    SetFieldText(order.ShipVia, "UPS-Ground");
    SetFieldText(order.Status, "Shipped");
    order.OrderCost = 12.5;
    return order;
}

ChangeRecord::Append AppendTo(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return {path, static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size)};
}

struct Case {
    StreamCommand command;
    const char* word;
    std::vector<const char*> arguments;
};

const Case Cases[] = {
    {RunReportCommand, "report", {"orders", "03/01/95", "03/31/95", "--today", "3/31/1995"}},
    {RunLateCommand, "late", {"--today", "12/31/1995"}},
    {RunChartCommand, "chart", {"03/01/95", "03/31/95"}},
    {RunFindCommand, "find", {"Parts"}},
    {RunExportCommand, "export", {"orders", "-"}},
};

std::string Named(const Case& c) {
    return std::string(c.word) + " " + c.arguments.front();
}

class CommandSettle : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        ResetApplicationState();
        WriteWholeFile(PathOf("company.db"), BytesOf(Company("Acme Tools", 1)));
        WriteWholeFile(PathOf("order.db"), BytesOf(Order("Parts", 1)));
    }
    void TearDown() override {
        ResetApplicationState();
        WindowsFolderTest::TearDown();
    }

    // What a kill in the middle of an import leaves: the record of the step,
    // a whole company appended, one whole order of it and part of another.
    void CutAnImportShort() {
        ChangeRecord record{"the import of 1 company and 1 order", ChangeRecord::Stage::TakeBack, {}, {}};
        record.appends = {AppendTo(PathOf("company.db")), AppendTo(PathOf("order.db"))};
        WriteWholeFile(PathOf("company.db.unfinished"), ChangeRecordText(record));
        WriteWholeFile(PathOf("company.db"), ReadWholeFile(PathOf("company.db")) + BytesOf(Company("Half", 2)));
        WriteWholeFile(PathOf("order.db"), ReadWholeFile(PathOf("order.db")) + BytesOf(Order("Parts imported", 2)) +
                                               BytesOf(Order("Parts half imported", 2)).substr(0, 300));
    }
};

TEST_F(CommandSettle, AReadingCommandTakesBackAnImportCutShortAndReadsTheFilesAsBefore) {
    for (const Case& c : Cases) {
        const std::string companies = ReadWholeFile(PathOf("company.db"));
        const std::string orders = ReadWholeFile(PathOf("order.db"));
        const CommandResult before = RunCommandWithStreams(c.command, c.word, c.arguments);
        ASSERT_EQ(before.err, "") << Named(c);
        CutAnImportShort();
        const CommandResult after = RunCommandWithStreams(c.command, c.word, c.arguments);
        EXPECT_EQ(after.exitCode, before.exitCode) << Named(c);
        EXPECT_EQ(after.out, before.out) << Named(c);
        EXPECT_EQ(after.err, "vantrel: An earlier change was not finished: the import of 1 company and 1 order. It "
                             "was taken back: the files are as they were before it.\n")
            << Named(c);
        EXPECT_TRUE(ReadWholeFile(PathOf("company.db")) == companies) << Named(c) << ": the company file changed";
        EXPECT_TRUE(ReadWholeFile(PathOf("order.db")) == orders) << Named(c) << ": the order file changed";
        EXPECT_FALSE(FileExists(PathOf("company.db.unfinished"))) << Named(c);
    }
}

// The copy that holds the lock may be making that very change: the files and
// the record stay as they are for it.
TEST_F(CommandSettle, AReadingCommandLeavesTheChangeOfACopyHoldingTheFilesAlone) {
    CutAnImportShort();
    const std::string companies = ReadWholeFile(PathOf("company.db"));
    const std::string record = ReadWholeFile(PathOf("company.db.unfinished"));
    HDATALOCK other = LockDataFile(PathOf("company.db").c_str()).lock;
    ASSERT_NE(other, nullptr);
    for (const Case& c : Cases) {
        const CommandResult result = RunCommandWithStreams(c.command, c.word, c.arguments);
        EXPECT_EQ(result.err, "") << Named(c);
        EXPECT_TRUE(ReadWholeFile(PathOf("company.db")) == companies) << Named(c) << ": the company file changed";
        EXPECT_EQ(ReadWholeFile(PathOf("company.db.unfinished")), record) << Named(c);
    }
    UnlockDataFile(other);
}

// With nothing to settle, a command that reads makes no file (no lock file
// either) in a folder it only reads.
TEST_F(CommandSettle, AReadingCommandWithNothingToSettleMakesNoFile) {
    for (const Case& c : Cases) {
        RunCommandWithStreams(c.command, c.word, c.arguments);
        EXPECT_FALSE(FileExists(PathOf("company.db.lock"))) << Named(c);
        EXPECT_FALSE(FileExists(PathOf("order.db.lock"))) << Named(c);
    }
}

} // namespace
