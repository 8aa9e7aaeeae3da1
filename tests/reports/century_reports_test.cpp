// SPDX-License-Identifier: GPL-3.0-or-later
// Both reports over orders of the 1990s and of the 2000s: the ranges that
// cross the turn of the century, four-digit years, the empty date, and the
// presets at their edges.
#include "reports/date_presets.h"
#include "reports/report_text.h"
#include "tests/reports/report_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the order report and the payment report over ten fixed orders and compares the whole text,
// character by character. The amounts are powers of two, so a total tells which orders were
// counted: 62.00 can only be 2 + 4 + 8 + 16 + 32, that is N2 to N6. OrderText and PaymentText
// produce the real reports, while OrderReport and PaymentReport put together the expected ones
// from the lines N1 to N10. The preset cases at the end send the range texts of the date presets
// through the same comparison.
std::vector<OrderRecord> CenturyOrders() {
    return {
        MakeOrder({"11/30/99", "N1", "Before the range", 1, "Arrived", "Visa", 1.0f}),
        MakeOrder({"12/01/99", "N2", "First day", 1, "Arrived", "Visa", 2.0f}),
        MakeOrder({"12/31/99", "N3", "New Year's Eve", 2, "Shipped", "Check", 4.0f}),
        MakeOrder({"01/01/00", "N4", "New Year's Day", 2, "Arrived", "visa", 8.0f}),
        MakeOrder({"1/15/2000", "N5", "Four-digit year", 1, "On order", "Check", 16.0f}),
        MakeOrder({"01/31/00", "N6", "Last day", 1, "arrived", "Visa", 32.0f}),
        MakeOrder({"02/01/00", "N7", "After the range", 2, "Arrived", "Amex", 64.0f}),
        MakeOrder({"", "N8", "No date", 1, "Arrived", "Cash", 128.0f}),
        MakeOrder({"06/15/98", "N9", "In the nineties", 2, "Arrived", "Visa", 256.0f}),
        MakeOrder({"03/15/26", "N10", "This year", 1, "Shipped", "Visa", 512.0f}),
    };
}

// The order lines of CenturyOrders() without their method of payment, which
// only the order report shows (after one blank).
struct Line {
    // Everything up to the amount, starting with the mark column: "*" for an outstanding order,
    // otherwise a blank.
    const char* columns;
    const char* payBy;
};
// The company column is 15 wide. Acme Supply has its blanks in front, but Bits and Bytes has one
// blank behind it, which must stay for the text to match.
const Line N1 = {" 11/30/99 N1                   Before the range     Acme Supply  Arrived $     1.00", "Visa"};
const Line N2 = {" 12/01/99 N2                          First day     Acme Supply  Arrived $     2.00", "Visa"};
const Line N3 = {"*12/31/99 N3                     New Year's Eve Bits and Bytes   Shipped $     4.00", "Check"};
// Paid by "visa" in small letters: the order report prints it as typed, while the payment report
// counts it under "Visa".
const Line N4 = {" 01/01/00 N4                     New Year's Day Bits and Bytes   Arrived $     8.00", "visa"};
// The date has nine characters in a column of eight. It is printed whole, so the rest of this line
// stands one place further right.
const Line N5 = {"*1/15/2000 N5                    Four-digit year     Acme Supply On order $    16.00", "Check"};
// The status "arrived" in small letters still counts as arrived, so there is no "*".
const Line N6 = {" 01/31/00 N6                           Last day     Acme Supply  arrived $    32.00", "Visa"};
const Line N7 = {" 02/01/00 N7                    After the range Bits and Bytes   Arrived $    64.00", "Amex"};
// An empty date prints as eight blanks, so the order number keeps its column.
const Line N8 = {"          N8                            No date     Acme Supply  Arrived $   128.00", "Cash"};
const Line N9 = {" 06/15/98 N9                    In the nineties Bits and Bytes   Arrived $   256.00", "Visa"};
const Line N10 = {"*03/15/26 N10                         This year     Acme Supply  Shipped $   512.00", "Visa"};

// Handed to the reports as the date to print, so the expected text does not depend on the day the
// tests run.
const char Today[] = "03/15/26";

// The reports find a company's name by the number in the order, so the names are collected first;
// the orders use companies 1 and 2.
std::string OrderText(const char* from, const char* to) {
    CompanyNames names;
    for (const CompanyRecord& company : MarchCompanies())
        names.Add(company);
    return BuildOrderReportText(CenturyOrders(), names, from, to, Today);
}

std::string PaymentText(const char* from, const char* to) {
    CompanyNames names;
    for (const CompanyRecord& company : MarchCompanies())
        names.Add(company);
    return BuildPaymentReportText(CenturyOrders(), names, from, to, Today);
}

// The order report's frame around the lines given.
std::string OrderReport(const std::string& range, const std::vector<Line>& lines, const char* total) {
    // The 33 blanks are a fixed count, not padding to a column: with four-digit years in the range
    // the report date moves right.
    std::string text =
        "Order Report for " + range + std::string(33, ' ') + "Report Date: 03/15/26\r\n" +
        "Outstanding orders marked with \"*\"\r\n" + std::string(93, '-') + "\r\n\r\n" +
        " Ord.Date  Order#       Order Description          Company       Status    Amount    Pay By\r\n"
        " -------- -------- ---------------------------- --------------- -------- ---------- --------\r\n";
    for (const Line& line : lines)
        text += std::string(line.columns) + " " + line.payBy + "\r\n";
    // The total follows "$ " without padding, unlike the subtotals of the payment report.
    return text + std::string(93, '=') + "\r\nTotal: $ " + total + "\r\n";
}

struct Group {
    const char* method;
    // May be empty: the group is still printed, with its headings and a subtotal of 0.00.
    std::vector<Line> lines;
    const char* subtotal; // as printed, right-aligned in 8
};

std::string PaymentReport(const std::string& range, const std::vector<Group>& groups, const char* total) {
    // The rules here are 84 wide against 93 in the order report; the nine places are the Pay By
    // column of eight and the blank before it.
    std::string text = "Payment Report for " + range + std::string(24, ' ') + "Report Date: 03/15/26\r\n" +
                       "Outstanding orders marked with \"*\"\r\n" + std::string(84, '-') + "\r\n";
    for (const Group& group : groups) {
        text += std::string("\r\n Orders paid by: ") + group.method + "\r\n" +
                " Ord.Date  Order#       Order Description          Company       Status    Amount\r\n"
                " -------- -------- ---------------------------- --------------- -------- ----------\r\n";
        // payBy is left out because the group's heading already names the method.
        for (const Line& line : group.lines)
            text += std::string(line.columns) + "\r\n";
        text +=
            std::string(84, '-') + "\r\n Subtotal of orders paid by: " + group.method + ": $" + group.subtotal + "\r\n";
    }
    return text + "\r\n" + std::string(84, '=') + "\r\nTotal: $ " + total + "\r\n";
}

TEST(CenturyReports, DecemberToJanuaryListsBothYears) {
    // N1 on 11/30/99 and N7 on 02/01/00 lie one day outside either end, so a range that is off by
    // a day changes the total.
    EXPECT_EQ(OrderText("12/01/99", "01/31/00"), OrderReport("12/01/99 to 01/31/00", {N2, N3, N4, N5, N6}, "62.00"));
    // Visa is 2 + 8 + 32 = 42 and Check is 4 + 16 = 20. Amex and Cash have no order in the range
    // but are still listed, and the groups stand in the order in which the methods first appear in
    // CenturyOrders().
    EXPECT_EQ(PaymentText("12/01/99", "01/31/00"), PaymentReport("12/01/99 to 01/31/00",
                                                                 {{"Visa", {N2, N4, N6}, "   42.00"},
                                                                  {"Check", {N3, N5}, "   20.00"},
                                                                  {"Amex", {}, "    0.00"},
                                                                  {"Cash", {}, "    0.00"}},
                                                                 "62.00"));
}

TEST(CenturyReports, FiveYearsAcrossTheTurn) {
    // Only N8, without a date, and N10, from 2026, are left out: 1023 - 128 - 512 = 383. N9 is the
    // oldest order but comes last, since lines keep the order of the records and are not sorted by
    // date.
    EXPECT_EQ(OrderText("01/01/98", "12/31/02"),
              OrderReport("01/01/98 to 12/31/02", {N1, N2, N3, N4, N5, N6, N7, N9}, "383.00"));
    EXPECT_EQ(PaymentText("01/01/98", "12/31/02"), PaymentReport("01/01/98 to 12/31/02",
                                                                 {{"Visa", {N1, N2, N4, N6, N9}, "  299.00"},
                                                                  {"Check", {N3, N5}, "   20.00"},
                                                                  {"Amex", {N7}, "   64.00"},
                                                                  {"Cash", {}, "    0.00"}},
                                                                 "383.00"));
}

TEST(CenturyReports, FromTheStartOfAllDatesToADayIn2026) {
    // Starting at 00/00/00 takes in N8 with its empty date, which a range from 01/01/98 leaves
    // out. The end is the day before N10, so the total is 1023 - 512 = 511.
    EXPECT_EQ(OrderText("00/00/00", "03/14/26"),
              OrderReport("00/00/00 to 03/14/26", {N1, N2, N3, N4, N5, N6, N7, N8, N9}, "511.00"));
    EXPECT_EQ(PaymentText("00/00/00", "03/14/26"), PaymentReport("00/00/00 to 03/14/26",
                                                                 {{"Visa", {N1, N2, N4, N6, N9}, "  299.00"},
                                                                  {"Check", {N3, N5}, "   20.00"},
                                                                  {"Amex", {N7}, "   64.00"},
                                                                  {"Cash", {N8}, "  128.00"}},
                                                                 "511.00"));
}

TEST(CenturyReports, AllOrdersListsEveryOrderWithTheEmptyDate) {
    // The ten amounts add up to 1023, so a missing or doubled order would show in the total.
    EXPECT_EQ(OrderText("00/00/00", "99/99/99"),
              OrderReport("00/00/00 to 99/99/99", {N1, N2, N3, N4, N5, N6, N7, N8, N9, N10}, "1023.00"));
    EXPECT_EQ(PaymentText("00/00/00", "99/99/99"), PaymentReport("00/00/00 to 99/99/99",
                                                                 {{"Visa", {N1, N2, N4, N6, N9, N10}, "  811.00"},
                                                                  {"Check", {N3, N5}, "   20.00"},
                                                                  {"Amex", {N7}, "   64.00"},
                                                                  {"Cash", {N8}, "  128.00"}},
                                                                 "1023.00"));
}

// The title shows the numbers as they were read; the range is the same days.
TEST(CenturyReports, FourDigitYearsGiveTheSameRange) {
    // Month and day are filled to two digits in the title, 12/1/1999 becoming 12/01/1999, but the
    // year keeps the digits it was given.
    EXPECT_EQ(OrderText("12/1/1999", "1/31/2000"),
              OrderReport("12/01/1999 to 01/31/2000", {N2, N3, N4, N5, N6}, "62.00"));
    // The two ends may be written differently; each is read on its own.
    EXPECT_EQ(OrderText("12/01/99", "1/31/2000"), OrderReport("12/01/99 to 01/31/2000", {N2, N3, N4, N5, N6}, "62.00"));
}

TEST(CenturyReports, ARangeWithinTheNinetiesListsWhatItDid) {
    // Both ends lie in the same century: 1 + 2 + 4 + 256 = 263, with N4 on the day after the end
    // left out.
    EXPECT_EQ(OrderText("01/01/98", "12/31/99"), OrderReport("01/01/98 to 12/31/99", {N1, N2, N3, N9}, "263.00"));
}

TEST(CenturyReports, AFromDateAfterTheToDateListsNothing) {
    // The ends are not swapped. The report still has its full frame, with no lines and a total of
    // 0.00.
    EXPECT_EQ(OrderText("01/31/00", "12/01/99"), OrderReport("01/31/00 to 12/01/99", {}, "0.00"));
}

struct PresetCase {
    const char* name;
    LocalDate today;
    // A plain function pointer, so only functions taking the date, or lambdas without captures,
    // fit; AllOrdersRange takes no argument and is wrapped for that reason.
    DateRangeText (*preset)(const LocalDate&);
    const char* range; // as the title shows it
    std::vector<Line> lines;
    const char* total;
};

class CenturyPresetTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(CenturyPresetTest, ListsTheOrdersOfThePresetRange) {
    const PresetCase& c = GetParam();
    const DateRangeText range = c.preset(c.today);
    // The preset's text goes through the same reading as a typed date, so one comparison checks
    // the preset, the title and the choice of orders.
    EXPECT_EQ(OrderText(range.from.c_str(), range.to.c_str()), OrderReport(c.range, c.lines, c.total)) << c.name;
}

// The dates sit where a preset could slip. Last month seen from January 2000 must step back to
// December 1999. Year to date on 01/10/00 takes N4 but not N5 of 01/15. November's range ends on
// 11/31/99, which is no real day but works, because dates are compared as numbers: it lies above
// 11/30 and below 12/01.
INSTANTIATE_TEST_SUITE_P(
    Cases, CenturyPresetTest,
    ::testing::Values(
        PresetCase{
            "last month in January 2000", {2000, 1, 10}, LastMonthRange, "12/01/99 to 12/31/99", {N2, N3}, "6.00"},
        PresetCase{"year to date on 01/10/00", {2000, 1, 10}, YearToDateRange, "01/01/00 to 01/10/00", {N4}, "8.00"},
        PresetCase{
            "this month in January 2000", {2000, 1, 10}, ThisMonthRange, "01/01/00 to 01/31/00", {N4, N5, N6}, "56.00"},
        PresetCase{"last month in December 1999", {1999, 12, 31}, LastMonthRange, "11/01/99 to 11/31/99", {N1}, "1.00"},
        PresetCase{"year to date on 03/15/26", {2026, 3, 15}, YearToDateRange, "01/01/26 to 03/15/26", {N10}, "512.00"},
        PresetCase{"all orders",
                   {2026, 3, 15},
                   [](const LocalDate&) { return AllOrdersRange(); },
                   "00/00/00 to 99/99/99",
                   {N1, N2, N3, N4, N5, N6, N7, N8, N9, N10},
                   "1023.00"}));

} // namespace
