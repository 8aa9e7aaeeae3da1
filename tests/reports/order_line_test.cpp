// SPDX-License-Identifier: GPL-3.0-or-later
// An order's line beside what printf makes of the same fields with the
// columns' formats: fields of every length, with and without their
// terminators, letters beyond ASCII, amounts of every size, and records of
// random bytes.
#include "reports/money_sum.h"
#include "reports/order_line.h"
#include "reports/report_text.h"
#include "store/record_store.h"
#include "tests/reports/report_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Compares the hand-made formatter of order lines with snprintf, which serves as the definition of
// the right text. PrintfLine builds the expected line from the fields and LineOf calls the
// formatter; both ask for the line with and without the pay-by text. The inputs go from chosen
// texts over amounts at the edge of their column to records of random bytes. Since both sides get
// the same record and company, a failure points to the formatting and not to the data.
std::string PrintfLine(const OrderRecord& order, const std::string& company, bool withPayBy) {
    char line[512];
    // The date has a least width but no greatest one, so a date of ten characters pushes the rest
    // of the line to the right. The number, description, company and status are cut to their
    // columns, and the amount widens its column when it needs more than nine characters.
    std::snprintf(line, sizeof line, "%c%8s %-8.8s %28.28s %15.15s %8.8s $%9.2f", IsOutstanding(order) ? '*' : ' ',
                  FieldText(order.OrderDate).c_str(), FieldText(order.OrderNumber).c_str(),
                  FieldText(order.Description).c_str(), company.c_str(), FieldText(order.Status).c_str(),
                  static_cast<double>(OrderAmount(order)));
    std::string text = line;
    // The pay-by text comes last, neither cut nor padded, so an empty one leaves a single blank
    // before the line break.
    if (withPayBy)
        text += " " + FieldText(order.PayBy);
    return text + "\r\n";
}

std::string LineOf(const OrderRecord& order, const std::string& company, bool withPayBy) {
    char line[OrderLineRoom];
    // The formatter returns the length it wrote, and the string takes that many characters, so no
    // terminator is needed.
    return std::string(line, FormatOrderLine(line, order, company, withPayBy));
}

// The size comes from the array type itself, so the whole field is filled whatever its length.
template <std::size_t N>
void Fill(char (&field)[N], char c) {
    std::memset(field, c, N); // no terminator at all
}

TEST(OrderLineAsPrintf, EveryColumnAsPrintfMakesIt) {
    struct Case {
        OrderFields fields;
        std::string company;
    };
    // The statuses differ in case, or miss "Arrived" by one character, to check the star at the
    // start of the line. Other cases have texts exactly as wide as their column or longer, and
    // letters beyond ASCII, which count as one byte each.
    const Case cases[] = {
        {{"03/15/95", "A1234567", "Memory upgrade", 1, "Shipped", "Visa", 100.0f, 5.5f}, "Acme Supply"},
        {{"", "", "", 1, "", "", 0.0f}, ""},
        {{"3/5/95", "7", "A description fifty characters long, cut at 28!!!!", 1, "Arrived", "Net 30", -50.0f},
         "A company name longer than fifteen"},
        {{"12/31/1999", "ABCDEFGHIJ", "Twenty-eight characters, ok.", 1, "ARRIVED", "Check", 1234567.89f},
         "Exactly fifteen"},
        {{"1/1/2000!!", "12345678", "Caf\xE9 cr\xE8me", 1, "arrived", "Ch\xE8que", 3.0e38f}, "\xC6gir"},
        {{"123456789", "N", "x", 1, "On order with a long status", "", -0.004f}, "A"},
        {{"01/02/03", "SO-1", "Parts", 1, "arrive", "VISA", 0.005f, 0.01f}, "Bits and Bytes"},
        {{"01/02/03", "SO-1", "Parts", 1, "Arrived.", "COD", 99999.99f}, "Bits"},
    };
    for (const Case& c : cases) {
        const OrderRecord order = MakeOrder(c.fields);
        for (const bool withPayBy : {false, true})
            EXPECT_EQ(LineOf(order, c.company, withPayBy), PrintfLine(order, c.company, withPayBy))
                << c.fields.description << ", " << c.fields.orderDate;
    }

    // Fields without their terminators: each text the whole field, cut to its column.
    OrderRecord full = MakeOrder({"", "", "", 1, "", "", 7.0f});
    Fill(full.OrderDate, '9');
    Fill(full.OrderNumber, 'N');
    Fill(full.Description, 'D');
    Fill(full.Status, 'S');
    Fill(full.PayBy, 'P');
    for (const bool withPayBy : {false, true})
        EXPECT_EQ(LineOf(full, "Company", withPayBy), PrintfLine(full, "Company", withPayBy));

    // Amounts of no number at all.
    for (const float amount : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        const OrderRecord order = MakeOrder({"01/01/95", "1", "x", 1, "", "", amount});
        EXPECT_EQ(LineOf(order, "C", true), PrintfLine(order, "C", true)) << amount;
    }
}

// Amounts about the column's nine characters, on both sides of it and of
// zero, as printf shows them; the line gives back the amount and its cents.
TEST(OrderLineAsPrintf, AmountsAboutTheColumnsWidthAsPrintf) {
    // -99999.99 and 999999.94 fill the nine characters exactly, while -100000.00 and 1000000.00
    // need ten. 999999.99f is already 1000000 as a float. The small negative amounts show as -0.00
    // or -0.01, sign included.
    const float amounts[] = {0.0f,        -0.0f,
                             0.004f,      -0.005f,
                             -0.006f,     9.99f,
                             99999.99f,   -99999.99f,
                             -99999.996f, 100000.0f,
                             -100000.0f,  999999.94f,
                             999999.99f,  1000000.0f,
                             -999999.9f,  16777216.0f,
                             1.0e10f,     -1.0e10f,
                             1.0e17f,     -1.0e17f,
                             1.8e16f,     3.0e38f,
                             -3.0e38f,    1.0e-30f,
                             -1.0e-30f,   std::numeric_limits<float>::denorm_min()};
    for (const float value : amounts) {
        const OrderRecord order = MakeOrder({"01/01/95", "1", "x", 1, "", "", value});
        for (const bool withPayBy : {false, true}) {
            char line[OrderLineRoom];
            LineAmount amount;
            const std::string made(line, FormatOrderLine(line, order, "C", withPayBy, amount));
            EXPECT_EQ(made, PrintfLine(order, "C", withPayBy)) << value;
            // The amount must be the very same float, not a near one, and its cents those that
            // CentsOfAmount gives, so that a total made from them agrees with the lines.
            EXPECT_EQ(amount.amount, OrderAmount(order)) << value;
            EXPECT_EQ(amount.cents, CentsOfAmount(OrderAmount(order))) << value;
        }
    }
}

TEST(OrderLineAsPrintf, RecordsOfRandomBytesGiveWhatPrintfGives) {
    // A fixed seed gives the same records on each run with the same library, so the record number
    // in a failure can be found again.
    std::mt19937 random(20260104);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 12);
    for (int n = 0; n < 3000; ++n) {
        OrderRecord order;
        auto* bytes = reinterpret_cast<unsigned char*>(&order);
        // All the bytes are set, numbers and any padding included, so the fields hold values no
        // one would type.
        for (std::size_t i = 0; i < sizeof order; ++i)
            bytes[i] = static_cast<unsigned char>(byte(random));
        // Mostly short texts, ended at random places, as typed.
        for (char* field : {order.OrderDate, order.OrderNumber, order.Status, order.PayBy})
            if (n % 4 != 0)
                field[length(random) % 11] = '\0';
        // One record in three keeps its description as it came. In the others a zero goes to one
        // of the places 0 to 48, inside the field.
        if (n % 3 != 0)
            order.Description[length(random) * 4 % 51] = '\0';
        if (!std::isfinite(OrderAmount(order)))
            order.OrderCost = static_cast<float>(n);
        std::string company;
        for (int i = length(random) * 3; i > 0; --i)
            company += static_cast<char>(1 + byte(random) % 255);
        // The company's characters run from 1 to 255 and leave out zero, because printf would stop
        // there while the formatter is given the whole string.
        for (const bool withPayBy : {false, true})
            ASSERT_EQ(LineOf(order, company, withPayBy), PrintfLine(order, company, withPayBy)) << "record " << n;
    }
}

} // namespace
