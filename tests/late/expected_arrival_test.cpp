// SPDX-License-Identifier: GPL-3.0-or-later
// An order's expected arrival and whether it is late, from its texts, the
// transit times and today's date.
#include "late/expected_arrival.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

// Checks how date texts become calendar dates, how days are added to and counted between them, and
// how an order's texts then lead to a judgement and to the wording shown for it. ReadCalendarDate
// is compared through Shown, which adds the full year because ShortDate prints only two digits and
// could not tell 1970 from 2070. JudgeArrival gets the transit times and today's date as
// arguments, so no result depends on the clock or on settings. A date that cannot be read gives
// "none" here and a kind of its own in the judgement.
std::string Shown(const std::optional<LocalDate>& date) {
    return date ? ShortDate(*date) + " " + std::to_string(date->year) : "none";
}

// The century turns between 69 and 70: a two-digit 69 is read as 2069 and 70 as 1970, while a
// four-digit year is taken as it stands. Blanks around the date are accepted, but other text
// before or after it makes the whole text no date.
TEST(CalendarDate, IsReadAsTheReportsReadItWithTheCenturyRule) {
    const struct {
        const char* text;
        const char* expected; // "MM/DD/YY YYYY" or "none"
    } cases[] = {
        {"03/15/26", "03/15/26 2026"},
        {"3/5/26", "03/05/26 2026"},
        {"12/31/69", "12/31/69 2069"},
        {"01/01/70", "01/01/70 1970"},
        {"12/31/99", "12/31/99 1999"},
        {"1/5/1995", "01/05/95 1995"},
        {"2/29/2024", "02/29/24 2024"},
        {"2/29/00", "02/29/00 2000"},
        {"  3/15/26 ", "03/15/26 2026"},
        {"2/29/26", "none"}, // no such day
        {"13/01/26", "none"},
        {"00/00/00", "none"},
        {"", "none"},
        {"3/15", "none"},     // the reports would take the missing year as 2000
        {"3/15/265", "none"}, // a year of three digits
        {"3/15/26 approx", "none"},
        {"03-15-26", "none"},
        {"//3/15/26", "none"},
        {"-3/15/26", "none"},
        {"soon", "none"},
    };
    // The quotes in the message make leading and trailing blanks visible when a row fails.
    for (const auto& c : cases)
        EXPECT_EQ(Shown(ReadCalendarDate(c.text)), c.expected) << "'" << c.text << "'";
}

TEST(CalendarDate, DaysAreCountedAcrossMonthsYearsAndLeapDays) {
    // February 2026 has 28 days, so day 26 + 5 = 31 runs over to March 3. The next line does the
    // same in a leap year, where 31 - 29 gives March 2.
    EXPECT_EQ(ShortDate(DaysAfter({2026, 2, 26}, 5)), "03/03/26");
    EXPECT_EQ(ShortDate(DaysAfter({2024, 2, 26}, 5)), "03/02/24");
    EXPECT_EQ(ShortDate(DaysAfter({1999, 12, 30}, 3)), "01/02/00");
    EXPECT_EQ(DaysBetween({1999, 12, 30}, {2000, 1, 2}), 3);
    // The count is signed, second date minus first, so an earlier second date gives a negative
    // number: here the 28 days of February.
    EXPECT_EQ(DaysBetween({2026, 3, 1}, {2026, 2, 1}), -28);
}

// One order per row: its texts, and what the judgement makes of it on
// 03/15/26 with the built-in times (UPS-Ground 5, USPS-Parcel 8, Default 10,
// Handling 2) and one entry of the test's own.
TEST(ExpectedArrival, FollowsShipDateOrOrderDateWithTheTransitTimes) {
    // A copy, so the entry added below stays within this test and leaves the built-in times alone.
    TransitTimes times = BuiltInTransitTimes();
    times.entries.push_back({"Acme Freight", 4});
    // Today is fixed. An order expected on this very day is not yet late, and one expected on
    // 03/14/26 is late by 1 day.
    const LocalDate today{2026, 3, 15};
    // With a ship date, 03/05 + 5 = 03/10, which is 5 days before today. Without one, handling is
    // added to the order date: 03/01 + 2 + 5 = 03/08, 7 days late. A ship date that is present but
    // unreadable does not fall back to the order date, and an unreadable order date does no harm
    // when the ship date can be read.
    const struct {
        const char* orderDate;
        const char* shipDate;
        const char* shipVia;
        const char* status;
        ArrivalKind kind;
        const char* expected; // for Expected and Late
        // Days from the expected date to today in the Late rows, and 0 in the rest, an order due
        // today included.
        int daysLate;
    } cases[] = {
        // Ship Date + transit.
        {"03/01/26", "03/05/26", "UPS-Ground", "Shipped", ArrivalKind::Late, "03/10/26", 5},
        {"03/01/26", "03/09/26", "UPS-Ground", "Shipped", ArrivalKind::Late, "03/14/26", 1},
        {"03/01/26", "03/10/26", "UPS-Ground", "Shipped", ArrivalKind::Expected, "03/15/26", 0}, // due today
        {"03/01/26", "03/05/26", "ups-ground", "Shipped", ArrivalKind::Late, "03/10/26", 5},     // case ignored
        {"03/01/26", "03/05/26", " UPS-Ground ", "", ArrivalKind::Late, "03/10/26", 5},          // blanks too
        {"03/01/26", "03/12/26", "acme freight", "Shipped", ArrivalKind::Expected, "03/16/26", 0},
        // Any other text, and an empty one, take Default.
        {"03/01/26", "03/01/26", "Pigeon", "Shipped", ArrivalKind::Late, "03/11/26", 4},
        {"03/01/26", "03/01/26", "", "Shipped", ArrivalKind::Late, "03/11/26", 4},
        {"03/01/26", "03/01/26", "Handling", "Shipped", ArrivalKind::Late, "03/11/26", 4},
        // No Ship Date: Order Date + Handling + transit.
        {"03/01/26", "", "UPS-Ground", "Not Shipped", ArrivalKind::Late, "03/08/26", 7},
        {"03/01/26", "  ", "", "Not Shipped", ArrivalKind::Late, "03/13/26", 2},
        {"03/10/26", "", "USPS-Parcel", "Not Shipped", ArrivalKind::Expected, "03/20/26", 0},
        // The century rule and four-digit years.
        {"12/20/99", "", "UPS-Ground", "Delayed", ArrivalKind::Late, "12/27/99", 9575},
        {"1/2/2026", "", "UPS-Ground", "Overdue", ArrivalKind::Late, "01/09/26", 65},
        {"", "12/31/69", "UPS-Ground", "Shipped", ArrivalKind::Expected, "01/05/70", 0}, // 2069
        // Arrived, Lost, whatever their dates.
        {"03/01/26", "03/05/26", "UPS-Ground", "Arrived", ArrivalKind::Arrived, "", 0},
        {"03/01/26", "03/05/26", "UPS-Ground", "ARRIVED", ArrivalKind::Arrived, "", 0},
        {"03/01/26", "03/05/26", "UPS-Ground", "Lost", ArrivalKind::Lost, "", 0},
        {"03/01/26", "03/05/26", "UPS-Ground", "lost", ArrivalKind::Lost, "", 0},
        {"", "", "", "Lost", ArrivalKind::Lost, "", 0},
        // A date that cannot be read is never late.
        {"03/01/26", "soon", "UPS-Ground", "Shipped", ArrivalKind::NoShipDate, "", 0},
        {"01/01/20", "2/30/26", "UPS-Ground", "Shipped", ArrivalKind::NoShipDate, "", 0}, // not the order date
        {"", "", "UPS-Ground", "Not Shipped", ArrivalKind::NoOrderDate, "", 0},
        {"00/00/00", "", "UPS-Ground", "Not Shipped", ArrivalKind::NoOrderDate, "", 0},
        {"3/1", "", "UPS-Ground", "Not Shipped", ArrivalKind::NoOrderDate, "", 0},
        {"garbage", "03/05/26", "UPS-Ground", "Shipped", ArrivalKind::Late, "03/10/26", 5}, // not needed
    };
    for (const auto& c : cases) {
        const ArrivalJudgement judgement = JudgeArrival({c.orderDate, c.shipDate, c.shipVia, c.status}, times, today);
        const std::string row = std::string(c.orderDate) + " | " + c.shipDate + " | " + c.shipVia + " | " + c.status;
        // Compared as int so that a failure prints two numbers, since the enum has no printed form
        // here.
        EXPECT_EQ(static_cast<int>(judgement.kind), static_cast<int>(c.kind)) << row;
        // The other kinds have no expected date to show. Their rows hold an empty text, which must
        // not be compared with ShortDate's result.
        if (c.kind == ArrivalKind::Expected || c.kind == ArrivalKind::Late)
            EXPECT_EQ(ShortDate(judgement.expected), c.expected) << row;
        // Checked for every kind, so a judgement that is not Late must also leave the count at 0.
        EXPECT_EQ(judgement.daysLate, c.daysLate) << row;
        EXPECT_EQ(IsLate(judgement), c.kind == ArrivalKind::Late) << row;
    }
}

// No entry matches "Anything", so both judgements take Default. With Default at 0, 03/14 + 0 stays
// 03/14, and 03/01 + 30 + 0 gives 03/31, which shows handling being added only where the ship date
// is empty.
TEST(ExpectedArrival, DefaultAndHandlingComeFromTheTimesGiven) {
    TransitTimes times;
    times.defaultDays = 0;
    times.handlingDays = 30;
    const LocalDate today{2026, 3, 15};
    EXPECT_EQ(ShortDate(JudgeArrival({"03/01/26", "03/14/26", "Anything", ""}, times, today).expected), "03/14/26");
    EXPECT_EQ(ShortDate(JudgeArrival({"03/01/26", "", "Anything", ""}, times, today).expected), "03/31/26");
}

TEST(ExpectedArrival, TheRecordsFieldsAreReadUpToTheirEnds) {
    // Zeroed first, so the ship date reads as empty and a copied text shorter than its field is
    // followed by zero bytes.
    OrderRecord order{};
    std::memcpy(order.OrderDate, "03/01/26", 8);
    // The field is full to its last byte. Reading it must stop at the field's size, or it would
    // run on into the bytes that follow in the record.
    std::memset(order.ShipVia, 'X', sizeof order.ShipVia); // no terminator
    std::memcpy(order.Status, "Shipped", 7);
    const ArrivalFacts facts = ArrivalFactsOf(order);
    EXPECT_EQ(facts.orderDate, "03/01/26");
    EXPECT_EQ(facts.shipDate, "");
    EXPECT_EQ(facts.shipVia.size(), sizeof order.ShipVia);
    EXPECT_EQ(facts.status, "Shipped");
}

TEST(ExpectedArrival, TextsSayHowLateAndWhyNot) {
    ArrivalJudgement late{ArrivalKind::Late, {2026, 3, 1}, 5};
    EXPECT_EQ(LateHintText(late), "Expected by 03/01/26: 5 days late");
    EXPECT_EQ(ArrivalMention(late), "(expected by 03/01/26: 5 days late)");
    // One day takes the singular "day", so the same judgement is worded again with a count of 1.
    late.daysLate = 1;
    EXPECT_EQ(LateHintText(late), "Expected by 03/01/26: 1 day late");
    EXPECT_EQ(DaysLateMention(late), "(1 day late)");
    EXPECT_EQ(ArrivalMention({ArrivalKind::NoShipDate}), "(never counted late: the ship date is not a date)");
    EXPECT_EQ(ArrivalMention({ArrivalKind::NoOrderDate}), "(never counted late: the order date is not a date)");
    // DaysLateMention speaks only of lateness, so it stays empty where ArrivalMention gives the
    // reason an order is never counted late.
    EXPECT_EQ(DaysLateMention({ArrivalKind::NoShipDate}), "");
    // These kinds are given a real date on purpose: the kind alone decides that nothing is said.
    for (const ArrivalKind kind : {ArrivalKind::Arrived, ArrivalKind::Lost, ArrivalKind::Expected}) {
        EXPECT_EQ(ArrivalMention({kind, {2026, 3, 1}, 0}), "");
        EXPECT_EQ(DaysLateMention({kind, {2026, 3, 1}, 0}), "");
    }
}

} // namespace
