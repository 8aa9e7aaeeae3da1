// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/order_files.h"

#include "app/app_state.h"
#include "platform/seams.h"
#include "store/record_file.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

// Files of several blocks each, so that the search reads them on several
// threads: companies whose identifiers come round again in a later block
// (the first record with an identifier owns its orders), orders that hold
// the texts looked for in different fields.
class OrderFilesTest : public WindowsFolderTest {
protected:
    // The same records that go into the files are kept here, so that OneByOne can work out the
    // expected result without reading any file.
    std::vector<CompanyRecord> companies_;
    std::vector<OrderRecord> orders_;

    void SetUp() override {
        WindowsFolderTest::SetUp();
        ResetApplicationState();
        Store.CompanyFilePath = PathOf("company.db");
        Store.OrderFilePath = PathOf("order.db");
        // Three full blocks and five records more make four reads, the last of them short.
        const std::size_t companyCount = 3 * RecordsPerBlock(CompanyRecordSize) + 5;
        for (std::size_t i = 0; i < companyCount; ++i) {
            CompanyRecord company{};
            // The identifiers run from 1 to 100 and start again: records 0, 100 and 200 all have
            // 1. Only the first hundred are named "Vendor"; the repeats are "Later Vendor", so a
            // wrong owner shows in the result.
            company.CompanyID = static_cast<std::int16_t>(i % 100 + 1);
            SetFieldText(company.CompanyName, (i < 100 ? "Vendor " : "Later Vendor ") + std::to_string(i));
            companies_.push_back(company);
        }
        // Twelve full blocks and seven records more make thirteen reads.
        const std::size_t orderCount = 12 * RecordsPerBlock(OrderRecordSize) + 7;
        for (std::size_t i = 0; i < orderCount; ++i) {
            OrderRecord order{};
            order.CompanyID = static_cast<std::int16_t>(i % 103 + 1); // 101 to 103: no company
            SetFieldText(order.Description, "Part " + std::to_string(i));
            SetFieldText(order.OrderNumber, "SO-" + std::to_string(100000 + i));
            // The days run from 10 to 28 and so have two digits. Every order gets a date, which is
            // why "/" finds them all.
            SetFieldText(order.OrderDate, "03/" + std::to_string(10 + i % 19) + "/95");
            SetFieldText(order.Status, i % 3 == 0 ? "Shipped" : "Ordered");
            // This field is not among those that Shown prints, so "ups" tests a match that the
            // listed texts do not reveal.
            if (i % 7 == 0)
                SetFieldText(order.ShipVia, "UPS Ground");
            if (i % 250 == 3)
                SetFieldText(order.OrderNotes, "Call about the rebate");
            orders_.push_back(order);
        }
        Write(Store.CompanyFilePath, companies_);
        Write(Store.OrderFilePath, orders_);
    }
    void TearDown() override {
        // Faults go first, so that the cleaning up below does not run into them.
        ClearFileFaults();
        ResetApplicationState();
        WindowsFolderTest::TearDown();
    }
    template <typename Record>
    void Write(const std::string& path, const std::vector<Record>& records) {
        WriteWholeFile(path,
                       std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record)));
    }

    // The search rule applied to the records one by one, in file order.
    std::vector<FoundOrder> OneByOne(const char* text) const {
        // All companies are added before the first order, so that the company of an order is known
        // when the order is tested. The positions are the indexes in the files, counted from 0.
        OrderSearch search(text);
        for (std::size_t i = 0; i < companies_.size(); ++i)
            search.AddCompany(companies_[i], static_cast<std::int32_t>(i));
        for (std::size_t i = 0; i < orders_.size(); ++i)
            search.AddOrder(orders_[i], static_cast<std::int32_t>(i));
        return search.TakeFound();
    }
};

// Puts both positions and the six texts into one string, so that one comparison covers them all
// and a failure can be read.
std::string Shown(const FoundOrder& order) {
    return std::to_string(order.orderPosition) + " " + std::to_string(order.companyPosition) + " [" +
           order.companyName + "|" + order.description + "|" + order.orderNumber + "|" + order.poNumber + "|" +
           order.orderDate + "|" + order.status + "]";
}

TEST_F(OrderFilesTest, FindsWhatTheRuleFindsRecordByRecordInFileOrder) {
    // The texts hit different fields in different cases of letters. "vendor 7" finds the orders of
    // Vendor 7 and of Vendor 70 to 79, "so-100050" finds order 50 alone, and two of the texts must
    // find nothing.
    const char* texts[] = {"ups", "vendor 7", "later vendor 1", "so-100050",         "REBATE",
                           "/",   "part 9",   "shipped",        "nothing holds this"};
    for (const char* text : texts) {
        std::vector<std::string> expected;
        for (const FoundOrder& order : OneByOne(text))
            expected.push_back(Shown(order));
        std::vector<std::string> messages;
        const OrdersFound found =
            FindOrdersInFiles(text, [&messages](const std::string& message) { messages.push_back(message); });
        EXPECT_TRUE(found.filesRead) << text;
        EXPECT_TRUE(messages.empty()) << text;
        std::vector<std::string> listed;
        for (const FoundOrder& order : found.orders)
            listed.push_back(Shown(order));
        EXPECT_EQ(listed, expected) << text;
        // The loop below indexes both lists, so it may run only when they are equally long. It
        // then names the first line that differs.
        ASSERT_EQ(found.orders.size(), expected.size()) << text;
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(Shown(found.orders[i]), expected[i]) << text << " line " << i;
    }
    EXPECT_EQ(FindOrdersInFiles("/", [](const std::string&) {}).orders.size(), orders_.size());
    EXPECT_TRUE(FindOrdersInFiles("later vendor 1", [](const std::string&) {}).orders.empty())
        << "the later companies with an identifier own no order";
}

TEST_F(OrderFilesTest, ABlockOfTheOrderFileThatCannotBeReadGivesTheStoresMessageAndNoOrders) {
    // Fails the first, a middle and the last of the thirteen reads: the 5th, 10th and 17th counted
    // from the start.
    for (const int nth : {1, 6, 13}) {
        ClearFileFaults();
        // The company file takes the first four reads, the order file thirteen.
        FailFileCallOf("_lread", 4 + nth, EIO);
        std::vector<std::string> messages;
        const OrdersFound found =
            FindOrdersInFiles("/", [&messages](const std::string& message) { messages.push_back(message); });
        EXPECT_FALSE(found.filesRead) << nth;
        // Even if only one block fails, the orders found in the other twelve are not handed out,
        // so a partial list cannot pass for a full one.
        EXPECT_TRUE(found.orders.empty()) << nth;
        // Exactly one message is expected, although several threads read the file.
        EXPECT_EQ(messages, std::vector<std::string>{"Error, could not read\nthe Order file: " + PathOf("order.db")})
            << nth;
    }
}

} // namespace
