// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/date_presets.h"

#include "reports/date_key.h"

#include <gtest/gtest.h>

namespace {

// Checks the date range presets against fixed days, so that no case depends on the clock. Each
// table row carries a day, the preset function to call and the two texts it must fill in, and the
// parameterized test runs once per row. The plain tests after it look at how a preset's texts act
// as a report range, at the widest range and at the text of a single day.
struct PresetCase {
    LocalDate today;
    DateRangeText (*preset)(const LocalDate&);
    const char* name;
    const char* from;
    const char* to;
};

class DatePresetTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(DatePresetTest, FillsBothFields) {
    const PresetCase& c = GetParam();
    const DateRangeText range = c.preset(c.today);
    EXPECT_EQ(range.from, c.from) << c.name;
    EXPECT_EQ(range.to, c.to) << c.name;
}

// The January rows step back over a year's end: from 1995 the year text goes from 95 to 94, and
// from 2000 it goes from 00 to 99.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatePresetTest,
    ::testing::Values(PresetCase{{1995, 3, 15}, ThisMonthRange, "this month", "03/01/95", "03/31/95"},
                      PresetCase{{1995, 3, 15}, LastMonthRange, "last month", "02/01/95", "02/31/95"},
                      PresetCase{{1995, 3, 15}, YearToDateRange, "year to date", "01/01/95", "03/15/95"},
                      PresetCase{{1995, 1, 10}, LastMonthRange, "last month in January", "12/01/94", "12/31/94"},
                      PresetCase{{2000, 1, 10}, LastMonthRange, "last month in January 2000", "12/01/99", "12/31/99"},
                      PresetCase{{2026, 4, 30}, ThisMonthRange, "this month in April", "04/01/26", "04/31/26"},
                      PresetCase{{2000, 1, 10}, YearToDateRange, "year to date on 01/10/00", "01/01/00", "01/10/00"}));

// Day 31 ends every month's range: the keys still hold the month's last day.
TEST(DatePresets, ThisMonthInAprilHoldsEveryDayOfApril) {
    const DateRangeText april = ThisMonthRange({2026, 4, 15});
    const ReportRange range = MakeReportRange(april.from.c_str(), april.to.c_str());
    EXPECT_TRUE(range.Holds(DateKey("04/01/26")));
    EXPECT_TRUE(range.Holds(DateKey("04/30/26")));
    // The days next to each end show that the surplus 04/31 lets in nothing of May.
    EXPECT_FALSE(range.Holds(DateKey("03/31/26")));
    EXPECT_FALSE(range.Holds(DateKey("05/01/26")));
}

TEST(DatePresets, AllOrdersIsTheWidestRange) {
    // Neither text is a calendar day, so both must pass as plain digits.
    EXPECT_EQ(AllOrdersRange().from, "00/00/00");
    EXPECT_EQ(AllOrdersRange().to, "99/99/99");
}

TEST(DatePresets, TodayIsTwoDigitsEachWithoutTheCentury) {
    EXPECT_EQ(DateText({1995, 3, 5}), "03/05/95");
    EXPECT_EQ(DateText({2000, 12, 31}), "12/31/00");
    EXPECT_EQ(DateText({2026, 1, 9}), "01/09/26");
}

} // namespace
