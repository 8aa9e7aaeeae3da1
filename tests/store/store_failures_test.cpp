// SPDX-License-Identifier: GPL-3.0-or-later
// What the user is told when a data file cannot be opened, read or written.
#include "app/record_lists.h"
#include "platform/files.h"
#include "platform/seams.h"
#include "platform/windows.h"
#include "resources/resource_ids.h"
#include "store/backups.h"
#include "store/record_store.h"
#include "tests/store/store_fixture.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

namespace {

using Failures = StoreTest;

// One row of the table that two tests run under different causes of failure. The check of the
// return value sits inside run, because the operations return different types or nothing. The
// caller checks the message box, choosing the path by onOrders.
struct FailingOperation {
    const char* name;
    std::function<void()> run;
    const char* message; // "%s" stands for the file's path
    bool onOrders;
};

// Replaces the first "%s" and no other. The message must contain one: without it find gives npos
// and replace throws.
std::string WithPath(const char* message, const std::string& path) {
    std::string text = message;
    text.replace(text.find("%s"), 2, path);
    return text;
}

// Every row is expected to fail while opening a file, so none depends on what the data files hold,
// and the same rows serve for a missing folder and for refused access. The lambdas capture nothing
// and take the paths and the window from Store and App when they run. A new operation that opens a
// data file belongs here with the verb its message uses, such as "for sizing".
std::vector<FailingOperation> Operations() {
    return {
        {"ReadCompany",
         [] {
             CompanyInMemory c{};
             EXPECT_FALSE(ReadCompany(0, c));
         },
         "Error, could not open (for reading)\nthe Company file: %s", false},
        {"FindCompanyByID",
         [] {
             CompanyInMemory c{};
             EXPECT_FALSE(FindCompanyByID(1, c));
         },
         "Error, could not open (for reading)\nthe Company file: %s", false},
        {"WriteCompany",
         [] {
             // The zeroed record is never meant to reach a file, as the open fails first. The same
             // holds for the order below.
             EXPECT_FALSE(WriteCompany(CompanyInMemory{{}, 0}));
         },
         "Error, could not open (for writing)\nthe Company file: %s", false},
        {"CountCompanies", [] { EXPECT_EQ(CountCompanies(), 0); },
         "Error, could not open (for sizing)\nthe Company file: %s", false},
        {"ListCompanies", [] { ListCompanies(App.MainWindow); },
         "Error, could not open (for listing)\nthe Company file: %s", false},
        {"DeleteCompany", [] { EXPECT_FALSE(DeleteCompany(0)); },
         "Error, could not open (for deleting)\nthe temporary or Company file: %s", false},
        {"ReadOrder",
         [] {
             OrderInMemory o{};
             EXPECT_FALSE(ReadOrder(0, o));
         },
         "Error, could not open (for reading)\nthe Order file: %s", true},
        {"WriteOrder",
         [] {
             EXPECT_FALSE(WriteOrder(OrderInMemory{{}, 0}));
         },
         "Error, could not open (for writing)\nthe Order file: %s", true},
        {"CountOrders", [] { EXPECT_EQ(CountOrders(), 0); }, "Error, could not open (for sizing)\nthe Order file: %s",
         true},
        {"ListOrders", [] { EXPECT_EQ(ListOrders(1, App.MainWindow), 0); },
         "Error, could not open (for listing)\nthe Order file: %s", true},
        {"DeleteOrder", [] { EXPECT_FALSE(DeleteOrder(0)); },
         "Error, could not open (for deleting)\nthe temporary or Order file: %s", true},
        {"DeleteCompanyOrders", [] { EXPECT_FALSE(DeleteCompanyOrders(1)); },
         "Error, could not open (for deleting)\nthe temporary or Order file: %s", true},
    };
}

// Wants exactly one box, so an error reported twice fails just like one not reported. The ASSERT
// protects the index below it, but it leaves this helper only and the calling loop goes on to its
// next row. Callers have to clear the recorded boxes before each operation.
void ExpectOneBox(const std::string& text, const char* operation) {
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u) << operation;
    const auto& box = RecordedMessageBoxes()[0];
    EXPECT_EQ(box.text, text) << operation;
    EXPECT_EQ(box.caption, "Vantrel");
    EXPECT_EQ(box.type, MB_OK);
    EXPECT_EQ(box.owner, App.MainWindow);
}

// The folder "gone" is never created, so a file there can be neither opened nor newly made, which
// covers the writing and deleting rows too. The two paths differ, so a message naming the wrong
// file is caught.
TEST_F(Failures, FilesInAMissingFolder) {
    const std::string company = PathOf("gone/company.db");
    const std::string order = PathOf("gone/order.db");
    Store.CompanyFilePath = company;
    Store.OrderFilePath = order;
    for (const auto& operation : Operations()) {
        ClearRecordedMessageBoxes();
        operation.run();
        ExpectOneBox(WithPath(operation.message, operation.onOrders ? order : company), operation.name);
    }
}

// A path is the system's bytes, never Windows-1252 text: in a folder whose
// name is UTF-8 (which taken for Windows-1252 shows "zoë" as "zoÃ«") the boxes
// show it as it is, and a byte that is no UTF-8 as U+FFFD. Each row is a
// different place that puts a path into a message.
TEST_F(Failures, APathIsShownAsTheSystemNamesIt) {
    // In the last row 0xE9 would begin a three-byte UTF-8 sequence, but no continuation bytes
    // follow. It is shown as one U+FFFD (EF BF BD), and the slash after it has to survive.
    const struct {
        std::string name;  // of the windows folder, inside the test's folder
        std::string shown; // that name in the boxes, in UTF-8
    } folders[] = {
        {"zo\xC3\xAB", "zo\xC3\xAB"},
        {"\xD0\x97\xD0\xB0\xD0\xBA\xD0\xB0\xD0\xB7\xD1\x8B", "\xD0\x97\xD0\xB0\xD0\xBA\xD0\xB0\xD0\xB7\xD1\x8B"},
        {"caf\xE9", "caf\xEF\xBF\xBD"},
    };
    const struct {
        const char* name;
        std::function<void()> run;
        const char* message; // "%s" stands for the windows folder as shown
    } operations[] = {
        {"open",
         [] {
             CompanyInMemory c{};
             EXPECT_FALSE(ReadCompany(0, c));
         },
         "Error, could not open (for reading)\nthe Company file: %s/gone.db"},
        {"partial tail",
         [] {
             // One whole record and ten more bytes make the partial tail. The answer No stops the
             // deletion at the question, so the question stays the only box.
             WriteWholeFile(Store.OrderFilePath, BytesOf(Order("a", 1)) + std::string(10, 't'));
             SetNextMessageBoxAnswer(IDNO);
             EXPECT_FALSE(DeleteOrder(0));
         },
         "The Order file: %s/order.db\nends in an incomplete record, so it may be no file of Vantrel's.\n\n"
         "Keep a copy of the whole file as: %s/order.db.bak\nand change the file? No opens the files for viewing "
         "only."},
        {"backup",
         [] {
             // The error number chosen here decides the wording: ENOSPC is what gives "No space
             // left on device." in the expected text.
             FailFileCallOf("CopyWholeFile", 1, ENOSPC);
             EXPECT_FALSE(BackUpDataFiles());
         },
         "Error, could not back up the data files into\n%s/backups:\nNo space left on device.\nThe change was not "
         "made."},
    };
    for (const auto& folder : folders) {
        const std::string windows = PathOf(folder.name);
        ASSERT_TRUE(std::filesystem::create_directory(windows));
        // The backup row takes its folder from the windows folder, while the other two rows use
        // the paths in Store. Both have to be moved, or a row would show a path without the name
        // under test.
        UseWindowsFolder(windows.c_str());
        Store.CompanyFilePath = windows + "/gone.db";
        Store.OrderFilePath = windows + "/order.db";
        for (const auto& operation : operations) {
            ClearRecordedMessageBoxes();
            operation.run();
            ClearFileFaults();
            std::string expected = operation.message;
            // The partial tail message names the file twice, so this goes on until no "%s" is
            // left, where WithPath would stop after one.
            for (std::size_t at; (at = expected.find("%s")) != std::string::npos;)
                expected.replace(at, 2, Folder() + "/" + folder.shown);
            ASSERT_EQ(RecordedMessageBoxes().size(), 1u) << operation.name;
            // Compares shown, the text as it appears in the box, where ExpectOneBox compares text.
            EXPECT_EQ(RecordedMessageBoxes()[0].shown, expected) << operation.name;
        }
    }
}

// The files exist and are readable, so the refusal comes from the injected faults alone and does
// not depend on the account the tests run under.
TEST_F(Failures, FilesWithoutPermission) {
    WriteCompanies({Company("kept", 1)});
    WriteOrders({Order("kept", 1)});
    const std::string companies = ReadWholeFile(CompanyPath());
    const std::string orders = ReadWholeFile(OrderPath());
    for (const auto& operation : Operations()) {
        ClearRecordedMessageBoxes();
        // Faults are set on opening, creating and making a temporary file, because the operations
        // do not all begin with the same call. A deletion gives the same message whether its
        // temporary file or its data file is refused.
        FailFileCallOf("_lopen", 1, EACCES, true);
        FailFileCallOf("_lcreat", 1, EACCES, true);
        FailFileCallOf("CreateUniqueFile", 1, EACCES, true);
        operation.run();
        ClearFileFaults();
        ExpectOneBox(WithPath(operation.message, operation.onOrders ? OrderPath() : CompanyPath()), operation.name);
    }
    // Compared once after all rows: no refused operation, the deletions included, may have changed
    // either file.
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
    EXPECT_EQ(ReadWholeFile(OrderPath()), orders);
}

// The first call fills the list and the second fails to open the file. The old item has to remain,
// so the list must not be left emptied when the file cannot be opened.
TEST_F(Failures, AListThatCannotBeReadStaysAsItWas) {
    WriteCompanies({Company("shown", 1)});
    ListCompanies(App.MainWindow);
    FailFileCallOf("_lopen", 1, EACCES);
    ListCompanies(App.MainWindow);
    EXPECT_EQ(ListItems(IDC_COMPANYLIST), (std::vector<std::pair<std::string, long>>{{"shown", 0}}));
}

TEST_F(Failures, AFailedOrShortWriteIsReportedAndTheRecordKeptOnDisk) {
    WriteCompanies({Company("before", 1)});
    const std::string before = ReadWholeFile(CompanyPath());
    // _lread: the record's old bytes, kept to undo the write.
    for (const char* kind : {"_lwrite", "_llseek", "_lflush", "FileLength", "_lread"}) {
        ClearRecordedMessageBoxes();
        FailFileCallOf(kind, 1, ENOSPC);
        // Position 0 is the record already there, so this is a write in place. Whichever step
        // fails, the user gets the same message and the file its old bytes.
        const bool written = WriteCompany(CompanyInMemory{Company("after", 1), 0});
        ClearFileFaults();
        EXPECT_FALSE(written) << kind;
        ExpectOneBox("Error, could not write\nthe Company file: " + CompanyPath(), kind);
        EXPECT_EQ(ReadWholeFile(CompanyPath()), before) << kind;
        // Puts the file back even if the check above failed, so that one kind's damage is not
        // blamed on the next.
        WriteWholeFile(CompanyPath(), before);
    }
    // Once flushed the record is on the disk: a failed close loses nothing.
    ClearRecordedMessageBoxes();
    FailFileCallOf("_lclose", 1, EIO);
    EXPECT_TRUE(WriteCompany(CompanyInMemory{Company("after", 1), 0}));
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    EXPECT_EQ(ReadWholeFile(CompanyPath()), BytesOf(Company("after", 1)));
}

// A failed or short append is cut back to the file's old length before the
// user is told; a record written over in place gets its old bytes back.
TEST_F(Failures, AFailedWriteIsUndoneBeforeItIsReported) {
    // With two records in the file, position 2 equals the count and appends, while position 1
    // writes over "second". The cases below use both, since the two are undone in different ways.
    WriteCompanies({Company("first", 1), Company("second", 2)});
    const std::string before = ReadWholeFile(CompanyPath());
    struct Case {
        const char* kind;
        int nth;
        std::int32_t position;
    } cases[] = {
        {"_lflush", 1, 2}, // the new record reached the file, its flush failed
        {"_lflush", 1, 1},
        {"_lwrite", 1, 2},
    };
    for (const auto& c : cases) {
        ClearRecordedMessageBoxes();
        FailFileCallOf(c.kind, c.nth, EIO);
        EXPECT_FALSE(WriteCompany(CompanyInMemory{Company("new", 3), c.position})) << c.kind;
        ClearFileFaults();
        EXPECT_EQ(ReadWholeFile(CompanyPath()), before) << c.kind << " at " << c.position;
        ExpectOneBox("Error, could not write\nthe Company file: " + CompanyPath(), c.kind);
    }
    // When the undo fails as well, the message says what the file may hold.
    for (const std::int32_t position : {2, 1}) {
        ClearRecordedMessageBoxes();
        // An append is undone by cutting the file to its old length, a write in place by putting
        // the old bytes back. Failing both the flush and SetFileLength spoils either undo.
        FailFileCallOf("_lflush", 1, EIO, true);
        FailFileCallOf("SetFileLength", 1, EIO, true);
        EXPECT_FALSE(WriteCompany(CompanyInMemory{Company("new", 3), position}));
        ClearFileFaults();
        // The warning depends on the position: 2 was an append, so the doubt is about the end of
        // the file, while 1 was an existing record, so the doubt is about that record.
        ExpectOneBox("Error, could not write\nthe Company file: " + CompanyPath() +
                         (position == 2 ? "\nThe file may end in part of the new record."
                                        : "\nThe record there may be partly changed."),
                     "undo");
        // What the file holds after a failed undo is left unchecked, as the message itself says it
        // is uncertain. The next position needs the two whole records again.
        WriteWholeFile(CompanyPath(), before);
    }
}

// A new record's place is the count: a count that failed, or a scan of the
// stored identifiers that did not read every one, or settings that cannot be
// read or moved on, give no new record, and nothing is written anywhere.
TEST_F(Failures, ANewRecordWithoutItsCountOrIdentifierIsNotStarted) {
    WriteCompanies({Company("Acme", 1), Company("Bolt", 7)});
    WriteOrders({Order("kept", 1)});
    const std::string settings = "[Vantrel]\r\nNextCompanyID=3\r\n";
    // withSettings decides where the identifier comes from, and so which file a call number hits.
    // With the settings present the first _lread reads them; without them it reads the company
    // file, in the scan for stored identifiers.
    struct Case {
        const char* name;
        const char* kind;
        int nth;
        bool withSettings;
        std::string message;
    } cases[] = {
        {"count opened", "_lopen", 1, true, "Error, could not open (for sizing)\nthe Company file: " + CompanyPath()},
        {"count sized", "FileLength", 1, true,
         "Error, could not open (for sizing)\nthe Company file: " + CompanyPath()},
        {"settings read", "_lread", 1, true, "Error, could not read\nthe settings file: " + PathOf("VANTREL.INI")},
        {"identifiers opened", "_lopen", 3, false, // after the count's and the settings'

         "Error, could not open (for reading)\nthe Company file: " + CompanyPath()},
        {"identifiers read", "_lread", 1, false, "Error, could not read\nthe Company file: " + CompanyPath()},
        {"settings written", "RenameFile", 1, true,
         "Error, could not write\nthe settings file: " + PathOf("VANTREL.INI")},
    };
    const std::string companies = ReadWholeFile(CompanyPath());
    for (const auto& c : cases) {
        // A settings file from the previous case would supply an identifier and keep the scan from
        // running. Removing a file that is not there does no harm.
        std::remove(PathOf("VANTREL.INI").c_str());
        if (c.withSettings)
            WriteWholeFile(PathOf("VANTREL.INI"), settings);
        ClearRecordedMessageBoxes();
        // The values are ones a new record would not get here: the count is 2, so a position of 9
        // afterwards shows that the caller's record was left alone.
        CompanyInMemory company{Company("mine", 5), 9};
        FailFileCallOf(c.kind, c.nth, EIO);
        EXPECT_FALSE(NewCompany(company)) << c.name;
        ClearFileFaults();
        ExpectOneBox(c.message, c.name);
        EXPECT_EQ(FieldText(company.record.CompanyName), "mine") << c.name;
        // EXPECT_EQ takes its arguments by reference; the unary plus hands it a copy of the value
        // instead of the field itself.
        EXPECT_EQ(+company.Position, 9) << c.name;
        EXPECT_EQ(ReadWholeFile(CompanyPath()), companies) << c.name;
        // NextCompanyID must still be 3, so a failed start uses up no identifier. Where there was
        // no settings file, an absent one counts as empty text.
        EXPECT_EQ(FileExists(PathOf("VANTREL.INI")) ? ReadWholeFile(PathOf("VANTREL.INI")) : "",
                  c.withSettings ? settings : "")
            << c.name;
    }
    // The order file's count likewise.
    ClearRecordedMessageBoxes();
    // The order file holds one record, so a successful count would have moved the position from 4
    // to 1.
    OrderInMemory order{Order("mine", 2), 4};
    FailFileCallOf("FileLength", 1, EIO);
    EXPECT_FALSE(NewOrder(1, order));
    ClearFileFaults();
    ExpectOneBox("Error, could not open (for sizing)\nthe Order file: " + OrderPath(), "NewOrder");
    EXPECT_EQ(+order.Position, 4);
    EXPECT_EQ(FieldText(order.record.Description), "mine");
}

// The position asked for is 0 and the caller's is 7, so the last checks tell a record left alone
// from one filled in part. A caller can go on using its record after a failed read.
TEST_F(Failures, AReadThatFailsLeavesTheCallersRecord) {
    WriteOrders({Order("on disk", 1)});
    OrderInMemory order{Order("mine", 2), 7};
    FailFileCallOf("_lread", 1, EIO);
    EXPECT_FALSE(ReadOrder(0, order));
    EXPECT_EQ(FieldText(order.record.Description), "mine");
    EXPECT_EQ(static_cast<int>(order.Position), 7);
    ExpectOneBox("Error, could not read\nthe Order file: " + OrderPath(), "ReadOrder");
}

} // namespace
