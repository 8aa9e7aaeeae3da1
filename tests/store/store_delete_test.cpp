// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting records: the file is rewritten without them, in one step, or left
// exactly as it was.
#include "app/record_lists.h"
#include "platform/files.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "store/record_store.h"
#include "tests/store/store_fixture.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace {

using Deletion = StoreTest;

// Deletes records from real files and compares the whole file, the message boxes and any temporary
// files left over. A deletion reads the data file, writes the records to keep into a new temporary
// file, flushes it and renames it over the data file, so a failure before the rename costs
// nothing. A company deleted with its orders needs two such files, both ready before the first
// rename. A file with an incomplete last record brings a question and a copy before all this.
// Faults set for single file calls show what each step leaves behind.
std::vector<std::string> CompanyNames(const std::string& bytes) {
    std::vector<std::string> names;
    for (size_t at = 0; at + CompanyRecordSize <= bytes.size(); at += CompanyRecordSize)
        names.push_back(bytes.c_str() + at);
    return names;
}

TEST_F(Deletion, AtPositionTwoOfFiveLaterRecordsMoveDown) {
    WriteCompanies({Company("C0", 1), Company("C1", 2), Company("C2", 3), Company("C3", 4), Company("C4", 5)});
    ASSERT_TRUE(DeleteCompany(2));
    EXPECT_EQ(CompanyNames(ReadWholeFile(CompanyPath())), (std::vector<std::string>{"C0", "C1", "C3", "C4"}));
    CompanyInMemory company{};
    ASSERT_TRUE(ReadCompany(2, company));
    // Positions move but identifiers do not: C3 was at position 3 and is now read at position 2,
    // still with identifier 4.
    EXPECT_EQ(static_cast<int>(company.record.CompanyID), 4);
    ListCompanies(App.MainWindow);
    // The number beside each name is the record's position in the file, so it has to run on
    // without a gap after the deletion.
    EXPECT_EQ(ListItems(IDC_COMPANYLIST),
              (std::vector<std::pair<std::string, long>>{{"C0", 0}, {"C1", 1}, {"C3", 2}, {"C4", 3}}));
    EXPECT_TRUE(TemporaryFiles().empty());
    EXPECT_TRUE(MessageTexts().empty());
}

// A data file the user made private stays private when a deletion replaces it,
// and so does the copy kept of a file with a partial tail.
TEST_F(Deletion, TheRewrittenFileAndItsCopyKeepTheFilesAccessRights) {
    namespace fs = std::filesystem;
    // Rights for the owner alone are narrower than a new file usually gets, so finding them again
    // shows that they were carried over.
    const fs::perms mine = fs::perms::owner_read | fs::perms::owner_write;
    WriteCompanies({Company("C0", 1), Company("C1", 2)});
    fs::permissions(CompanyPath(), mine);
    // The four extra bytes make an incomplete last record, which is what leads DeleteOrder to keep
    // the copy checked below.
    WriteWholeFile(OrderPath(), BytesOf(Order("O0", 1)) + BytesOf(Order("O1", 2)) + "tail");
    fs::permissions(OrderPath(), mine);

    ASSERT_TRUE(DeleteCompany(0));
    ASSERT_TRUE(DeleteOrder(0));
    EXPECT_EQ(fs::status(CompanyPath()).permissions() & fs::perms::mask, mine);
    EXPECT_EQ(fs::status(OrderPath()).permissions() & fs::perms::mask, mine);
    EXPECT_EQ(fs::status(OrderPath() + ".bak").permissions() & fs::perms::mask, mine);
}

// A temporary file is never wider than the file it comes from, not even for a
// moment, nor when its rights cannot be set to the data file's: a deletion's
// rewrite, a backup's copies, the copy kept of a file with a partial tail.
TEST_F(Deletion, NoTemporaryIsWiderThanItsDataFileWhenItsRightsCannotBeCopied) {
    namespace fs = std::filesystem;
    const fs::perms mine = fs::perms::owner_read | fs::perms::owner_write;
    const mode_t umaskWas = umask(0);
    WriteCompanies({Company("C0", 1), Company("C1", 2)});
    fs::permissions(CompanyPath(), mine);
    FailFileCallOf("CopyFileAccess", 1, EPERM, true);
    const bool deleted = DeleteCompany(0);
    umask(umaskWas);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(fs::status(CompanyPath()).permissions() & fs::perms::mask, mine);
}

// A data file named through a link (kept in a synced folder, say) is replaced
// where the link points; the link stays a link.
TEST_F(Deletion, ADataFileBehindALinkIsRewrittenWhereTheLinkPoints) {
    namespace fs = std::filesystem;
    WriteCompanies({Company("C0", 1), Company("C1", 2)});
    fs::create_directory(PathOf("elsewhere"));
    const std::string target = PathOf("elsewhere/company.db");
    fs::rename(CompanyPath(), target);
    fs::create_symlink(target, CompanyPath());

    ASSERT_TRUE(DeleteCompany(0));
    // A rename onto the link's own name would put a plain file in its place, so the link has to be
    // followed before the file is replaced.
    EXPECT_TRUE(fs::is_symlink(CompanyPath()));
    EXPECT_EQ(CompanyNames(ReadWholeFile(target)), (std::vector<std::string>{"C1"}));
    EXPECT_TRUE(TemporaryFiles().empty());
    // Both folders are searched, since a temporary file could be left beside the link or beside
    // its target.
    EXPECT_TRUE(TemporaryFiles("elsewhere").empty());
}

TEST_F(Deletion, TheOnlyRecordLeavesAnEmptyFileAndAPositionPastTheEndNoChange) {
    WriteOrders({Order("only", 1)});
    const std::string before = ReadWholeFile(OrderPath());
    // The file has one record, at position 0. Position 1 matches none, so all records are kept,
    // and this counts as success and not as an error.
    ASSERT_TRUE(DeleteOrder(1));
    EXPECT_EQ(ReadWholeFile(OrderPath()), before);
    ASSERT_TRUE(DeleteOrder(0));
    EXPECT_EQ(ReadWholeFile(OrderPath()), "");
    EXPECT_TRUE(TemporaryFiles().empty());
}

// What removing the company's orders one rewrite at a time gives.
std::string OneByOne(const std::vector<OrderRecord>& orders, std::int16_t id) {
    // Records follow each other without a header or separator, so joining the kept ones in their
    // old order gives the whole expected file.
    std::string bytes;
    for (const auto& order : orders)
        if (order.CompanyID != id)
            bytes += std::string(reinterpret_cast<const char*>(&order), sizeof order);
    return bytes;
}

TEST_F(Deletion, ACompanysOrdersScatteredOrAdjacentGoInOneRewrite) {
    const std::vector<std::vector<std::int16_t>> layouts = {
        {1, 2, 1, 3, 1}, // scattered
        {2, 1, 1, 1, 3}, // adjacent
        {1, 1},          // all of them
        {2, 3},          // none of them
        {},
    };
    for (const auto& layout : layouts) {
        std::vector<OrderRecord> orders;
        for (size_t i = 0; i < layout.size(); ++i)
            orders.push_back(Order("order " + std::to_string(i), layout[i]));
        WriteOrders(orders);
        // The reference: DeleteOrder of the first matching order, again and again.
        for (;;) {
            const std::string bytes = ReadWholeFile(OrderPath());
            std::int32_t match = -1;
            for (std::int32_t at = 0; at * OrderRecordSize < bytes.size(); ++at)
                if (reinterpret_cast<const OrderRecord*>(bytes.data() + at * OrderRecordSize)->CompanyID == 1) {
                    match = at;
                    break;
                }
            if (match < 0)
                break;
            ASSERT_TRUE(DeleteOrder(match));
        }
        const std::string reference = ReadWholeFile(OrderPath());
        EXPECT_EQ(reference, OneByOne(orders, 1));

        WriteOrders(orders);
        const int callsBefore = FileCallCount();
        ASSERT_TRUE(DeleteCompanyOrders(1));
        // A second rewrite would cost as many calls again.
        EXPECT_LE(FileCallCount() - callsBefore, 14) << "one rewrite, read in large blocks";
        EXPECT_EQ(ReadWholeFile(OrderPath()), reference);
        EXPECT_TRUE(TemporaryFiles().empty());
    }
    EXPECT_TRUE(MessageTexts().empty());
}

// Every file call of a deletion made to fail in turn: either the deletion is
// done (a failure that does not matter) or the data file is exactly as it was,
// no temporary file is left and the user is told once.
TEST_F(Deletion, FailingAnyCallHalfwayLeavesTheDataFileUnchanged) {
    const std::vector<CompanyRecord> companies = {Company("C0", 1), Company("C1", 2), Company("C2", 3)};
    WriteCompanies(companies);
    const std::string before = ReadWholeFile(CompanyPath());
    ASSERT_TRUE(DeleteCompany(1));
    const std::string after = ReadWholeFile(CompanyPath());
    // This is the upper end of the loop and may exceed the calls of one deletion. A fault set past
    // the last call does not strike, and that round simply has to succeed.
    const int calls = FileCallCount();
    // Without a reasonable number of counted calls the loop below would test next to nothing and
    // still pass.
    ASSERT_GT(calls, 5);
    for (int nth = 1; nth <= calls; ++nth) {
        // A round that succeeded has removed the record, so each round starts again from the same
        // bytes.
        WriteWholeFile(CompanyPath(), before);
        ClearRecordedMessageBoxes();
        ClearFileFaults();
        FailFileCall(nth, EIO);
        const bool deleted = DeleteCompany(1);
        ClearFileFaults();
        const std::string now = ReadWholeFile(CompanyPath());
        // A return value of true promises the complete result and no message; false promises the
        // old bytes and exactly one message. A mixture, such as a changed file reported as a
        // failure, fails the test.
        if (deleted) {
            EXPECT_EQ(now, after) << "call " << nth;
            EXPECT_TRUE(MessageTexts().empty()) << "call " << nth;
        } else {
            EXPECT_EQ(now, before) << "call " << nth;
            EXPECT_EQ(MessageTexts().size(), 1u) << "call " << nth;
        }
        EXPECT_TRUE(TemporaryFiles().empty()) << "call " << nth;
    }
}

TEST_F(Deletion, EachFailureHasItsMessage) {
    // The kind names the file call that fails on its first use, and order selects which of the two
    // deletions is run. All cases use the same error, so the text follows from the step that
    // failed and the file concerned. The two RenameFile cases share one text that names neither
    // file.
    struct Case {
        const char* kind;
        bool order;
        std::string message;
    } cases[] = {
        {"CreateUniqueFile", false,
         "Error, could not open (for deleting)\nthe temporary or Company file: " + CompanyPath()},
        {"_lopen", true, "Error, could not open (for deleting)\nthe temporary or Order file: " + OrderPath()},
        {"_lread", false, "Error, could not read\nthe Company file: " + CompanyPath()},
        {"_lwrite", true,
         "Error, could not write the temporary file for\nthe Order file: " + OrderPath() + "\nThe file is unchanged."},
        {"_lflush", false,
         "Error, could not write the temporary file for\nthe Company file: " + CompanyPath() +
             "\nThe file is unchanged."},
        {"RenameFile", false, "Error, could not rename the temporary file."},
        {"RenameFile", true, "Error, could not rename the temporary file."},
    };
    for (const auto& c : cases) {
        // Both files are written in each round although one deletion runs, so the checks below
        // also show that the other file was left alone.
        WriteCompanies({Company("C0", 1), Company("C1", 2)});
        WriteOrders({Order("O0", 1), Order("O1", 2)});
        const std::string companies = ReadWholeFile(CompanyPath());
        const std::string orders = ReadWholeFile(OrderPath());
        ClearRecordedMessageBoxes();
        FailFileCallOf(c.kind, 1, EACCES);
        EXPECT_FALSE(c.order ? DeleteOrder(0) : DeleteCompany(0)) << c.kind;
        ClearFileFaults();
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message}) << c.kind;
        EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
        EXPECT_EQ(ReadWholeFile(OrderPath()), orders);
        for (const auto& box : RecordedMessageBoxes()) {
            EXPECT_EQ(box.owner, App.MainWindow);
            EXPECT_EQ(box.caption, "Vantrel");
            EXPECT_EQ(box.type, MB_OK);
        }
    }
}

// A file that ends in an incomplete record may be no data file at all: before
// its first change the user is asked, and Yes keeps a copy of the whole file.
std::string PartialTailQuestionOf(const std::string& kind, const std::string& path) {
    // The path appears twice, once for the file itself and once with ".bak" added for the copy.
    // The tests compare the whole text, so a change of wording has to be made here too.
    return "The " + kind + " file: " + path +
           "\nends in an incomplete record, so it may be no file of Vantrel's.\n\n"
           "Keep a copy of the whole file as: " +
           path + ".bak\nand change the file? No opens the files for viewing only.";
}

TEST_F(Deletion, APartialTailIsAskedAboutBeforeTheFirstChangeAndKeptInACopy) {
    // Shorter than a company record, so the file holds two whole records and a rest that belongs
    // to neither.
    const std::string tail(100, 't');
    const std::string original = BytesOf(Company("a", 1)) + BytesOf(Company("b", 2)) + tail;
    WriteWholeFile(CompanyPath(), original);
    // The question comes up inside DeleteCompany, so its answer has to be ready before the call.
    SetNextMessageBoxAnswer(IDYES);
    ASSERT_TRUE(DeleteCompany(0));
    // The rewrite keeps whole records and drops the tail, so after this the copy is the one place
    // where those 100 bytes remain.
    EXPECT_EQ(ReadWholeFile(CompanyPath()), BytesOf(Company("b", 2)));
    EXPECT_EQ(ReadWholeFile(CompanyPath() + ".bak"), original);
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, PartialTailQuestionOf("Company", CompanyPath()));
    EXPECT_EQ(RecordedMessageBoxes()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");

    // Once agreed, the file is changed without asking again, and the copy
    // keeps the file as it was before its first change.
    WriteWholeFile(CompanyPath(), BytesOf(Company("c", 3)) + BytesOf(Company("d", 4)) + tail);
    ASSERT_TRUE(DeleteCompany(1));
    EXPECT_EQ(ReadWholeFile(CompanyPath()), BytesOf(Company("c", 3)));
    EXPECT_EQ(ReadWholeFile(CompanyPath() + ".bak"), original);
    EXPECT_EQ(RecordedMessageBoxes().size(), 1u);
}

TEST_F(Deletion, EveryKindOfChangeToAFileWithAPartialTailAsksFirst) {
    const std::string original = BytesOf(Order("a", 1)) + BytesOf(Order("b", 1)) + std::string(10, 't');
    WriteWholeFile(OrderPath(), original);
    SetNextMessageBoxAnswer(IDYES);
    // The second member is the record's position. Position 0 exists, so WriteOrder replaces the
    // first order and does not append.
    OrderInMemory order{Order("new", 1), 0};
    ASSERT_TRUE(WriteOrder(order)); // in place, the tail stays
    // Nothing is lost from the tail by this write, yet the question still comes: the way the file
    // ends decides, not the kind of change.
    EXPECT_EQ(ReadWholeFile(OrderPath()), BytesOf(order.record) + original.substr(sizeof(OrderRecord)));
    EXPECT_EQ(ReadWholeFile(OrderPath() + ".bak"), original);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{PartialTailQuestionOf("Order", OrderPath())});
}

TEST_F(Deletion, AppendingOverAPartialTailKeepsACopyFirst) {
    const std::string original = BytesOf(Order("a", 1)) + std::string(10, 't');
    WriteWholeFile(OrderPath(), original);
    // CountOrders leaves the ten stray bytes out and gives 1, which is the position where they
    // begin. Writing there covers them, so the file ends in a whole record afterwards.
    OrderInMemory order{Order("new", 1), CountOrders()};
    SetNextMessageBoxAnswer(IDYES);
    ASSERT_TRUE(WriteOrder(order));
    EXPECT_EQ(ReadWholeFile(OrderPath()), BytesOf(Order("a", 1)) + BytesOf(order.record));
    EXPECT_EQ(ReadWholeFile(OrderPath() + ".bak"), original);
    EXPECT_EQ(MessageTexts().size(), 1u);
}

TEST_F(Deletion, NoToTheQuestionChangesNothingAndOpensTheFilesForViewingOnly) {
    const std::string original = BytesOf(Order("a", 1)) + BytesOf(Order("b", 1)) + "tail";
    WriteWholeFile(OrderPath(), original);
    SetNextMessageBoxAnswer(IDNO);
    EXPECT_FALSE(DeleteOrder(0));
    EXPECT_EQ(ReadWholeFile(OrderPath()), original);
    EXPECT_FALSE(FileExists(OrderPath() + ".bak"));
    EXPECT_TRUE(TemporaryFiles().empty());
    EXPECT_TRUE(Store.ViewOnly);
    EXPECT_EQ(Store.ViewOnlyHint, "Viewing only: the Order file ends in an incomplete record.");
    EXPECT_EQ(MessageTexts().size(), 1u) << "the question only";
}

TEST_F(Deletion, WhenTheCopyCannotBeKeptNothingChanges) {
    const std::string original = BytesOf(Order("a", 1)) + BytesOf(Order("b", 1)) + "tail";
    WriteWholeFile(OrderPath(), original);
    // The user agrees to the change, but the copy that was promised fails. The deletion must then
    // stop before it starts on its own temporary file or the data file.
    FailFileCallOf("CopyWholeFile", 1, ENOSPC);
    SetNextMessageBoxAnswer(IDYES);
    // Both orders belong to company 1, so a deletion that went ahead regardless would leave no
    // order at all.
    EXPECT_FALSE(DeleteCompanyOrders(1));
    EXPECT_EQ(ReadWholeFile(OrderPath()), original);
    EXPECT_TRUE(TemporaryFiles().empty());
    // The order counts: first the question, then the report that the copy failed.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{PartialTailQuestionOf("Order", OrderPath()),
                                                        "Error, could not keep a copy of\nthe Order file: " +
                                                            OrderPath() + "\nThe file is unchanged."}));
}

// A file of the rewrite's old fixed name (another copy's deletion under way,
// or one left by a crash) is never opened, truncated or renamed over the
// data file: each rewrite makes a new file of its own.
TEST_F(Deletion, AFileOfTheTemporaryNameIsNeverTakenOver) {
    WriteCompanies({Company("C0", 1), Company("C1", 2)});
    WriteWholeFile(PathOf("~VANTMPC"), "another deletion's records");
    ASSERT_TRUE(DeleteCompany(0));
    EXPECT_EQ(CompanyNames(ReadWholeFile(CompanyPath())), std::vector<std::string>{"C1"});
    EXPECT_EQ(ReadWholeFile(PathOf("~VANTMPC")), "another deletion's records");
    // The file put there by the test is found by this search too, so it is expected in the list. A
    // second name would be a file left by the deletion itself.
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{"~VANTMPC"});
}

// Company C1 stands at position 1, has identifier 2 and owns the orders O0 and O2.
// DeleteCompanyWithOrders takes the position first and the identifier second, hence the calls with
// (1, 2). The four strings hold both files as they are before and should be after a whole
// deletion, so each test can name the state it expects.
class CompanyWithOrders : public StoreTest {
protected:
    void SetUp() override {
        // An override replaces the base version, so it has to be called, and first, since the
        // writes below need what it prepares.
        StoreTest::SetUp();
        WriteCompanies({Company("C0", 1), Company("C1", 2), Company("C2", 3)});
        WriteOrders({Order("O0", 2), Order("O1", 1), Order("O2", 2), Order("O3", 3)});
        companiesBefore = ReadWholeFile(CompanyPath());
        ordersBefore = ReadWholeFile(OrderPath());
        companiesAfter = BytesOf(Company("C0", 1)) + BytesOf(Company("C2", 3));
        ordersAfter = BytesOf(Order("O1", 1)) + BytesOf(Order("O3", 3));
    }
    std::string companiesBefore, ordersBefore, companiesAfter, ordersAfter;
};

TEST_F(CompanyWithOrders, BothFilesLoseTheCompanyAndItsOrders) {
    EXPECT_EQ(DeleteCompanyWithOrders(1, 2), CompanyDeletion::Whole);
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companiesAfter);
    EXPECT_EQ(ReadWholeFile(OrderPath()), ordersAfter);
    EXPECT_TRUE(TemporaryFiles().empty());
    EXPECT_TRUE(MessageTexts().empty());
    // A company without orders: the order file is not touched.
    WriteCompanies({Company("C0", 1), Company("C9", 9)});
    // The order file now holds orders of companies 1 and 3 and none of 9. Having no orders to
    // remove still counts as a whole deletion.
    EXPECT_EQ(DeleteCompanyWithOrders(1, 9), CompanyDeletion::Whole);
    EXPECT_EQ(ReadWholeFile(OrderPath()), ordersAfter);
    EXPECT_EQ(CompanyNames(ReadWholeFile(CompanyPath())), std::vector<std::string>{"C0"});
}

// Both new files are made before either replaces its data file: a failure
// on the way changes nothing, whichever file it hits.
TEST_F(CompanyWithOrders, AFailureBeforeTheFirstReplacementChangesNothing) {
    struct Case {
        const char* kind;
        int nth;
        std::string message;
    } cases[] = {
        {"CreateUniqueFile", 1, "Error, could not open (for deleting)\nthe temporary or Order file: " + OrderPath()},
        {"CreateUniqueFile", 2,
         "Error, could not open (for deleting)\nthe temporary or Company file: " + CompanyPath()},
        {"_lwrite", 2,
         "Error, could not write the temporary file for\nthe Company file: " + CompanyPath() +
             "\nThe file is unchanged."},
        {"_lflush", 2,
         "Error, could not write the temporary file for\nthe Company file: " + CompanyPath() +
             "\nThe file is unchanged."},
        {"_lread", 2, "Error, could not read\nthe Company file: " + CompanyPath()},
        {"RenameFile", 1,
         "Error, could not write the record of the change:\n" + OrderPath() +
             ".unfinished\nNo space left on device.\nNothing was changed."},
        {"RenameFile", 2, "Error, could not rename the temporary file."},
    };
    for (const auto& c : cases) {
        ClearRecordedMessageBoxes();
        FailFileCallOf(c.kind, c.nth, ENOSPC);
        EXPECT_EQ(DeleteCompanyWithOrders(1, 2), CompanyDeletion::Nothing) << c.kind << " " << c.nth;
        ClearFileFaults();
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message}) << c.kind << " " << c.nth;
        EXPECT_EQ(ReadWholeFile(CompanyPath()), companiesBefore) << c.kind << " " << c.nth;
        EXPECT_EQ(ReadWholeFile(OrderPath()), ordersBefore) << c.kind << " " << c.nth;
        EXPECT_TRUE(TemporaryFiles().empty()) << c.kind << " " << c.nth;
    }
}

// The orders are replaced first; when the company file's replacement then
// fails, the user is told that the orders are gone and the company stays.
TEST_F(CompanyWithOrders, WhenOnlyTheOrdersWereRemovedTheMessageSaysSo) {
    FailFileCallOf("RenameFile", 3, EIO); // the record of the change, the orders, the company
    EXPECT_EQ(DeleteCompanyWithOrders(1, 2), CompanyDeletion::OrdersOnly);
    ClearFileFaults();
    EXPECT_EQ(ReadWholeFile(OrderPath()), ordersAfter);
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companiesBefore);
    EXPECT_TRUE(TemporaryFiles().empty());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error, could not rename the temporary file.\n"
                                                       "The company's orders were removed from\nthe Order file: " +
                                                       OrderPath() +
                                                       "\nbut the company itself stays in\n"
                                                       "the Company file: " +
                                                       CompanyPath()});
    // Deleting it again removes the company itself.
    ClearRecordedMessageBoxes();
    EXPECT_EQ(DeleteCompanyWithOrders(1, 2), CompanyDeletion::Whole);
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companiesAfter);
    EXPECT_TRUE(MessageTexts().empty());
}

} // namespace
