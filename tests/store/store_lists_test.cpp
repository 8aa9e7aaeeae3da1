// SPDX-License-Identifier: GPL-3.0-or-later
// The company list and the order list of the main window.
#include "app/record_lists.h"
#include "platform/seams.h"
#include "platform/windows.h"
#include "resources/resource_ids.h"
#include "store/record_store.h"
#include "tests/store/store_fixture.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

using Items = std::vector<std::pair<std::string, long>>;

// Checks what the company and order list boxes hold after a listing: the texts, their order, the
// file position kept as item data, and the selection. The tests write a data file, run
// ListCompanies, StartListingCompanies or ListOrders on App.MainWindow, and read the boxes back
// with ListItems. For large files the expected content comes from AddedOneAfterAnother, which
// fills the same list box one entry at a time. That shared box has to be emptied between building
// the expectation and running the listing, or old entries could pass for new ones.
class Lists : public StoreTest {
protected:
    // A company file of many blocks, read by several readers: names in every
    // case, equal ones, of every length, names that fill their field and one
    // with no zero byte after it, letters beyond ASCII.
    static std::vector<CompanyRecord> ManyCompanies() {
        // The letter c is written as \x63 because a hex escape takes in every hex digit after it:
        // a plain c would be read as part of \xC9.
        const char* const words[] = {"acme", "Blue Ridge", "\xC9\x63lair", "ZETA", "zeta", "Harbor Supply Company"};
        std::vector<CompanyRecord> companies;
        for (int i = 0; i < 8000; ++i) {
            // The word repeats every 6 records and the number every 97, so names recur after 582:
            // records 0 and 582 are both "acme 0".
            std::string name = std::string(words[(i * 7) % 6]) + " " + std::to_string((i * 31) % 97);
            if (i % 50 == 7)
                name = std::string(40, static_cast<char>('a' + i % 26));
            // Lengths run from 0 to 40: record 31 gets 31 letters, record 81 gets 40, and record
            // 1681 gets an empty name.
            if (i % 50 == 31)
                name = std::string(static_cast<std::size_t>(i % 41), 'm');
            companies.push_back(Company(name, static_cast<std::int16_t>(i + 1)));
            // Done on the stored record, after Company has set the name, so that the field is
            // filled to its last byte and no terminator remains.
            if (i % 500 == 3)
                std::memset(companies.back().CompanyName, 'q', sizeof companies.back().CompanyName);
        }
        return companies;
    }

    // The list as one LB_ADDSTRING and LB_SETITEMDATA after another fills it,
    // each company in file order.
    static Items AddedOneAfterAnother(const std::vector<CompanyRecord>& companies) {
        HWND list = GetDlgItem(App.MainWindow, IDC_COMPANYLIST);
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        for (std::size_t i = 0; i < companies.size(); ++i) {
            const std::string name = FieldText(companies[i].CompanyName);
            // The box sorts, so the entry can land anywhere; the returned index is valid just
            // until the next insertion, and the item data must be set before that.
            const LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
            SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(i));
        }
        return ListItems(IDC_COMPANYLIST);
    }
};

TEST_F(Lists, CompaniesAreSortedByNameWithTheirPositions) {
    WriteCompanies({Company("zeta", 1), Company("Alpha", 2), Company("beta", 3), Company("Alpha", 4)});
    ListCompanies(App.MainWindow);
    const Items items = ListItems(IDC_COMPANYLIST);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].first, "Alpha");
    EXPECT_EQ(items[1].first, "Alpha");
    // The order of the two equal names is left open: their positions are 1 and 3 either way round,
    // which sum to 4.
    EXPECT_EQ(items[0].second + items[1].second, 1 + 3); // two companies, two positions
    EXPECT_EQ(items[2], (std::pair<std::string, long>{"beta", 2}));
    EXPECT_EQ(items[3], (std::pair<std::string, long>{"zeta", 0}));
}

TEST_F(Lists, AFileOfManyBlocksListsAsOneCompanyAfterAnotherWould) {
    const std::vector<CompanyRecord> companies = ManyCompanies();
    WriteCompanies(companies);
    const Items expected = AddedOneAfterAnother(companies);
    // The expected entries were built in this very box, so they must go before the listing is
    // judged.
    SendDlgItemMessage(App.MainWindow, IDC_COMPANYLIST, LB_RESETCONTENT, 0, 0);
    ListCompanies(App.MainWindow);
    // The comparison includes the order of equal names, through the positions in their item data.
    EXPECT_EQ(ListItems(IDC_COMPANYLIST), expected);

    // The start's listing, beside the window, lists the same.
    SendDlgItemMessage(App.MainWindow, IDC_COMPANYLIST, LB_RESETCONTENT, 0, 0);
    StartListingCompanies(App.MainWindow);
    EXPECT_EQ(ListItems(IDC_COMPANYLIST), expected);
    EXPECT_TRUE(MessageTexts().empty());
}

// Whichever reader meets the failure, the list holds the companies of the
// blocks before it, then the user is told.
TEST_F(Lists, AReadThatFailsPartWayListsTheBlocksBeforeItAndSaysSo) {
    const std::vector<CompanyRecord> companies = ManyCompanies();
    WriteCompanies(companies);
    for (const bool beside : {false, true}) {
        // Set again on both passes, because the faults are cleared after the list has been read.
        FailFileCallOf("_lread", 20, EIO);
        if (beside)
            StartListingCompanies(App.MainWindow);
        else
            ListCompanies(App.MainWindow);
        const Items items = ListItems(IDC_COMPANYLIST);
        ClearFileFaults();
        std::vector<bool> listed(companies.size(), false);
        for (const auto& item : items)
            listed[static_cast<std::size_t>(item.second)] = true;
        // The first position missing from the list. With positions 0, 1 and 3 listed this is 2
        // while the list has 3 items, so a gap fails the comparison below, as a duplicate would.
        const auto kept = static_cast<std::size_t>(std::find(listed.begin(), listed.end(), false) - listed.begin());
        EXPECT_EQ(items.size(), kept) << "the first companies of the file, none after a gap";
        // If nothing were missing, kept would equal the number of companies, and the failure would
        // not have been felt.
        EXPECT_LT(kept, companies.size());
        ASSERT_FALSE(MessageTexts().empty());
        // Searching backwards from index 0 can match just at the start, so this tests the prefix
        // and leaves the rest of the message open.
        EXPECT_EQ(MessageTexts().back().rfind("Error, could not read\nthe Company file: ", 0), 0u)
            << MessageTexts().back();
    }
}

TEST_F(Lists, TheSelectionIndexIsKeptAcrossARefill) {
    WriteCompanies({Company("a", 1), Company("b", 2), Company("c", 3)});
    ListCompanies(App.MainWindow);
    SendDlgItemMessage(App.MainWindow, IDC_COMPANYLIST, LB_SETCURSEL, 1, 0);
    // The new "0" sorts ahead of "a", so index 1 moves from "b" to "a".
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
    for (const auto& c : cases) {
        WriteOrders({Order("a", 7), Order("b", 7), Order("c", 7), Order("d", 7)});
        ASSERT_EQ(ListOrders(7, App.MainWindow), 4);
        // An index of -1 clears the selection.
        SendDlgItemMessage(App.MainWindow, IDC_ORDERLIST, LB_SETCURSEL, static_cast<WPARAM>(c.selected), 0);
        // Company 7 again has four orders, now sorted as 0, a, b, c, so index 1 is "a" and index 3
        // is still valid and is "c". The order of company 8 is not listed.
        WriteOrders({Order("a", 7), Order("other", 8), Order("0", 7), Order("b", 7), Order("c", 7)});
        ASSERT_EQ(ListOrders(7, App.MainWindow), 4);
        const LRESULT now = SendDlgItemMessage(App.MainWindow, IDC_ORDERLIST, LB_GETCURSEL, 0, 0);
        EXPECT_EQ(now, c.expected < 0 ? LB_ERR : c.expected) << c.selected;
        // Without a selection, now is LB_ERR, which must not be used as an index.
        if (c.entry) {
            EXPECT_EQ(ListItems(IDC_ORDERLIST)[static_cast<size_t>(now)].first, c.entry) << "the index, not the item";
        }
    }
}

TEST_F(Lists, OrdersOfOneCompanyWithTheirPositionsInTheWholeFile) {
    WriteOrders({Order("other one", 3), Order("Widgets", 7, "Shipped"), Order("other two", 4),
                 Order("Gadgets", 7, "arrived"), Order("other three", 3)});
    EXPECT_EQ(ListOrders(7, App.MainWindow), 2);
    // The positions count the other companies' orders too. The order with status "arrived" is
    // shown in brackets and the "Shipped" one is not, and the bracket sorts ahead of the letter W.
    EXPECT_EQ(ListItems(IDC_ORDERLIST), (Items{{"[Gadgets]", 3}, {"Widgets", 1}}));
    EXPECT_EQ(SendDlgItemMessage(App.MainWindow, IDC_ORDERLIST, LB_GETCURSEL, 0, 0), LB_ERR);

    // A company without orders also clears what the previous listing left in the box.
    EXPECT_EQ(ListOrders(5, App.MainWindow), 0);
    EXPECT_TRUE(ListItems(IDC_ORDERLIST).empty());
}

TEST_F(Lists, AnOrderAloneAmongOtherCompaniesOrdersIsFound) {
    WriteOrders({Order("x", 1), Order("y", 1), Order("mine", 2), Order("z", 1)});
    EXPECT_EQ(ListOrders(2, App.MainWindow), 1);
    EXPECT_EQ(ListItems(IDC_ORDERLIST), (Items{{"mine", 2}}));
}

} // namespace
