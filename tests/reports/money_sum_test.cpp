// SPDX-License-Identifier: GPL-3.0-or-later
// Sums of money: the amounts as their lines show them, added in whole cents.
#include "reports/money_sum.h"
#include "reports/report_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks that a total equals the sum of the amounts as printed, so that a reader adding up the
// lines gets the same figure. SumOf feeds floats to a MoneySum, which rounds each one to cents
// before adding; ShownCents gets the same cents independently from the formatted text. As long as
// the sum stays in whole cents, order and merging make no difference. Infinite or too large
// amounts turn it into an approximate sum, and Exact tells which of the two it is.
MoneySum SumOf(const std::vector<float>& amounts) {
    MoneySum sum;
    for (const float amount : amounts)
        sum.Add(amount);
    return sum;
}

// The cents a line shows for the amount, read back from its text.
std::int64_t ShownCents(float amount) {
    char digits[64];
    const std::string text(digits, FormatAmount(amount, digits));
    const std::size_t point = text.find('.');
    // The sign is read from the text and not from the number before the point: "-0.50" has "-0"
    // there, which as an integer loses its minus.
    const bool negative = text[0] == '-';
    const std::int64_t whole = std::stoll(text.substr(negative ? 1 : 0, point - (negative ? 1 : 0)));
    const std::int64_t cents = whole * 100 + std::stoll(text.substr(point + 1));
    return negative ? -cents : cents;
}

TEST(MoneySum, AddsTheAmountsAsTheirLinesShowThem) {
    struct Case {
        std::vector<float> amounts;
        const char* text;
    };
    // Rounding comes before adding: 2.675f shows as 2.67, so two of them give 5.34 and not 5.35.
    // Two of -0.004 give no cents and no minus sign, though their plain sum would round to -0.01.
    // 16777217 and the last 0.01 would be lost in single precision.
    const Case cases[] = {
        {{}, "0.00"},
        {{0.1f, 0.2f}, "0.30"},
        {{0.125f, 0.375f}, "0.50"}, // ties to even: 0.12 and 0.38
        {{2.675f, 2.675f}, "5.34"}, // 2.67499... each
        {{-12.5f, 2.25f}, "-10.25"},
        {{-0.0f}, "0.00"},
        {{-0.004f, -0.004f}, "0.00"}, // each shows as -0.00
        {{1e-30f, 16777216.0f, 1.0f}, "16777217.00"},
        {{1099511627776.0f, -1099511627776.0f, 0.01f}, "0.01"},
    };
    for (const Case& c : cases) {
        const MoneySum sum = SumOf(c.amounts);
        EXPECT_TRUE(sum.Exact());
        EXPECT_EQ(sum.Text(), c.text) << c.text;
    }
}

TEST(MoneySum, InWholeDollarsHalfADollarGoesAwayFromZero) {
    // -0.49 gives "0" without a sign, and -10.25 is nearer to -10.
    const std::pair<float, const char*> cases[] = {
        {1080.0f, "1080"}, {0.5f, "1"}, {0.49f, "0"}, {-0.5f, "-1"}, {-0.49f, "0"}, {-10.25f, "-10"}, {99.5f, "100"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(SumOf({amount}).DollarsText(), text) << amount;
    EXPECT_EQ(SumOf({std::numeric_limits<float>::infinity()}).DollarsText(), "inf");
}

TEST(MoneySum, ManySmallAmountsStayExactInAnyOrderAndWhenMerged) {
    std::mt19937 random(2408);
    std::uniform_int_distribution<int> cents(-500000, 500000);
    std::vector<float> amounts;
    std::int64_t shown = 0;
    for (int i = 0; i < 200000; ++i) {
        // The factor leaves fractions of a cent, so nearly every amount has to be rounded before
        // it is added.
        const float amount = static_cast<float>(cents(random)) / 100.0f * 1.0725f;
        amounts.push_back(amount);
        shown += ShownCents(amount);
    }
    const MoneySum forwards = SumOf(amounts);
    ASSERT_TRUE(forwards.Exact());
    EXPECT_EQ(forwards.Cents(), shown);
    // The later half is summed first and the earlier one merged into it, which tests another order
    // and the adding of two sums at once.
    MoneySum halves = SumOf(std::vector<float>(amounts.begin() + 100000, amounts.end()));
    halves.Add(SumOf(std::vector<float>(amounts.begin(), amounts.begin() + 100000)));
    EXPECT_EQ(halves, forwards);
    // The same in single precision is dollars off.
    float single = 0.0f;
    for (const float amount : amounts)
        single += amount;
    EXPECT_GT(std::fabs(static_cast<double>(single) * 100.0 - static_cast<double>(shown)), 100.0);
}

TEST(MoneySum, AmountsBeyondCentsGoOnInDoublePrecision) {
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        std::vector<float> amounts;
        const char* text;
        bool negative;
    };
    // Once a sum is no longer exact it stays so: the two huge amounts cancel and the text is
    // "2.00", yet Exact is false. Added to 2 to the 70th, the 1 is below what a double can hold.
    const Case cases[] = {
        {{1.5f, infinity}, "inf", false},
        {{1.5f, -infinity}, "-inf", true},
        {{3.4e38f, -3.4e38f, 2.0f}, "2.00", false},
        {{std::ldexp(1.0f, 70), 1.0f}, "1180591620717411303424.00", false},
    };
    for (const Case& c : cases) {
        const MoneySum sum = SumOf(c.amounts);
        EXPECT_FALSE(sum.Exact()) << c.text;
        EXPECT_EQ(sum.Text(), c.text);
        EXPECT_EQ(sum.Negative(), c.negative) << c.text;
    }
    // 2^63 cents and more do not fit: the sum goes on approximately.
    MoneySum big;
    // Each amount is 1.6e18 cents and fits by itself. Five make 8e18, and the sixth passes 2^63,
    // about 9.22e18.
    for (int i = 0; i < 600; ++i)
        big.Add(1.6e16f);
    EXPECT_FALSE(big.Exact());
    EXPECT_DOUBLE_EQ(big.Value(), 600 * static_cast<double>(1.6e16f));
}

} // namespace
