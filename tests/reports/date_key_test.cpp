// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/date_key.h"

#include "resources/tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

// Pins down how a written date becomes an integer key and how a report range compares such keys. A
// table of texts is read both as a string and as an eleven-byte record field; two sweeps then set
// the two readers against each other byte by byte and check the key's arithmetic. The range tests
// make their ends from text with MakeReportRange and probe Holds, mostly with keys from DateKey,
// so a change to the reading of dates shows up there as well. The last test ties the wording of
// the help to the same rule for two-digit years.
struct DateKeyCase {
    const char* text;
    std::int32_t key;
};

class DateKeyTest : public ::testing::TestWithParam<DateKeyCase> {};

TEST_P(DateKeyTest, ReadsTheTextAsTheTokenizerSplitsIt) {
    EXPECT_EQ(DateKey(GetParam().text), GetParam().key) << '"' << GetParam().text << '"';
    // A record's field of eleven bytes, zero after the text, reads the same.
    if (std::strlen(GetParam().text) < 11) {
        // The array starts as zeros, so a text of at most ten characters keeps a terminator.
        // "03/15/95/07" has eleven characters and is checked as a text alone.
        char field[11] = {};
        std::memcpy(field, GetParam().text, std::strlen(GetParam().text));
        EXPECT_EQ(DateKeyOfField(field), GetParam().key) << '"' << GetParam().text << '"';
    }
}

// A two-digit year is taken in its century for the comparison; a missing year
// reads as 0, so as 2000.
INSTANTIATE_TEST_SUITE_P(Cases, DateKeyTest,
                         ::testing::Values(DateKeyCase{"03/15/95", 19950315}, DateKeyCase{"1/5/95", 19950105},
                                           DateKeyCase{"/01//05/95", 19950105}, DateKeyCase{"01/05/95/", 19950105},
                                           DateKeyCase{"", 0}, DateKeyCase{"12/31/99", 19991231},
                                           DateKeyCase{"00/00/00", StartOfAllDates},
                                           DateKeyCase{"0/0/0", StartOfAllDates},
                                           DateKeyCase{"99/99/99", EndOfAllDates}, DateKeyCase{"01/31/00", 20000131},
                                           DateKeyCase{"12/31/69", 20691231}, DateKeyCase{"01/01/70", 19700101},
                                           DateKeyCase{"03/15/1995", 19950315}, DateKeyCase{"1/5/1995", 19950105},
                                           DateKeyCase{"00/00/2000", 20000000}, DateKeyCase{"99/99/1999", 19999999},
                                           DateKeyCase{"1/1/100", 1000101}, DateKeyCase{"-1/05/95", 19949905},
                                           DateKeyCase{"+3/ 15/95", 19950315}, DateKeyCase{"ab/cd/ef", StartOfAllDates},
                                           DateKeyCase{"3x/1y/95z", 19950301}, DateKeyCase{"03/15", 20000315},
                                           DateKeyCase{"///", StartOfAllDates}, DateKeyCase{"03/15/95/07", 19950315},
                                           DateKeyCase{"1/1/-5", -49899}, DateKeyCase{"02/31/00", 20000231},
                                           DateKeyCase{"04/00/26", 20260400}));

// The field read by words gives the key of its text for every byte at every
// place of a date of the usual form, including the terminator's place and
// the bytes after it: a digit, a slash or a zero where another belongs.
TEST(DateKey, AFieldReadsAsItsText) {
    for (const char* date : {"03/15/95", "00/00/00", "99/99/99", "12/31/69", "01/01/70", "09/09/09"}) {
        for (std::size_t at = 0; at < 11; ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                // The field is built afresh for each byte tried. Three zeros follow the eight
                // characters and one place is overwritten, so at least two of those zeros stay.
                char field[11] = {};
                std::memcpy(field, date, 8);
                field[at] = static_cast<char>(byte);
                std::size_t length = 0;
                // The expected text ends at the first zero. A zero at place 2 leaves "03", and a
                // letter at place 8 makes a text of nine characters. A byte at place 9 or 10 lies
                // behind the terminator and must not change the key.
                while (length < sizeof field && field[length] != '\0')
                    ++length;
                ASSERT_EQ(DateKeyOfField(field), DateKey(std::string_view(field, length)))
                    << date << " with byte " << byte << " at " << at;
            }
        }
    }
}

// Within 1970 to 1999, and within 2000 to 2069, the keys keep the order and
// the distances of the numbers as written, so a range inside one of them lists
// what it listed before. Only "00/00/00" and "99/99/99" stand apart.
TEST(DateKey, WithinACenturyTheKeyIsTheWrittenNumberMoved) {
    for (int year = 0; year <= 99; ++year) {
        const std::int32_t offset = year < 70 ? 20000000 : 19000000;
        // The key is arithmetic and checks no calendar, so month 0, month 99 and day 0 have to
        // follow the formula too.
        for (int month = 0; month <= 99; month += 3) {
            for (int day = 0; day <= 99; day += 7) {
                const DateParts parts{month, day, year};
                // By the formula 0/0/0 would give 20000000, among the keys of real dates, but its
                // key is StartOfAllDates.
                if ((month == 0 && day == 0 && year == 0) || (month == 99 && day == 99 && year == 99))
                    continue;
                // For 3/14/95 this is 950000 + 300 + 14 + 19000000 = 19950314.
                ASSERT_EQ(DateKeyOf(parts), year * 10000 + month * 100 + day + offset)
                    << month << '/' << day << '/' << year;
            }
        }
    }
}

// The values sit on both sides of each boundary: 69 and 70, where the century changes, and 99 and
// 100, where a year stops being a two-digit one. Years outside 0 to 99, negative ones included,
// come back as they are.
TEST(DateKey, CenturyYear) {
    EXPECT_EQ(CenturyYear(0), 2000);
    EXPECT_EQ(CenturyYear(69), 2069);
    EXPECT_EQ(CenturyYear(70), 1970);
    EXPECT_EQ(CenturyYear(99), 1999);
    EXPECT_EQ(CenturyYear(100), 100);
    EXPECT_EQ(CenturyYear(1995), 1995);
    EXPECT_EQ(CenturyYear(-1), -1);
}

// The century is added for the key and not in the parts, so the year stays 95 here while the key
// of the same text has 1995.
TEST(DateKey, PartsKeepTheNumbersReadForTheTitle) {
    const DateParts parts = ReadDateText("1/5/95");
    EXPECT_EQ(parts.month, 1);
    EXPECT_EQ(parts.day, 5);
    EXPECT_EQ(parts.year, 95);
}

// Numbers past 32767 wrap instead of being refused or clamped: 70000 becomes 4464, and 40000
// becomes -25536.
TEST(DateKey, APartWrapsAsASixteenBitNumber) {
    EXPECT_EQ(ReadDateText("1/1/70000").year, 70000 - 65536);
    EXPECT_EQ(ReadDateText("1/1/40000").year, 40000 - 65536);
}

TEST(ReportRange, BothEndsAreIncluded) {
    const ReportRange range = MakeReportRange("03/01/95", "03/31/95");
    EXPECT_TRUE(range.Holds(19950301));
    EXPECT_TRUE(range.Holds(19950331));
    // 19950300 is the key of 03/00/95, one below the first day, so this checks the edge itself and
    // not just a day of another month.
    EXPECT_FALSE(range.Holds(19950300));
    EXPECT_FALSE(range.Holds(19950401));
}

// As written, 991201 is greater than 000131 and the range would be empty. With the century in the
// keys the ends are 19991201 and 20000131, in order.
TEST(ReportRange, ARangeAcrossTheCenturyHoldsBothSides) {
    const ReportRange range = MakeReportRange("12/01/99", "01/31/00");
    EXPECT_EQ(range.fromKey, 19991201);
    EXPECT_EQ(range.toKey, 20000131);
    EXPECT_TRUE(range.Holds(DateKey("12/01/99")));
    EXPECT_TRUE(range.Holds(DateKey("12/31/99")));
    EXPECT_TRUE(range.Holds(DateKey("01/15/00")));
    EXPECT_TRUE(range.Holds(DateKey("1/15/2000")));
    EXPECT_TRUE(range.Holds(DateKey("01/31/00")));
    EXPECT_FALSE(range.Holds(DateKey("11/30/99")));
    EXPECT_FALSE(range.Holds(DateKey("02/01/00")));
    EXPECT_FALSE(range.Holds(DateKey("")));
}

TEST(ReportRange, FourDigitYearsAreTheSameDaysAsTwoDigitOnes) {
    const ReportRange written = MakeReportRange("12/1/1999", "1/31/2000");
    const ReportRange shortYears = MakeReportRange("12/01/99", "01/31/00");
    EXPECT_EQ(written.fromKey, shortYears.fromKey);
    EXPECT_EQ(written.toKey, shortYears.toKey);
    EXPECT_EQ(written.from.year, 1999) << "the title shows the year as written";
}

TEST(ReportRange, AllOrdersHoldsEveryDateAndTheEmptyOne) {
    const ReportRange range = MakeReportRange("00/00/00", "99/99/99");
    // "12/31/9999" has the key 99991231, so EndOfAllDates must lie at or above that for the range
    // to hold it.
    for (const char* date : {"", "00/00/00", "01/01/70", "12/31/99", "01/01/00", "12/31/69", "03/15/1995", "1/1/2026",
                             "12/31/9999", "99/99/99"})
        EXPECT_TRUE(range.Holds(DateKey(date))) << '"' << date << '"';
}

// 06/15/98 becomes 19980615 and so falls before the end, 20260430, though 98 is greater than 26.
// The key of "99/99/99" stays above any such end.
TEST(ReportRange, FromTheStartOfAllDatesToADayIn2026) {
    const ReportRange range = MakeReportRange("00/00/00", "04/30/26");
    EXPECT_TRUE(range.Holds(DateKey("")));
    EXPECT_TRUE(range.Holds(DateKey("06/15/98")));
    EXPECT_TRUE(range.Holds(DateKey("04/30/26")));
    EXPECT_FALSE(range.Holds(DateKey("05/01/26")));
    EXPECT_FALSE(range.Holds(DateKey("99/99/99")));
}

// The ends are not swapped: a key would have to be at least 20000131 and at most 19991201.
TEST(ReportRange, AFromDateAfterTheToDateHoldsNothing) {
    const ReportRange range = MakeReportRange("01/31/00", "12/01/99");
    for (const char* date : {"", "12/15/99", "01/15/00", "99/99/99"})
        EXPECT_FALSE(range.Holds(DateKey(date))) << '"' << date << '"';
}

// The user's help says how the fields are read.
TEST(DateKey, TheReportsHelpTopicSaysHowTwoDigitYearsAreRead) {
    const HelpTopic* topic = nullptr;
    for (std::size_t i = 0; i < ProgramHelpTopicCount; ++i)
        if (std::strcmp(ProgramHelpTopics[i].keyword, "Reports") == 0)
            topic = &ProgramHelpTopics[i];
    // The assertion ends the test here if no topic has the keyword, before the pointer is
    // followed.
    ASSERT_NE(topic, nullptr);
    const std::string body = topic->body;
    // The help must name the same boundary that CenturyYear is tested for, so moving the 69 and 70
    // limit means changing both.
    EXPECT_NE(body.find("A two-digit year from 00 to 69 is read as 2000 to 2069, and one from 70 to 99 as 1970 to "
                        "1999"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("four digits"), std::string::npos) << body;
}

} // namespace
