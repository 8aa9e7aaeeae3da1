// SPDX-License-Identifier: GPL-3.0-or-later
// The transit times: the built-in ones, a section's keys and values, and the
// days of a Ship Via text.
#include "late/transit_times.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Tests the transit times without any file: the built-in table, the reading of one value, the
// building of times from a section's key and value pairs, and the lookup by Ship Via text.
// TransitTimesFrom sorts keys into entries, Default and Handling, and TransitDaysOf then searches
// the entries and falls back to Default. Names are compared without regard to the case of A to Z
// throughout.
TEST(TransitTimes, BuiltInHoldOneEntryPerShipViaChoice) {
    const TransitTimes& times = BuiltInTransitTimes();
    const struct {
        const char* shipVia;
        int days;
    } expected[] = {
        {"UPS-Ground", 5},  {"UPS-Gr.Trk.", 5},  {"UPS-Blue", 2},    {"UPS-Red", 1},   {"FedEx-2-Day", 2},
        {"FedEx-OvrNt", 1}, {"FedEx-Int'l", 10}, {"AirBorne Ex", 1}, {"USPS-Expr", 1}, {"USPS-Prty", 3},
        {"USPS-Parcel", 8}, {"Other", 10},       {"Unknown", 10},
    };
    // Stops the test when the sizes differ, since the loop indexes both lists by the same i. The
    // order of the entries is therefore checked too.
    ASSERT_EQ(times.entries.size(), std::size(expected));
    for (std::size_t i = 0; i < times.entries.size(); ++i) {
        EXPECT_EQ(times.entries[i].shipVia, expected[i].shipVia);
        EXPECT_EQ(times.entries[i].days, expected[i].days) << expected[i].shipVia;
    }
    EXPECT_EQ(times.defaultDays, 10);
    EXPECT_EQ(times.handlingDays, 2);
}

// Only digits count, with blanks allowed around them, so signs, fractions and trailing words give
// no value. Leading zeros are accepted: "007" is 7.
TEST(TransitTimes, AValueIsAWholeNumberOfDaysUpTo999) {
    const struct {
        const char* text;
        int days; // -1: none
    } cases[] = {
        {"5", 5},   {"0", 0},    {" 12 ", 12},   {"999", 999}, {"007", 7}, {"1000", -1}, {"-1", -1},
        {"+3", -1}, {"2.5", -1}, {"5 days", -1}, {"", -1},     {"  ", -1}, {"x", -1},
    };
    for (const auto& c : cases) {
        const std::optional<int> days = TransitDaysFromText(c.text);
        EXPECT_EQ(days.value_or(-1), c.days) << "'" << c.text << "'";
    }
}

TEST(TransitTimes, ASectionsKeysSetEntriesDefaultAndHandling) {
    // Default is first set to 7, and the later "forever" leaves it there. "Broken" makes no entry,
    // and "acme freight" repeats a name already taken, so two entries remain from seven pairs.
    const TransitTimes times = TransitTimesFrom({
        {"UPS-Ground", "4"},
        {"default", "7"},
        {"HANDLING", "1"},
        {"Acme Freight", "3"},
        {"Broken", "soon"},     // left out: its text takes Default
        {"acme freight", "9"},  // the first of two alike counts
        {"Default", "forever"}, // an unusable value changes nothing
    });
    ASSERT_EQ(times.entries.size(), 2u);
    EXPECT_EQ(times.entries[0].shipVia, "UPS-Ground");
    EXPECT_EQ(times.entries[1].shipVia, "Acme Freight");
    EXPECT_EQ(times.defaultDays, 7);
    EXPECT_EQ(times.handlingDays, 1);

    // The whole text must match once blanks are trimmed, so "UPS-Ground2" takes Default.
    // "Handling" as a Ship Via also gives 7 and not 1, because that key sets a field and is no
    // entry.
    const struct {
        const char* shipVia;
        int days;
    } cases[] = {
        {"UPS-Ground", 4},   {"ups-ground", 4},   {"  UPS-GROUND", 4}, {"UPS-Ground2", 7},
        {"Acme Freight", 3}, {"ACME FREIGHT", 3}, {"Broken", 7},       {"", 7},
        {"  ", 7},           {"Default", 7},      {"Handling", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransitDaysOf(times, c.shipVia), c.days) << "'" << c.shipVia << "'";
}

TEST(TransitTimes, MissingDefaultAndHandlingKeepTheBuiltInValues) {
    const TransitTimes times = TransitTimesFrom({{"UPS-Ground", "5"}});
    EXPECT_EQ(times.defaultDays, 10);
    EXPECT_EQ(times.handlingDays, 2);
}

TEST(TransitTimes, CaseIsIgnoredOnlyForTheLettersAToZ) {
    EXPECT_TRUE(SameShipVia("FedEx-Int'l", "FEDEX-INT'L"));
    // The two bytes differ by 0x20, just as "a" and "A" do, so folding case by that bit alone
    // would wrongly make them equal.
    EXPECT_FALSE(SameShipVia("Expr\xE9s", "EXPR\xC9S")); // é and É are other letters
    // A name that is only the beginning of another is a different name.
    EXPECT_FALSE(SameShipVia("UPS", "UPS-Ground"));
}

} // namespace
