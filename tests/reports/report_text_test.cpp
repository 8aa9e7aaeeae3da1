// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_text.h"

#include "tests/reports/report_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Pins the text of the order and payment reports down to the byte: single lines through
// AppendOrderLine, whole reports through BuildOrderReportText and BuildPaymentReportText, and the
// digits of an amount through FormatAmount. The report tests run the fixture's March orders, or
// small lists of their own, through two helpers that supply the company names and the report date.
// Expected texts are put together from the rules and column headings below. FormatAmount is held
// against printf instead of fixed text. The tests share constants alone, and none leaves anything
// behind for another.
const std::string Dashes84(84, '-');
const std::string Dashes93(93, '-');
const std::string Equals84(84, '=');
const std::string Equals93(93, '=');
// The dashes give the column widths: one place for the marker, then 8, 8, 28, 15, 8, 10 and 8
// characters with a blank between. The payment heading ends after the amount, since its orders
// stand under their method. The 9 characters saved, Pay By and its blank, are the difference
// between the rules of 93 and 84.
const char OrderHeader[] =
    " Ord.Date  Order#       Order Description          Company       Status    Amount    Pay By\r\n"
    " -------- -------- ---------------------------- --------------- -------- ---------- --------\r\n";
const char PaymentHeader[] = " Ord.Date  Order#       Order Description          Company       Status    Amount\r\n"
                             " -------- -------- ---------------------------- --------------- -------- ----------\r\n";

// The report functions look names up in a CompanyNames rather than in records, so the fixture's
// records are added to one in their order.
CompanyNames NamesOf(const std::vector<CompanyRecord>& companies) {
    CompanyNames names;
    for (const CompanyRecord& company : companies)
        names.Add(company);
    return names;
}

// The report date is fixed, so the heading does not change with the day the test is run.
std::string OrderReport(const std::vector<OrderRecord>& orders, const char* from, const char* to) {
    return BuildOrderReportText(orders, NamesOf(MarchCompanies()), from, to, "03/31/95");
}

std::string PaymentReport(const std::vector<OrderRecord>& orders, const char* from, const char* to) {
    return BuildPaymentReportText(orders, NamesOf(MarchCompanies()), from, to, "03/31/95");
}

// The columns up to the amount take 83 characters; a blank and the four letters of Visa make 88.
// The line's own CR LF accounts for the other two.
TEST(OrderLine, TheWorkedExampleIs88Characters) {
    const OrderRecord order = MarchOrders()[0];
    std::string line;
    AppendOrderLine(line, order, "Acme Supply", true);
    EXPECT_EQ(line, "*03/15/95 A1234567               Memory upgrade     Acme Supply  Shipped $   111.50 Visa\r\n");
    EXPECT_EQ(line.size(), 88u + 2u);
}

// The description is cut after 28 characters, at "characte", and shorter text is set to the right
// of its column, except the order number, which is set to the left. The flag decides whether the
// Pay By column is written.
TEST(OrderLine, CutsAndPadsEveryColumn) {
    std::string line;
    AppendOrderLine(line, MarchOrders()[3], "", false);
    EXPECT_EQ(line, "* 3/31/95 X-1      A description fifty characte                 On order $    21.50\r\n");
    // AppendOrderLine adds to what the string holds, so the first line has to go before the second
    // is compared.
    line.clear();
    AppendOrderLine(line, MarchOrders()[1], "Bits and Bytes Incorporated", true);
    // The company is cut to 15 characters, "Bits and Bytes" and the blank after it. That blank,
    // the one between columns and the one that fills "Arrived" to 8 make the three before the
    // status.
    EXPECT_EQ(line, " 03/20/95 77                    Printer ribbons Bits and Bytes   Arrived $    12.25 Check\r\n");
}

// Only "Arrived", in any case of its letters, is not outstanding. A 20-character
// order number shows its first 8.
TEST(OrderLine, TheMarkerFollowsTheStatusWithoutRegardToCase) {
    struct Case {
        const char* status;
        const char* line;
    };
    // The status is compared whole: a trailing blank or a missing letter makes it another status,
    // and an empty one is outstanding too. Widening the comparison to trimmed text or a prefix
    // would break the last three cases.
    const Case cases[] = {
        {"arrived", " 03/15/95 ABCDEFGH                        Cable                  arrived $     2.00\r\n"},
        {"ARRIVED", " 03/15/95 ABCDEFGH                        Cable                  ARRIVED $     2.00\r\n"},
        {"Arrived ", "*03/15/95 ABCDEFGH                        Cable                 Arrived  $     2.00\r\n"},
        {"Arrive", "*03/15/95 ABCDEFGH                        Cable                   Arrive $     2.00\r\n"},
        {"", "*03/15/95 ABCDEFGH                        Cable                          $     2.00\r\n"},
    };
    for (const Case& c : cases) {
        const OrderRecord order = MakeOrder({"03/15/95", "ABCDEFGHIJKLMNOPQRST", "Cable", 1, c.status, "Visa", 2.0f});
        std::string line;
        AppendOrderLine(line, order, "", false);
        EXPECT_EQ(line, c.line) << '"' << c.status << '"';
    }
}

TEST(OrderLine, ALongerDateTakesMoreRoomAndFieldsWithoutTerminatorStopAtTheirEnd) {
    // A date of 10 characters is not cut to its 8 columns; it pushes the rest of the line two
    // places to the right.
    OrderRecord order = MakeOrder({"03/15/1995", "", "", 1, "", "CHECK", 0.0f});
    // Filling both fields to their last byte leaves no zero to stop at, so the text must end at
    // the size of the field and not run on into the bytes behind it. Pay By is the last column and
    // is not cut to the 8 dashes of its heading: eleven P's are shown.
    std::memset(order.Status, 'S', sizeof order.Status);
    std::memset(order.PayBy, 'P', sizeof order.PayBy);
    std::string line;
    AppendOrderLine(line, order, "", true);
    EXPECT_EQ(line, "*03/15/1995          " + std::string(28, ' ') + " " + std::string(15, ' ') +
                        " SSSSSSSS $     0.00 PPPPPPPPPPP\r\n");
}

TEST(OrderLine, AmountsAreAddedAsSinglePrecision) {
    // 2^24 + 1 is not a single-precision number: the sum stays at 2^24.
    const OrderRecord order = MakeOrder({"03/15/95", "", "", 1, "Arrived", "", 16777216.0f, 1.0f});
    EXPECT_EQ(OrderAmount(order), 16777216.0f);
    std::string line;
    AppendOrderLine(line, order, "", false);
    // The amount's 11 characters outgrow the 9 places after the dollar sign. It is written in full
    // with no padding, as cutting it would show a wrong amount.
    EXPECT_NE(line.find("$16777216.00\r\n"), std::string::npos) << line;
}

// The total is that of the listed lines: 111.50 + 12.25 + 21.50 - 50.00 = 95.25. Orders keep the
// order of the file, not of their dates: 03/02/95 comes last.
TEST(OrderReport, TheWholeTextOfAMonth) {
    const std::string expected =
        "Order Report for 03/01/95 to 03/31/95                                 Report Date: 03/31/95\r\n"
        "Outstanding orders marked with \"*\"\r\n" +
        Dashes93 + "\r\n\r\n" + OrderHeader +
        "*03/15/95 A1234567               Memory upgrade     Acme Supply  Shipped $   111.50 Visa\r\n"
        " 03/20/95 77                    Printer ribbons Bits and Bytes   Arrived $    12.25 Check\r\n"
        "* 3/31/95 X-1      A description fifty characte                 On order $    21.50 visa\r\n"
        " 03/02/95 N                              Refund     Acme Supply  ARRIVED $   -50.00 Check\r\n" +
        Equals93 + "\r\nTotal: $ 95.25\r\n";
    EXPECT_EQ(OrderReport(MarchOrders(), "03/01/95", "03/31/95"), expected);
}

TEST(OrderReport, ARangeThatMatchesNothingKeepsItsFrame) {
    // The range is given as 1/5/95 to 1/31/95 and the heading shows both dates filled out to two
    // digits. With no orders and no companies at all the text is the same, total line included.
    const std::string expected =
        "Order Report for 01/05/95 to 01/31/95                                 Report Date: 03/31/95\r\n"
        "Outstanding orders marked with \"*\"\r\n" +
        Dashes93 + "\r\n\r\n" + OrderHeader + Equals93 + "\r\nTotal: $ 0.00\r\n";
    EXPECT_EQ(OrderReport(MarchOrders(), "1/5/95", "1/31/95"), expected);
    EXPECT_EQ(BuildOrderReportText({}, CompanyNames(), "1/5/95", "1/31/95", "03/31/95"), expected);
}

// The range 00/00/00 to 99/99/99 takes in an order whose date is empty. Its line begins with ten
// blanks: the marker's place, the 8 of the date and the one before the order number.
TEST(OrderReport, AllOrdersIncludesAnEmptyOrderDate) {
    const std::vector<OrderRecord> orders = {MakeOrder({"", "E", "Empty date", 2, "Arrived", "Cash", 1.0f})};
    const std::string text = OrderReport(orders, "00/00/00", "99/99/99");
    EXPECT_NE(text.find("          E                          Empty date Bits and Bytes   Arrived $     1.00 Cash\r\n"),
              std::string::npos)
        << text;
}

TEST(OrderReport, ANegativeTotalHasItsSignAfterTheDollar) {
    // The two amounts add up to -12.50. In the line the minus is part of the padded number; in the
    // total it takes the place right after the dollar, which is blank in a total such as "$
    // 95.25".
    const std::vector<OrderRecord> orders = {
        MakeOrder({"03/02/95", "R", "Refund", 1, "Arrived", "Check", -10.0f, -2.5f})};
    const std::string text = OrderReport(orders, "03/01/95", "03/31/95");
    EXPECT_NE(text.find(" $   -12.50 Check\r\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(Equals93 + "\r\nTotal: $-12.50\r\n")) << text;
}

TEST(OrderReport, AnUnknownCompanyShowsAnEmptyColumnNotTheLastCompany) {
    // A range of one day leaves the X-1 order, whose company is not found. Neither name may turn
    // up in its place, so a failed lookup must give empty text and not what an earlier lookup
    // found.
    const std::string text = OrderReport(MarchOrders(), "03/31/95", "03/31/95");
    EXPECT_EQ(text.find("Second Acme"), std::string::npos);
    EXPECT_EQ(text.find("Bits and Bytes"), std::string::npos);
    // The 17 blanks are the empty company column of 15 and the blank on either side of it.
    EXPECT_NE(text.find(" A description fifty characte                 On order"), std::string::npos) << text;
}

TEST(PaymentReport, TheWholeTextOfAMonth) {
    // Groups stand in the order their methods are first met, and "visa" joins Visa: 111.50 + 21.50
    // = 133.00. Check comes to 12.25 - 50.00 = -37.75, and the two subtotals make 95.25. Amex has
    // no line in the range and still gets its heading and a subtotal of 0.00.
    const std::string expected =
        "Payment Report for 03/01/95 to 03/31/95                        Report Date: 03/31/95\r\n"
        "Outstanding orders marked with \"*\"\r\n" +
        Dashes84 + "\r\n" + "\r\n Orders paid by: Visa\r\n" + PaymentHeader +
        "*03/15/95 A1234567               Memory upgrade     Acme Supply  Shipped $   111.50\r\n"
        "* 3/31/95 X-1      A description fifty characte                 On order $    21.50\r\n" +
        Dashes84 + "\r\n Subtotal of orders paid by: Visa: $  133.00\r\n" + "\r\n Orders paid by: Check\r\n" +
        PaymentHeader +
        " 03/20/95 77                    Printer ribbons Bits and Bytes   Arrived $    12.25\r\n"
        " 03/02/95 N                              Refund     Acme Supply  ARRIVED $   -50.00\r\n" +
        Dashes84 + "\r\n Subtotal of orders paid by: Check: $  -37.75\r\n" + "\r\n Orders paid by: Amex\r\n" +
        PaymentHeader + Dashes84 + "\r\n Subtotal of orders paid by: Amex: $    0.00\r\n" + "\r\n" + Equals84 +
        "\r\nTotal: $ 95.25\r\n";
    EXPECT_EQ(PaymentReport(MarchOrders(), "03/01/95", "03/31/95"), expected);
}

// Whatever bytes follow a method's terminator in its field, it is the same method.
TEST(PaymentReport, MethodsMeetWithoutRegardToCaseInTheFormFirstMet) {
    std::vector<OrderRecord> orders = {
        MakeOrder({"03/02/95", "1", "", 1, "", "vISA", 1.0f}), MakeOrder({"03/03/95", "2", "", 1, "", "Visa", 2.0f}),
        MakeOrder({"03/04/95", "3", "", 1, "", "visa", 3.0f}), MakeOrder({"03/05/95", "4", "", 1, "", "", 4.0f}),
        MakeOrder({"03/06/95", "5", "", 1, "", "", 5.0f}),     MakeOrder({"03/07/95", "6", "", 1, "", "", 6.0f}),
    };
    // The copies replace the whole field, bytes behind the terminator included. Each literal is at
    // least as long as the field's 11 bytes, so the copy does not read past it.
    std::memcpy(orders[3].PayBy, "VISA\0junk!", sizeof orders[3].PayBy);
    std::memcpy(orders[4].PayBy, "visa\0\xFF\x01xyzw", sizeof orders[4].PayBy);
    // Here the bytes behind the terminator spell another method. The order must count as Amex, so
    // its 6.00 stays out of the other group.
    std::memcpy(orders[5].PayBy, "Amex\0Visa\0\0", sizeof orders[5].PayBy);
    const std::string text = PaymentReport(orders, "03/01/95", "03/31/95");
    EXPECT_NE(text.find(" Orders paid by: vISA\r\n"), std::string::npos);
    // The group keeps the spelling of its first order, and a second heading for "Visa" would mean
    // the group had been split. Its subtotal is 1 + 2 + 3 + 4 + 5 = 15.00.
    EXPECT_EQ(text.find(" Orders paid by: Visa"), std::string::npos);
    EXPECT_NE(text.find(" Subtotal of orders paid by: vISA: $   15.00\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" Subtotal of orders paid by: Amex: $    6.00\r\n"), std::string::npos) << text;
}

TEST(PaymentReport, AnEmptyOrderFileClosesAGroupWithNoName) {
    // With no orders no method is met, so there is no "Orders paid by" heading, yet the closing
    // subtotal is written with an empty name between its two colons.
    const std::string expected =
        "Payment Report for 03/01/95 to 03/31/95                        Report Date: 03/31/95\r\n"
        "Outstanding orders marked with \"*\"\r\n" +
        Dashes84 + "\r\n" + Dashes84 + "\r\n Subtotal of orders paid by: : $    0.00\r\n\r\n" + Equals84 +
        "\r\nTotal: $ 0.00\r\n";
    EXPECT_EQ(PaymentReport({}, "03/01/95", "03/31/95"), expected);
}

TEST(PaymentReport, TotalsAreTheSumOfTheAmountsListedInAnyOrder) {
    // In single precision, grouped, Visa's 2^24 and 1 and 1 would be added
    // first (the ones lost), then Cash's -2^24: 0; in file order 2. The
    // amounts as listed add up to 2 whichever way.
    const std::vector<OrderRecord> orders = {
        MakeOrder({"03/02/95", "1", "", 1, "", "Visa", 16777216.0f}),
        MakeOrder({"03/02/95", "2", "", 1, "", "Cash", -16777216.0f}),
        MakeOrder({"03/02/95", "3", "", 1, "", "Visa", 1.0f}),
        MakeOrder({"03/02/95", "4", "", 1, "", "Visa", 1.0f}),
    };
    // Visa's subtotal is 16777216 + 1 + 1 = 16777218, a sum that single precision would leave at
    // 16777216. Less Cash's 16777216 this gives the 2.00 that both reports must show.
    const std::string text = PaymentReport(orders, "03/01/95", "03/31/95");
    EXPECT_NE(text.find(" Subtotal of orders paid by: Visa: $16777218.00\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" Subtotal of orders paid by: Cash: $-16777216.00\r\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("Total: $ 2.00\r\n")) << text;
    EXPECT_TRUE(OrderReport(orders, "03/01/95", "03/31/95").ends_with("Total: $ 2.00\r\n"));
}

} // namespace

namespace {

// The largest float has 39 digits before the point, so 80 characters hold it with its sign, two
// decimals and terminator. The cast to double is exact and changes no digit.
std::string Printed(float amount) {
    char text[80];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(amount));
    return text;
}

std::string Formatted(float amount) {
    char digits[64];
    // What FormatAmount returns marks the end of its text, so the string is made without need of a
    // terminator.
    return std::string(digits, FormatAmount(amount, digits));
}

TEST(FormatAmount, MatchesPrintfOnTiesSignsAndExtremes) {
    // 0.125 and 0.375 are exact in binary and lie halfway between two cents, while 2.675f is
    // stored just below its tie. The tiny negative amounts and -0.0 check that the sign is kept
    // when the digits are all zero, as printf does.
    const float cases[] = {0.0f,   -0.0f,  0.125f,  0.375f,   2.675f,  -2.675f, 0.005f,          1.005f, 111.5f,
                           -50.0f, 1e-30f, -1e-30f, 0.00499f, 1e20f,   3.4e38f, -3.4e38f,        1e-45f, 16777216.0f,
                           0.015f, 0.025f, 99.995f, 1e9f,     1.0e10f, 1.0e12f, 123.456f,        1e-3f,  4e-12f,
                           5e-3f,  -5e-3f, 2.5e-3f, 7.5e-3f,  1.25f,   -1.25f,  1099511627776.0f};
    for (const float amount : cases)
        EXPECT_EQ(Formatted(amount), Printed(amount)) << amount;
    EXPECT_EQ(Formatted(std::numeric_limits<float>::infinity()), Printed(std::numeric_limits<float>::infinity()));
}

TEST(FormatAmount, MatchesPrintfOverManyFloats) {
    // The fixed seed repeats the same amounts from run to run, so a failure can be met again.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_int_distribution<int> cents(-10000000, 10000000);
    for (int i = 0; i < 200000; ++i) {
        std::uint32_t pattern = bits(random);
        float amount;
        // Random bits taken as a float reach very large and very small amounts of both signs,
        // which a range of typed amounts would not. Patterns that are infinite or not a number are
        // passed over.
        std::memcpy(&amount, &pattern, sizeof amount);
        if (!std::isfinite(amount))
            continue;
        ASSERT_EQ(Formatted(amount), Printed(amount)) << amount;
        // Amounts as typed: whole cents from -100000.00 to 100000.00, rounded to the nearest
        // float.
        const float typed = static_cast<float>(cents(random)) / 100.0f;
        ASSERT_EQ(Formatted(typed), Printed(typed)) << typed;
        // Adding thousandths moves the sum off whole cents and often close to a half cent, where
        // rounding is most easily wrong.
        const float sum = typed + static_cast<float>(cents(random)) / 1000.0f;
        ASSERT_EQ(Formatted(sum), Printed(sum)) << sum;
    }
}

} // namespace
