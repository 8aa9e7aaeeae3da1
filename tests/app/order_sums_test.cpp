// SPDX-License-Identifier: GPL-3.0-or-later
// The checksum and the money arithmetic of the main window, without a window.
#include "app/form_mapping.h"
#include "app/order_arithmetic.h"
#include "store/money_text.h"
#include "store/record_checksum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

TEST(RecordChecksum, GivesTheKnownValues) {
    EXPECT_EQ(RecordChecksum("abc", 3), 0xFFFFFFA1u);
    const unsigned char accented[] = {0xE9, 0x61};
    EXPECT_EQ(RecordChecksum(accented, 2), 0x000000A6u);
    for (std::size_t n : {0u, 1u, 7u, 2648u}) {
        const std::vector<std::uint8_t> zeros(n, 0);
        EXPECT_EQ(RecordChecksum(zeros.data(), zeros.size()), 0xFFFFFFFFu) << n << " zero bytes";
    }
}

TEST(RecordChecksum, SeesTheCaseOfOneLetterAndTheOrderOfBytes) {
    EXPECT_NE(RecordChecksum("Jane Roe", 8), RecordChecksum("Jane roe", 8));
    EXPECT_NE(RecordChecksum("ab", 2), RecordChecksum("ba", 2));
}

TEST(RecordChecksum, CoversTheDiskBytesFollowedByThePositionLowByteFirst) {
    OrderInMemory order;
    SetFieldText(order.record.Description, "Drill bits");
    order.Position = 0x01020304;
    std::vector<std::uint8_t> bytes(OrderRecordSize);
    std::memcpy(bytes.data(), &order.record, OrderRecordSize);
    for (std::uint8_t b : {0x04, 0x03, 0x02, 0x01})
        bytes.push_back(b);
    EXPECT_EQ(OrderChecksum(order), RecordChecksum(bytes.data(), bytes.size()));
    const std::uint32_t before = OrderChecksum(order);
    order.Position = 7;
    EXPECT_NE(OrderChecksum(order), before);

    CompanyInMemory company{{}, 3};
    std::vector<std::uint8_t> companyBytes(CompanyRecordSize, 0);
    for (std::uint8_t b : {0x03, 0x00, 0x00, 0x00})
        companyBytes.push_back(b);
    EXPECT_EQ(CompanyChecksum(company), RecordChecksum(companyBytes.data(), companyBytes.size()));
}

TEST(MoneyText, ConvertsAsTheStandardConversionDoes) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12.345", 12.345}, {"  7.25", 7.25}, {"-3.5abc", -3.5}, {"+2", 2.0},  {"abc", 0.0},
        {"", 0.0},          {".5", 0.5},      {"1e2", 100.0},    {"--1", 0.0}, {"12,50", 12.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.value) << '"' << c.text << '"';
}

// As the tax rate reads them: words are no number, and nothing beyond what a
// single-precision amount can hold is one.
TEST(MoneyText, NotANumberAndInfinityAreNoAmount) {
    for (const char* text : {"nan", "NaN", "-nan", "+NAN", "nan(1)", "inf", "-inf", "+Inf", "INF", "Infinity",
                             "-infinity", "  iNfInItY", "1e39", "-1e39", "1e999", "0x10"})
        EXPECT_EQ(TextToDouble(text), 0.0) << '"' << text << '"';
    EXPECT_DOUBLE_EQ(TextToDouble("3.4e38"), 3.4e38);
    EXPECT_DOUBLE_EQ(TextToDouble("-.25e1x"), -2.5);
}

TEST(MoneyText, AWholeAmountIsANumberAndNothingMore) {
    for (const char* text : {"1.50", " 2 ", "-.5", "+3", "1e3", "0", "12345678901234"})
        EXPECT_TRUE(IsWholeAmount(text)) << '"' << text << '"';
    for (const char* text : {"1,50", "12 kg", "$5", "nan", "inf", "1e39", "-", ".", "", "  ", "0x10", "1.5.2"})
        EXPECT_FALSE(IsWholeAmount(text)) << '"' << text << '"';
}

TEST(MoneyText, ShowsTwoDecimals) {
    EXPECT_EQ(MoneyText(0.0), "0.00");
    EXPECT_EQ(MoneyText(static_cast<float>(12.345)), "12.35");
    EXPECT_EQ(MoneyText(116.6), "116.60");
    EXPECT_EQ(MoneyText(-0.5), "-0.50");
}

TEST(OrderArithmetic, GuessesTaxOnMerchandiseAndShipping) {
    const TaxGuess guess = GuessTax("100.00", "10.00", "0", 6.0f);
    EXPECT_EQ(MoneyText(guess.tax), "6.60");
    EXPECT_EQ(MoneyText(guess.total), "116.60");
}

TEST(OrderArithmetic, GuessWithoutRateOrCostsIsZero) {
    const TaxGuess guess = GuessTax("", "", "", 7.25f);
    EXPECT_EQ(MoneyText(guess.tax), "0.00");
    EXPECT_EQ(MoneyText(guess.total), "0.00");
    EXPECT_EQ(MoneyText(GuessTax("19.99", "", "1.00", 0.0f).total), "20.99");
}

TEST(OrderArithmetic, TotalsTheFourCosts) {
    EXPECT_EQ(MoneyText(OrderTotalOfTexts("10.00", "2.50", "0.75", "0")), "13.25");
    // Letters count as 0.
    EXPECT_EQ(MoneyText(OrderTotalOfTexts("abc", "2.50", "0.75", "1")), "4.25");
}

// Costs on a half cent show which sums are rounded to single precision: the
// partial sums are, the last addition of Misc is not.
TEST(OrderArithmetic, TheTotalRoundsThePartialSumsToSinglePrecision) {
    struct Case {
        const char* orderCost;
        const char* shipCost;
        const char* tax;
        const char* misc;
        const char* total;
    };
    const Case cases[] = {
        {"0.005", "0", "0", "0", "0.00"}, // 0.005 as a single is just below the half cent
        {"0", "0.005", "0", "0", "0.00"},
        {"0", "0", "0.005", "0", "0.00"},
        {"0", "0", "0", "0.005", "0.01"}, // in double precision just above it
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoneyText(OrderTotalOfTexts(c.orderCost, c.shipCost, c.tax, c.misc)), c.total)
            << c.orderCost << " " << c.shipCost << " " << c.tax << " " << c.misc;
}

// The tax uses the single-precision hundredth, which is a little less than
// 0.01; the shipping cost is not rounded to single precision before it is added.
TEST(OrderArithmetic, TheTaxUsesTheSinglePrecisionHundredth) {
    EXPECT_EQ(MoneyText(GuessTax("0", "0.01", "0", 50.0f).tax), "0.00");
    EXPECT_EQ(MoneyText(GuessTax("0", "0.02", "0", 25.0f).tax), "0.00");
    // The total adds the tax unrounded, not the two decimals shown.
    const TaxGuess guess = GuessTax("0.50", "0.003", "0", 0.8f);
    EXPECT_EQ(MoneyText(guess.tax), "0.00");
    EXPECT_EQ(MoneyText(guess.total), "0.51");
}
