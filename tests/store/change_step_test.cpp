// SPDX-License-Identifier: GPL-3.0-or-later
// A change over the data files cut short (a kill between its renames, during
// its appends) is finished or taken back at the next start, and the user told
// which; a record that names anything but the data files and their own new
// files is left alone and named; the lock stays on a data file that a change
// replaced.
#include "platform/file_lock.h"
#include "platform/seams.h"
#include "store/change_record.h"
#include "store/change_step.h"
#include "store/data_file_lock.h"
#include "store/record_store.h"
#include "tests/store/store_fixture.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class ChangeSteps : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        WriteCompanies({Company("Acme Tools", 1), Company("Bolt Supply", 2)});
        WriteOrders({Order("Gloves", 1), Order("Bolts", 2), Order("Nuts", 2)});
        companiesBefore_ = ReadWholeFile(CompanyPath());
        ordersBefore_ = ReadWholeFile(OrderPath());
    }

    static ChangeRecord::Replacement NewFile(const std::string& temporary, const std::string& target,
                                             const std::string& bytes) {
        WriteWholeFile(temporary, bytes);
        struct stat info {};
        stat(temporary.c_str(), &info);
        return {temporary, target, static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    }

    static ChangeRecord::Append AppendTo(const std::string& target) {
        struct stat info {};
        stat(target.c_str(), &info);
        return {target, static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                static_cast<std::int64_t>(info.st_size)};
    }

    void WriteRecord(const ChangeRecord& record) const {
        WriteWholeFile(ChangeRecordPathOf(OrderPath()), ChangeRecordText(record));
    }

    std::string Settle(bool expectSettled = true) {
        bool settled = false;
        const std::string told = FinishUnfinishedChanges(settled);
        EXPECT_EQ(settled, expectSettled);
        return told;
    }

    std::string companiesBefore_;
    std::string ordersBefore_;
};

// A deletion's record names both new files, the orders' first; a kill may
// come before, between or after the renames.
TEST_F(ChangeSteps, ADeletionCutShortIsFinishedAtTheNextStartAndTheUserIsTold) {
    const std::string companiesAfter = BytesOf(Company("Acme Tools", 1));
    const std::string ordersAfter = BytesOf(Order("Gloves", 1));
    for (int renamed = 0; renamed <= 2; ++renamed) {
        WriteWholeFile(CompanyPath(), companiesBefore_);
        WriteWholeFile(OrderPath(), ordersBefore_);
        ChangeRecord record;
        record.what = "the deletion of a company and its orders";
        record.stage = ChangeRecord::Stage::Finish;
        record.replacements = {NewFile(OrderPath() + "~Ab12Cd", OrderPath(), ordersAfter),
                               NewFile(CompanyPath() + "~Zz9Yy8", CompanyPath(), companiesAfter)};
        WriteRecord(record);
        for (int i = 0; i < renamed; ++i)
            fs::rename(record.replacements[i].temporary, record.replacements[i].target);

        const std::string told = Settle();
        EXPECT_EQ(told, renamed == 2 ? ""
                                     : "An earlier change was not finished: the deletion of a company and its "
                                       "orders.\nIt has now been finished.")
            << renamed;
        EXPECT_EQ(ReadWholeFile(CompanyPath()), companiesAfter) << renamed;
        EXPECT_EQ(ReadWholeFile(OrderPath()), ordersAfter) << renamed;
        EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{}) << renamed;
    }
}

TEST_F(ChangeSteps, AnImportCutShortIsTakenBackAtTheNextStartAndTheUserIsTold) {
    ChangeRecord record;
    record.what = "the import of 2 orders from orders.csv";
    record.appends = {AppendTo(OrderPath())};
    WriteRecord(record);
    WriteWholeFile(OrderPath(), ordersBefore_ + BytesOf(Order("Imported", 1)) + "part of the next");

    EXPECT_EQ(Settle(), "An earlier change was not finished: the import of 2 orders from orders.csv.\nIt was "
                        "taken back: the files are as they were before it.");
    EXPECT_EQ(ReadWholeFile(OrderPath()), ordersBefore_);
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});

    // A file put in the place of the one appended to is not cut.
    record.appends = {AppendTo(OrderPath())};
    WriteRecord(record);
    const std::string other = ordersBefore_ + BytesOf(Order("Restored", 1));
    WriteWholeFile(PathOf("other.db"), other);
    fs::rename(PathOf("other.db"), OrderPath());
    EXPECT_EQ(Settle(), "An earlier change was not finished: the import of 2 orders from orders.csv.\nIt was "
                        "taken back, except in these files, which were replaced since and are left as they are:\n" +
                            OrderPath());
    EXPECT_EQ(ReadWholeFile(OrderPath()), other);
}

// Someone who may write in the folder puts a record there: nothing it names
// is renamed over, cut or removed unless it is a data file or one of their
// own new files, beside them.
TEST_F(ChangeSteps, ARecordThatNamesAnythingElseIsLeftAloneAndNamed) {
    fs::create_directories(PathOf("elsewhere"));
    const std::string victim = PathOf("elsewhere/victim.db");
    WriteWholeFile(victim, "the user's own file, longer than its length in the record");
    struct Case {
        const char* what;
        std::function<ChangeRecord()> record;
    } cases[] = {
        {"an append to another file",
         [&] {
             ChangeRecord record{"x", ChangeRecord::Stage::TakeBack, {}, {AppendTo(victim)}};
             record.appends[0].keptLength = 3;
             return record;
         }},
        {"a new file elsewhere",
         [&] {
             return ChangeRecord{"x",
                                 ChangeRecord::Stage::Finish,
                                 {NewFile(PathOf("elsewhere/order.db~Ab12Cd"), OrderPath(), "planted")},
                                 {}};
         }},
        {"a new file not of the program's name",
         [&] {
             return ChangeRecord{
                 "x", ChangeRecord::Stage::Finish, {NewFile(PathOf("planted"), CompanyPath(), "planted")}, {}};
         }},
        {"a new file over another file",
         [&] {
             return ChangeRecord{
                 "x", ChangeRecord::Stage::Finish, {NewFile(victim + "~Ab12Cd", victim, "planted")}, {}};
         }},
    };
    const std::string recordPath = ChangeRecordPathOf(OrderPath());
    const std::string named = "Vantrel left these alone, as they are not its own files:\n" + recordPath +
                              ": not a record of a change to these data files";
    bool first = true;
    for (const Case& c : cases) {
        WriteRecord(c.record());
        // Named once a run.
        EXPECT_EQ(Settle(), first ? named : "") << c.what;
        first = false;
        EXPECT_EQ(ReadWholeFile(CompanyPath()), companiesBefore_) << c.what;
        EXPECT_EQ(ReadWholeFile(OrderPath()), ordersBefore_) << c.what;
        EXPECT_EQ(ReadWholeFile(victim), "the user's own file, longer than its length in the record") << c.what;
        EXPECT_TRUE(FileExists(recordPath)) << c.what;
        fs::remove(recordPath);
    }

    // Nor is a record followed where it is a link.
    WriteWholeFile(PathOf("elsewhere/record"),
                   ChangeRecordText({"x", ChangeRecord::Stage::TakeBack, {}, {AppendTo(OrderPath())}}));
    fs::create_symlink(PathOf("elsewhere/record"), recordPath);
    WriteWholeFile(OrderPath(), ordersBefore_ + "more");
    EXPECT_EQ(Settle(), "") << "named already";
    EXPECT_EQ(ReadWholeFile(OrderPath()), ordersBefore_ + "more");
    EXPECT_TRUE(fs::is_symlink(recordPath));
}

// A data file replaced whole (a deletion, a restore, a change finished at
// start) stays locked, also against a copy that removed the lock files.
TEST_F(ChangeSteps, TheLockStaysOnADataFileThatWasReplaced) {
    ASSERT_EQ(LockDataFilesWithoutAsking(), "");
    ASSERT_TRUE(DeleteCompany(0));
    ChangeRecord record{"the deletion of an order",
                        ChangeRecord::Stage::Finish,
                        {NewFile(OrderPath() + "~Ab12Cd", OrderPath(), BytesOf(Order("Nuts", 2)))},
                        {}};
    WriteRecord(record);
    Settle();
    fs::remove(CompanyPath() + ".lock");
    fs::remove(OrderPath() + ".lock");
    for (const std::string& path : {CompanyPath(), OrderPath()}) {
        const DataFileLockResult second = LockDataFile(path.c_str());
        EXPECT_EQ(second.lock, nullptr) << path;
        EXPECT_TRUE(second.heldElsewhere) << path;
        EXPECT_EQ(second.holder.process, getpid()) << path;
        UnlockDataFile(second.lock);
    }
    UnlockDataFiles();
}

} // namespace
