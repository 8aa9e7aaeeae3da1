// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers behind the spending chart, from orders in memory.
#include "reports/report_text.h"
#include "reports/spending_chart.h"
#include "tests/reports/report_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Checks the amounts behind the spending chart: a bar for each month of the range and one for each
// of the ten largest companies, with the rest gathered under Other. SpendingChartOf goes from
// orders to chart in one call, while SpendingTally takes orders one at a time, can be added to
// another tally and gives its chart at the end. The tests compare both with fixed figures and with
// the total of the order report, which must agree to the cent.
TEST(SpendingChart, MonthsAndTheTenLargestCompaniesThenOther) {
    const SpendingChart chart = SpendingChartOf(WinterOrders(), TreeCompanies(), "11/01/99", "02/29/00");
    EXPECT_EQ(SpendingText(chart), "11/1999\t525.00\n"
                                   "12/1999\t0.00\n"
                                   "01/2000\t205.00\n"
                                   "02/2000\t350.00\n"
                                   "\n"
                                   "Birch\t300.00\n"
                                   "Cedar\t250.00\n"
                                   "Alder\t150.00\n"
                                   "Fir\t80.00\n"
                                   "Ginkgo\t70.00\n"
                                   "Hazel\t60.00\n"
                                   "Ivy\t55.00\n"
                                   "Juniper\t45.00\n"
                                   "Larch\t40.00\n" // equal totals by name
                                   "Maple\t40.00\n"
                                   "Other\t-10.00\n"); // Elm's 0, Dogwood's refund and the order of no company
    EXPECT_EQ(chart.total.Text(), "1080.00");
    EXPECT_EQ(chart.orders, 14);
    EXPECT_EQ(chart.months[0].year, 1999);
    EXPECT_EQ(chart.months[2].year, 2000);
    EXPECT_EQ(chart.months[2].month, 1);
    // The part not arrived: Alder's January order, Hazel's and Elm's in
    // February, the order of no company in November.
    EXPECT_EQ(chart.outstanding.Text(), "120.00");
    EXPECT_EQ(chart.months[0].outstanding.Text(), "10.00");
    EXPECT_EQ(chart.months[1].orders, 0);
    EXPECT_EQ(chart.months[2].outstanding.Text(), "50.00");
    EXPECT_EQ(chart.months[3].outstanding.Text(), "60.00");
    EXPECT_EQ(chart.companies[2].outstanding.Text(), "50.00");
    EXPECT_EQ(chart.companies.back().orders, 3);
}

TEST(SpendingChart, TheMonthsRunFromTheRangesEndsOrTheOrdersWhereAnEndNamesNoMonth) {
    // The second order has no date and the third names month 13, so neither belongs to a month;
    // they go into the "undated" bar, 2.00 + 4.00 = 6.00 when the range takes in both.
    const std::vector<OrderRecord> orders = {
        MakeOrder({"03/10/95", "1", "", 1, "Arrived", "", 1.0f}),
        MakeOrder({"", "2", "", 1, "Arrived", "", 2.0f}),
        MakeOrder({"13/01/95", "3", "", 1, "Arrived", "", 4.0f}),
        MakeOrder({"05/20/95", "4", "", 1, "Arrived", "", 8.0f}),
        MakeOrder({"01/150/95", "5", "", 1, "Arrived", "", 16.0f}), // in January, its key past February's first
    };
    struct Case {
        const char* from;
        const char* to;
        std::vector<std::string> months; // label and amount
    };
    // An end that names a month fixes that end of the bars, and months without orders in between
    // show 0.00. With 00/00/00 or 99/99/99 the first or last month with an order is used. An order
    // in range can still pull the start back: 01/150/95 falls after 02/01/95 by its key, so the
    // third case begins in January. The 13/01/95 order lies past 04/30/95 and leaves 2.00 undated
    // there. A range that ends before it begins has no bars.
    const Case cases[] = {
        {"00/00/00",
         "99/99/99",
         {"undated 6.00", "01/1995 16.00", "02/1995 0.00", "03/1995 1.00", "04/1995 0.00", "05/1995 8.00"}},
        {"00/00/00", "04/30/95", {"undated 2.00", "01/1995 16.00", "02/1995 0.00", "03/1995 1.00", "04/1995 0.00"}},
        {"02/01/95", "03/05/95", {"01/1995 16.00", "02/1995 0.00", "03/1995 0.00"}},
        {"06/01/95", "7/31/1995", {"06/1995 0.00", "07/1995 0.00"}},
        {"12/01/99", "01/31/00", {"12/1999 0.00", "01/2000 0.00"}},
        {"05/01/95", "03/01/95", {}},
        {"00/00/00", "01/31/80", {"undated 2.00"}},
    };
    CompanyNames names;
    names.Add(MakeCompany(1, "Acme"));
    for (const Case& c : cases) {
        const SpendingChart chart = SpendingChartOf(orders, names, c.from, c.to);
        std::vector<std::string> months;
        for (const SpendingBar& bar : chart.months)
            months.push_back(bar.label + " " + bar.amount.Text());
        EXPECT_EQ(months, c.months) << c.from << " to " << c.to;
    }
}

// The "Total:" line's amount of the order report.
std::string ReportTotal(const std::vector<OrderRecord>& orders, const CompanyNames& names, const char* from,
                        const char* to) {
    // In "Total: $ 95.25" the number starts 9 characters in, after the dollar and the blank that
    // is the sign's place. The 11 taken off are those 9 and the closing CR LF, which leaves
    // "95.25". This fits totals of zero or more.
    const std::string text = BuildOrderReportText(orders, names, from, to, "01/01/26");
    const std::size_t at = text.rfind("Total: $");
    return text.substr(at + 9, text.size() - at - 11);
}

TEST(SpendingChart, MonthsAndCompaniesEachAddUpToTheOrderReportsTotalInAnyOrderOfAdding) {
    std::mt19937 random(24);
    std::uniform_int_distribution<int> cents(-20000, 200000);
    std::uniform_int_distribution<int> day(1, 28);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> year(0, 99);
    std::uniform_int_distribution<int> company(1, 40);
    std::vector<OrderRecord> orders;
    for (int i = 0; i < 30000; ++i) {
        // The parts are written without leading zeros, so dates such as 3/7/5 occur too.
        const std::string date =
            std::to_string(month(random)) + "/" + std::to_string(day(random)) + "/" + std::to_string(year(random));
        // The cost times 0.0725 gives amounts that are not whole cents, so sums kept in single
        // precision would differ with the order of adding.
        const float cost = static_cast<float>(cents(random)) / 100.0f;
        orders.push_back(MakeOrder({date, "", "", static_cast<std::int16_t>(company(random)),
                                    i % 3 == 0 ? "Shipped" : "Arrived", "", cost, 4.95f, cost * 0.0725f}));
    }
    CompanyNames names;
    for (std::int16_t id = 1; id <= 35; ++id) // 36 to 40: orders of no company
        names.Add(MakeCompany(id, "Company " + std::to_string(id)));

    // The ranges are all orders, one across the turn of the century, and a single day on which few
    // orders, if any, fall.
    for (const auto& [from, to] : {std::pair{"00/00/00", "99/99/99"}, {"07/01/98", "06/30/03"}, {"1/1/10", "1/1/10"}}) {
        SpendingTally whole(MakeReportRange(from, to));
        SpendingTally odd(MakeReportRange(from, to));
        SpendingTally even(MakeReportRange(from, to));
        // Orders are added last to first, against the order in which the report reads them. The
        // index is unsigned, so it is tested before it is lowered and the loop ends after order 0.
        for (std::size_t i = orders.size(); i-- > 0;) {
            whole.Add(orders[i]);
            (i % 2 != 0 ? odd : even).Add(orders[i]);
        }
        // Two tallies of half the orders, joined, must give the same chart as one tally of them
        // all, names and Other included.
        odd.Add(even);
        const SpendingChart chart = whole.Chart(names);
        EXPECT_EQ(SpendingText(odd.Chart(names)), SpendingText(chart));
        // The bars are added up again from their own amounts: an order missing from a month or a
        // company, or counted twice, would show as a difference from the report's total.
        MoneySum months;
        for (const SpendingBar& bar : chart.months)
            months.Add(bar.amount);
        MoneySum companies;
        for (const SpendingBar& bar : chart.companies)
            companies.Add(bar.amount);
        const std::string total = ReportTotal(orders, names, from, to);
        EXPECT_EQ(months.Text(), total) << from;
        EXPECT_EQ(companies.Text(), total) << from;
        EXPECT_EQ(chart.total.Text(), total) << from;
        // Ten companies and Other make 11 bars at most, though 35 companies have names here.
        EXPECT_LE(chart.companies.size(), 11u);
    }
}

} // namespace
