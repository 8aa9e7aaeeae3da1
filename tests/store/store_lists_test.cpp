// SPDX-License-Identifier: GPL-3.0-or-later
// The company list and the order list of the main window.
#include "platform/windows.h"
#include "resources/resource_ids.h"
#include "store/record_store.h"
#include "tests/store/store_fixture.h"

namespace {

using Lists = StoreTest;
using Items = std::vector<std::pair<std::string, long>>;

// Fills the two list boxes from data files written by the fixture and checks the entries, their
// order, the record position kept with each and the selection after a refill. The lists are sorted
// by text, so an entry's index in the list says nothing of its place in the file; only the item
// data does.
TEST_F(Lists, CompaniesAreSortedByNameWithTheirPositions) {
    WriteCompanies({Company("zeta", 1), Company("Alpha", 2), Company("beta", 3), Company("Alpha", 4)});
    ListCompanies(App.MainWindow);
    const Items items = ListItems(IDC_COMPANYLIST);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].first, "Alpha");
    EXPECT_EQ(items[1].first, "Alpha");
    // Either "Alpha" may come first, so the positions are checked by their sum of 4; the same
    // position twice would give 2 or 6.
    EXPECT_EQ(items[0].second + items[1].second, 1 + 3); // two companies, two positions
    EXPECT_EQ(items[2], (std::pair<std::string, long>{"beta", 2}));
    EXPECT_EQ(items[3], (std::pair<std::string, long>{"zeta", 0}));
}

TEST_F(Lists, TheSelectionIndexIsKeptAcrossARefill) {
    WriteCompanies({Company("a", 1), Company("b", 2), Company("c", 3)});
    ListCompanies(App.MainWindow);
    SendDlgItemMessage(App.MainWindow, IDC_COMPANYLIST, LB_SETCURSEL, 1, 0);
    // "0" sorts before "a", so index 1, which was "b", now holds "a".
    WriteCompanies({Company("0", 4), Company("a", 1), Company("b", 2), Company("c", 3)});
    ListCompanies(App.MainWindow);
    EXPECT_EQ(SendDlgItemMessage(App.MainWindow, IDC_COMPANYLIST, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(ListItems(IDC_COMPANYLIST)[1].first, "a"); // the index, not the item
}

TEST_F(Lists, TheOrderListKeepsItsSelectionIndexToo) {
    struct Case {
        int selected; // before the refill; -1: none
        int expected; // after it
        const char* entry;
    } cases[] = {{1, 1, "a"}, {-1, -1, nullptr}, {3, 3, "c"}};
    // The second file gives company 7 the entries "0", "a", "b", "c", as "other" belongs to
    // company 8. Index 1 is then "a" and index 3 is "c". Selecting -1 clears the selection, and it
    // must stay cleared.
    for (const auto& c : cases) {
        WriteOrders({Order("a", 7), Order("b", 7), Order("c", 7), Order("d", 7)});
        ASSERT_EQ(ListOrders(7, App.MainWindow), 4);
        SendDlgItemMessage(App.MainWindow, IDC_ORDERLIST, LB_SETCURSEL, static_cast<WPARAM>(c.selected), 0);
        WriteOrders({Order("a", 7), Order("other", 8), Order("0", 7), Order("b", 7), Order("c", 7)});
        ASSERT_EQ(ListOrders(7, App.MainWindow), 4);
        const LRESULT now = SendDlgItemMessage(App.MainWindow, IDC_ORDERLIST, LB_GETCURSEL, 0, 0);
        EXPECT_EQ(now, c.expected < 0 ? LB_ERR : c.expected) << c.selected;
        if (c.entry) {
            EXPECT_EQ(ListItems(IDC_ORDERLIST)[static_cast<size_t>(now)].first, c.entry) << "the index, not the item";
        }
    }
}

TEST_F(Lists, OrdersOfOneCompanyWithTheirPositionsInTheWholeFile) {
    WriteOrders({Order("other one", 3), Order("Widgets", 7, "Shipped"), Order("other two", 4),
                 Order("Gadgets", 7, "arrived"), Order("other three", 3)});
    EXPECT_EQ(ListOrders(7, App.MainWindow), 2);
    // The positions 3 and 1 count the other companies' orders as well. The entry with status
    // "arrived" is bracketed, the "Shipped" one is not.
    EXPECT_EQ(ListItems(IDC_ORDERLIST), (Items{{"[Gadgets]", 3}, {"Widgets", 1}}));
    EXPECT_EQ(SendDlgItemMessage(App.MainWindow, IDC_ORDERLIST, LB_GETCURSEL, 0, 0), LB_ERR);

    // A company without orders must empty the list, not leave the last company's entries in it.
    EXPECT_EQ(ListOrders(5, App.MainWindow), 0);
    EXPECT_TRUE(ListItems(IDC_ORDERLIST).empty());
}

TEST_F(Lists, AnOrderAloneAmongOtherCompaniesOrdersIsFound) {
    // Orders are not grouped by company, so the search has to go on past records that do not
    // match.
    WriteOrders({Order("x", 1), Order("y", 1), Order("mine", 2), Order("z", 1)});
    EXPECT_EQ(ListOrders(2, App.MainWindow), 1);
    EXPECT_EQ(ListItems(IDC_ORDERLIST), (Items{{"mine", 2}}));
}

} // namespace
