#include "reports/date_key.h"

#include <gtest/gtest.h>

namespace {

struct DateKeyCase {
    const char* text;
    std::int32_t key;
};

class DateKeyTest : public ::testing::TestWithParam<DateKeyCase> {};

TEST_P(DateKeyTest, ReadsTheTextAsTheTokenizerSplitsIt) {
    EXPECT_EQ(DateKey(GetParam().text), GetParam().key) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, DateKeyTest,
                         ::testing::Values(DateKeyCase{"03/15/95", 950315}, DateKeyCase{"1/5/95", 950105},
                                           DateKeyCase{"/01//05/95", 950105}, DateKeyCase{"01/05/95/", 950105},
                                           DateKeyCase{"", 0}, DateKeyCase{"12/31/99", 991231},
                                           DateKeyCase{"00/00/00", 0}, DateKeyCase{"99/99/99", 999999},
                                           DateKeyCase{"01/31/00", 131}, DateKeyCase{"03/15/1995", 19950315},
                                           DateKeyCase{"-1/05/95", 949905}, DateKeyCase{"+3/ 15/95", 950315},
                                           DateKeyCase{"ab/cd/ef", 0}, DateKeyCase{"3x/1y/95z", 950301},
                                           DateKeyCase{"03/15", 315}, DateKeyCase{"///", 0},
                                           DateKeyCase{"03/15/95/07", 950315}, DateKeyCase{"1/1/-5", -49899}));

TEST(DateKey, PartsKeepTheNumbersReadForTheTitle) {
    const DateParts parts = ReadDateText("1/5/95");
    EXPECT_EQ(parts.month, 1);
    EXPECT_EQ(parts.day, 5);
    EXPECT_EQ(parts.year, 95);
}

TEST(DateKey, APartWrapsAsASixteenBitNumber) {
    EXPECT_EQ(ReadDateText("1/1/70000").year, 70000 - 65536);
    EXPECT_EQ(ReadDateText("1/1/40000").year, 40000 - 65536);
}

TEST(ReportRange, BothEndsAreIncluded) {
    const ReportRange range = MakeReportRange("03/01/95", "03/31/95");
    EXPECT_TRUE(range.Holds(950301));
    EXPECT_TRUE(range.Holds(950331));
    EXPECT_FALSE(range.Holds(950300));
    EXPECT_FALSE(range.Holds(950401));
}

TEST(ReportRange, ARangeAcrossTheCenturyHoldsNothing) {
    const ReportRange range = MakeReportRange("12/01/99", "01/31/00");
    EXPECT_EQ(range.fromKey, 991201);
    EXPECT_EQ(range.toKey, 131);
    EXPECT_FALSE(range.Holds(DateKey("12/31/99")));
    EXPECT_FALSE(range.Holds(DateKey("01/15/00")));
}

TEST(ReportRange, AllOrdersHoldsAnEmptyDate) {
    const ReportRange range = MakeReportRange("00/00/00", "99/99/99");
    EXPECT_TRUE(range.Holds(DateKey("")));
    EXPECT_TRUE(range.Holds(DateKey("12/31/99")));
    EXPECT_FALSE(range.Holds(DateKey("03/15/1995")));
}

} // namespace
