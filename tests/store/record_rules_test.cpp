// SPDX-License-Identifier: GPL-3.0-or-later
// The record store's pure rules.
#include "store/record_rules.h"
#include "store/record_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Checks the rules for company identifiers, order status and deletion on values in memory, without
// any file. ChooseCompanyID uses the next identifier from the settings if it is positive and above
// all stored ones, otherwise one more than the largest stored. With next 3 and 1, 5 and 2 stored
// it gives 6, although 3 is free. Past 32767 it falls back to the smallest free positive number.
// ChooseCompanyIDs must agree with repeated single calls, and the order tests give one record to
// both IsOutstanding and OrderListText.
TEST(CompanyIDs, ComeFromNextCompanyIDButNeverRepeatAStoredOne) {
    struct Case {
        int next;
        std::vector<std::int16_t> stored;
        std::int16_t expected;
    } cases[] = {
        {1, {}, 1},        // first start
        {7, {1, 2, 5}, 7}, // the settings are ahead of the file
        {1, {1, 2, 3}, 4}, // NextCompanyID missing: after the largest stored
        {3, {1, 5, 2}, 6}, // not above every stored identifier
        {5, {1, 5}, 6},    // equal to a stored one
        {-9, {}, 1},       // nonsense in the settings
        {0, {-3}, 1},
        {1, {32767}, 1}, // past the 16-bit range: the smallest free one
        {40000, {1, 2, 32767}, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseCompanyID(c.next, c.stored), c.expected) << "next " << c.next;
}

// With next 32766 and 1 and 3 stored, the first two identifiers use up the range. The search then
// goes on from the bottom, where it skips the stored 1 and 3 and gives 2 and 4.
TEST(CompanyIDs, ManyAtOnceAreWhatOneAfterAnotherWouldGive) {
    struct Case {
        int next;
        std::vector<std::int16_t> stored;
        std::int64_t count;
        std::vector<std::int16_t> expected;
    } cases[] = {
        {1, {}, 3, {1, 2, 3}},
        {7, {1, 9}, 2, {10, 11}},
        {32766, {1, 3}, 4, {32766, 32767, 2, 4}}, // past the range: the smallest free ones
        {1, {}, 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseCompanyIDs(c.next, c.stored, c.count), c.expected) << "next " << c.next;
        // The same as one call after another, each with the ones before stored.
        std::vector<std::int16_t> stored = c.stored;
        int next = c.next;
        for (std::int64_t i = 0; i < c.count; ++i) {
            const std::int16_t id = ChooseCompanyID(next, stored);
            EXPECT_EQ(id, c.expected[static_cast<std::size_t>(i)]);
            stored.push_back(id);
            // After 32767 this becomes 32768, which an int holds but a 16-bit identifier would
            // not.
            next = id + 1;
        }
    }
    // With 1 to 32765 stored, 32766 and 32767 are left. Two can be given; for three the result is
    // empty and not a partial list.
    std::vector<std::int16_t> almostFull;
    for (int id = 1; id <= 32765; ++id)
        almostFull.push_back(static_cast<std::int16_t>(id));
    EXPECT_EQ(ChooseCompanyIDs(1, almostFull, 2).size(), 2u);
    EXPECT_TRUE(ChooseCompanyIDs(1, almostFull, 3).empty()) << "fewer free than asked: none";
}

// Letter case is ignored, but the whole text has to match: a trailing space or a missing last
// letter leaves the order outstanding. OrderListText puts brackets around arrived orders.
TEST(Orders, OnlyArrivedInAnyCaseCountsAsArrived) {
    struct Case {
        const char* status;
        bool outstanding;
        const char* listed;
    } cases[] = {
        {"Arrived", false, "[Drill bits]"}, {"ARRIVED", false, "[Drill bits]"}, {"arrived", false, "[Drill bits]"},
        {"Shipped", true, "Drill bits"},    {"", true, "Drill bits"},           {"Arrived ", true, "Drill bits"},
        {"Arrive", true, "Drill bits"},
    };
    for (const auto& c : cases) {
        OrderRecord order;
        std::memset(&order, 0, sizeof order);
        SetFieldText(order.Description, "Drill bits");
        SetFieldText(order.Status, c.status);
        EXPECT_EQ(IsOutstanding(order), c.outstanding) << c.status;
        EXPECT_EQ(OrderListText(order), c.listed) << c.status;
    }
}

TEST(Orders, AStatusWithoutTerminatorIsReadToItsFieldEnd) {
    OrderRecord order;
    std::memset(&order, 0, sizeof order);
    // Fills the terminator's place as well, so reading on to the next zero byte would run into the
    // following fields.
    std::memset(order.Status, 'x', sizeof order.Status);
    std::memset(order.Description, 'd', sizeof order.Description);
    EXPECT_TRUE(IsOutstanding(order));
    EXPECT_EQ(OrderListText(order), std::string(51, 'd'));
}

// Both functions answer whether a record is kept, so false marks the one to drop. KeepOrderNotOf
// goes by the order's CompanyID.
TEST(Deletion, KeepsEveryRecordButTheOneRemovedOrTheCompanysOrders) {
    EXPECT_TRUE(KeepAllBut(1, 2));
    EXPECT_FALSE(KeepAllBut(2, 2));
    OrderRecord order;
    std::memset(&order, 0, sizeof order);
    order.CompanyID = 4;
    EXPECT_FALSE(KeepOrderNotOf(order, 4));
    EXPECT_TRUE(KeepOrderNotOf(order, 5));
}

} // namespace
