// SPDX-License-Identifier: GPL-3.0-or-later
// The values of CSV fields: dates in the forms import takes, and amounts
// with their decimal marks and thousands separators, written and read back.
#include "transfer/csv_amounts.h"
#include "transfer/csv_dates.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// Checks how single CSV fields become stored values and, for amounts, how values become fields
// again. Tables of cases drive StoredDate and CsvAmount, each of which gives back an empty
// optional for text it refuses; CsvAmount also tells why through its last argument. What an
// amount's marks mean depends on the separator of the file it came from. The last tests join
// AppendCsvAmount and CsvAmount into a round trip that has to give back the same float.
struct DateCase {
    const char* text;
    const char* stored; // null: refused
};

class Dates : public ::testing::TestWithParam<DateCase> {};

TEST_P(Dates, TakenInTheStoredFormOrRefused) {
    const std::optional<std::string> stored = StoredDate(GetParam().text);
    // An empty date is accepted and stored as empty text, which is not the same as a refusal. The
    // fallback "(refused)" turns an unexpected refusal into a readable mismatch.
    if (GetParam().stored == nullptr)
        EXPECT_FALSE(stored.has_value()) << *stored;
    else
        EXPECT_EQ(stored.value_or("(refused)"), GetParam().stored);
}

// Years from 1970 to 2069 are stored with two digits and others with four: 2069 becomes 69, 1969
// stays 1969. That is why 2/29/00 is taken, as 2000 was a leap year, while 1900-02-29 is refused.
// Month and day may have one digit between slashes but not in the form with hyphens.
INSTANTIATE_TEST_SUITE_P(
    Cases, Dates,
    ::testing::Values(DateCase{"11/25/96", "11/25/96"}, DateCase{"1/5/96", "01/05/96"},
                      DateCase{" 3/1/05 ", "03/01/05"}, DateCase{"1/5/1996", "01/05/96"},
                      DateCase{"12/31/2069", "12/31/69"}, DateCase{"1/1/1970", "01/01/70"},
                      DateCase{"1/1/1969", "01/01/1969"}, DateCase{"6/15/2070", "06/15/2070"},
                      DateCase{"1996-11-25", "11/25/96"}, DateCase{"2024-02-29", "02/29/24"},
                      DateCase{"1900-02-28", "02/28/1900"}, DateCase{"", ""}, DateCase{"  ", ""},
                      DateCase{"2023-02-29", nullptr}, DateCase{"1900-02-29", nullptr}, DateCase{"2/29/00", "02/29/00"},
                      DateCase{"2/29/01", nullptr}, DateCase{"13/01/96", nullptr}, DateCase{"00/10/96", nullptr},
                      DateCase{"4/31/96", nullptr}, DateCase{"1/5/996", nullptr}, DateCase{"1/5/6", nullptr},
                      DateCase{"25.11.1996", nullptr}, DateCase{"1996-1-25", nullptr}, DateCase{"11/25/96x", nullptr},
                      DateCase{"+1/5/96", nullptr}, DateCase{"soon", nullptr}, DateCase{"00/00/00", nullptr}));

struct AmountCase {
    const char* text;
    char separator;
    double value; // NaN: refused
    // Left at None in a refused case, it stands for NotANumber, so only the ambiguous cases have
    // to name theirs.
    AmountProblem problem = AmountProblem::None;
};

class Amounts : public ::testing::TestWithParam<AmountCase> {};

TEST_P(Amounts, ReadWithTheMarksOfTheFile) {
    AmountProblem problem = AmountProblem::None;
    const std::optional<float> value = CsvAmount(GetParam().text, GetParam().separator, &problem);
    // NaN compares unequal even to itself, so the mark for a refused case can only be found with
    // isnan.
    if (std::isnan(GetParam().value)) {
        EXPECT_FALSE(value.has_value()) << *value;
        EXPECT_EQ(problem, GetParam().problem == AmountProblem::None ? AmountProblem::NotANumber : GetParam().problem);
    } else {
        ASSERT_TRUE(value.has_value());
        // The expected double is rounded to float first, since not every amount has an exact
        // float: 1234567.89 becomes 1234567.875 on both sides.
        EXPECT_EQ(*value, static_cast<float>(GetParam().value));
        EXPECT_EQ(problem, AmountProblem::None);
    }
}

constexpr double Refused = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, Amounts,
    ::testing::Values(
        AmountCase{"12.50", ',', 12.5}, AmountCase{" -3 ", ',', -3}, AmountCase{"", ',', 0},
        AmountCase{"1e2", ',', 100}, AmountCase{"+4", ',', 4}, AmountCase{"-.5", ',', -0.5},
        AmountCase{"1,234.50", ',', 1234.5}, AmountCase{"1,234", ',', 1234},
        AmountCase{"1,234,567.25", ',', 1234567.25}, AmountCase{"1.234", ',', 1.234}, AmountCase{"1,50", ',', Refused},
        AmountCase{"12,34.5", ',', Refused}, AmountCase{"1.234,50", ',', Refused}, AmountCase{"1,2345", ',', Refused},
        AmountCase{",123", ',', Refused}, AmountCase{"1.234,50", ';', 1234.5}, AmountCase{"12,5", ';', 12.5},
        AmountCase{"1234,50", ';', 1234.5}, AmountCase{"12.50", ';', 12.5}, AmountCase{"1.234.567,89", ';', 1234567.89},
        AmountCase{"1,234.50", ';', Refused}, AmountCase{"1.234", ';', Refused, AmountProblem::Ambiguous},
        AmountCase{"1,234", ';', Refused, AmountProblem::Ambiguous}, AmountCase{"12,5", '\t', 12.5},
        AmountCase{"1,234.50", '\t', 1234.5}, AmountCase{"1.234,50", '\t', 1234.5},
        AmountCase{"1.234", '\t', Refused, AmountProblem::Ambiguous}, AmountCase{"$5", ',', Refused},
        AmountCase{"12 kg", ',', Refused}, AmountCase{"+-1", ',', Refused}, AmountCase{"1e39", ',', Refused},
        AmountCase{"abc", ',', Refused}, AmountCase{"1.2.3", ',', Refused}, AmountCase{"1,,234", ',', Refused},
        AmountCase{"inf", ',', HUGE_VAL}, AmountCase{"-inf", ',', -HUGE_VAL}, AmountCase{"nanx", ',', Refused}));

// These cannot stand in the table, where a NaN value means refused. The fallback of 0 makes a
// refusal fail the test.
TEST(Amounts, NanReadsBackAsNan) {
    EXPECT_TRUE(std::isnan(CsvAmount("nan").value_or(0.0f)));
    EXPECT_TRUE(std::isnan(CsvAmount("-nan").value_or(0.0f)));
}

std::string Written(float value) {
    std::string out;
    AppendCsvAmount(out, value);
    return out;
}

TEST(Amounts, WrittenWithTwoDecimalsWhenTheyReadBackAndExactlyOtherwise) {
    EXPECT_EQ(Written(12.34f), "12.34");
    // The nearest float is 99999.9921875, yet two decimals are enough because they read back as
    // that same float.
    EXPECT_EQ(Written(99999.99f), "99999.99");
    EXPECT_EQ(Written(-5.5f), "-5.50");
    EXPECT_EQ(Written(0.0f), "0.00");
    // The sign of a negative zero is kept, as the round trip compares bits and the two zeros
    // differ there.
    EXPECT_EQ(Written(-0.0f), "-0.00");
    EXPECT_EQ(Written(0.01f), "0.01");
    EXPECT_EQ(Written(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(Written(12.345f), "12.3450") << "never three decimals, which German reads as thousands";
    EXPECT_EQ(Written(39.759f), "39.7590");
    EXPECT_EQ(Written(16.326275f), "16.326275");
    EXPECT_EQ(Written(std::nanf("")), "nan");
    EXPECT_EQ(Written(HUGE_VALF), "inf");
    EXPECT_EQ(Written(-HUGE_VALF), "-inf");
}

// Every float, of every exponent and of many mantissas, comes back bit for bit.
TEST(Amounts, EveryNumberReadsBackExactly) {
    // The fixed seed gives the same numbers in each run, so a failure can be repeated.
    std::mt19937 random(21);
    for (int i = 0; i < 200000; ++i) {
        std::uint32_t bits = random();
        // Whole cents from -10000.00 to 9999.99. The odd rounds keep their raw 32 bits, which can
        // also be infinities, NaNs or very small numbers.
        if (i % 2 == 0) // amounts of cents, as typed
            bits = std::bit_cast<std::uint32_t>(static_cast<float>(static_cast<int>(random() % 2000000) - 1000000) /
                                                100.0f);
        const float value = std::bit_cast<float>(bits);
        const std::string text = Written(value);
        const std::optional<float> back = CsvAmount(text);
        ASSERT_TRUE(back.has_value()) << text;
        // The text of a NaN does not carry its payload bits, so only its being a NaN is compared.
        // For other values the bits are compared, which tells -0.0 from 0.0.
        if (std::isnan(value))
            EXPECT_TRUE(std::isnan(*back)) << text;
        else
            ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), bits) << text << " of " << value;
    }
}

} // namespace
