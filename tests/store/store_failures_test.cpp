// What the user is told when a data file cannot be opened, read or written.
#include "platform/seams.h"
#include "platform/windows.h"
#include "resources/resource_ids.h"
#include "store/record_store.h"
#include "tests/store/store_fixture.h"

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

using Failures = StoreTest;

struct FailingOperation {
    const char* name;
    std::function<void()> run;
    const char* message; // "%s" stands for the file's path
    bool onOrders;
};

std::string WithPath(const char* message, const std::string& path) {
    std::string text = message;
    text.replace(text.find("%s"), 2, path);
    return text;
}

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

void ExpectOneBox(const std::string& text, const char* operation) {
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u) << operation;
    const auto& box = RecordedMessageBoxes()[0];
    EXPECT_EQ(box.text, text) << operation;
    EXPECT_EQ(box.caption, "Vantrel");
    EXPECT_EQ(box.type, MB_OK);
    EXPECT_EQ(box.owner, App.MainWindow);
}

TEST_F(Failures, FilesInAMissingFolder) {
    const std::string company = PathOf("gone/company.db");
    const std::string order = PathOf("gone/order.db");
    App.CompanyFilePath = company;
    App.OrderFilePath = order;
    for (const auto& operation : Operations()) {
        ClearRecordedMessageBoxes();
        operation.run();
        ExpectOneBox(WithPath(operation.message, operation.onOrders ? order : company), operation.name);
    }
}

TEST_F(Failures, FilesWithoutPermission) {
    WriteCompanies({Company("kept", 1)});
    WriteOrders({Order("kept", 1)});
    const std::string companies = ReadWholeFile(CompanyPath());
    const std::string orders = ReadWholeFile(OrderPath());
    for (const auto& operation : Operations()) {
        ClearRecordedMessageBoxes();
        FailFileCallOf("_lopen", 1, EACCES, true);
        FailFileCallOf("_lcreat", 1, EACCES, true);
        operation.run();
        ClearFileFaults();
        ExpectOneBox(WithPath(operation.message, operation.onOrders ? OrderPath() : CompanyPath()), operation.name);
    }
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
    EXPECT_EQ(ReadWholeFile(OrderPath()), orders);
}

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
    for (const char* kind : {"_lwrite", "_llseek", "_lclose"}) {
        ClearRecordedMessageBoxes();
        FailFileCallOf(kind, 1, ENOSPC);
        const bool written = WriteCompany(CompanyInMemory{Company("after", 1), 0});
        ClearFileFaults();
        EXPECT_FALSE(written) << kind;
        ExpectOneBox("Error, could not write\nthe Company file: " + CompanyPath(), kind);
        WriteWholeFile(CompanyPath(), before);
    }
}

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
