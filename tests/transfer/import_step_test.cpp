// SPDX-License-Identifier: GPL-3.0-or-later
// An import is one step: one that could not even be taken back after a failed
// write (the disk failing for good) says so, leaves its record, and is taken
// back before the next change of the run, which is then not made on files
// read before.
#include "platform/seams.h"
#include "store/record_store.h"
#include "tests/store/store_fixture.h"
#include "transfer/csv_import.h"

#include <cerrno>

namespace {

class ImportStep : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        WriteCompanies({Company("Acme Tools", 1)});
        WriteOrders({Order("Gloves", 1), Order("Bolts", 1), Order("Nuts", 1)});
        ordersBefore_ = ReadWholeFile(OrderPath());
    }
    std::string ordersBefore_;
};

// An import whose records could not be cut back after a failed write (the
// disk failing for good) leaves its record; before the next change in the
// run, it is taken back, and that change is not made on files read before.
TEST_F(ImportStep, AnImportThatCouldNotBeTakenBackIsTakenBackBeforeTheNextChange) {
    std::string csv = "Description,Company\r\n";
    for (int i = 0; i < 100; ++i)
        csv += "Order " + std::to_string(i) + ",Acme Tools\r\n";
    WriteWholeFile(PathOf("orders.csv"), csv);
    FailFileCallOf("_lwrite", 3, ENOSPC);    // the record's, the first block's, the second block's
    FailFileCallOf("SetFileLength", 1, EIO); // and the cut
    const ImportResult result = ImportCsvFile(TableKind::Orders, PathOf("orders.csv"));
    ClearFileFaults();
    EXPECT_FALSE(result.imported);
    EXPECT_EQ(result.unfinished, ImportWritten::UntilNextStart);
    EXPECT_EQ(ImportReport(TableKind::Orders, result),
              "The import was not finished: the records it wrote are taken out when Vantrel next starts or changes "
              "a file.");
    EXPECT_GT(ReadWholeFile(OrderPath()).size(), ordersBefore_.size());
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find("may end in part of the new records"), std::string::npos);

    ClearRecordedMessageBoxes();
    OrderInMemory order{Order("Typed", 1), 3};
    EXPECT_EQ(WriteOrderIfUnchanged(order, nullptr), StoreResult::Changed);
    EXPECT_EQ(ReadWholeFile(OrderPath()), ordersBefore_);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"An earlier change was not finished: the import of 100 "
                                                       "orders.\nIt was taken back: the files are as they were "
                                                       "before it.\nNothing was written; the lists now show the "
                                                       "files as they are."});
    ClearRecordedMessageBoxes();
    EXPECT_EQ(WriteOrderIfUnchanged(order, nullptr), StoreResult::Done) << "the next change goes on";
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
}

} // namespace
