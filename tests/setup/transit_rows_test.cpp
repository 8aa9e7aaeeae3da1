// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the Transit dialog as plain data.
#include "setup/transit_rows.h"

#include <gtest/gtest.h>

namespace {

// Checks the row model without a window, the tests that need rows starting from the same
// two-carrier times. Ship Via texts take the first rows and Default and Handling the last two, so
// adding or removing a text shifts those two. Changes go in by row number and are read back as
// texts, times or removed names.
TransitTimes TwoCarriers() {
    TransitTimes times;
    times.entries = {{"UPS-Ground", 5}, {"Acme Freight", 1}};
    times.defaultDays = 10;
    times.handlingDays = 2;
    return times;
}

TEST(TransitRows, ShipViaTextsComeFirstThenDefaultAndHandling) {
    TransitRows rows(TwoCarriers());
    ASSERT_EQ(rows.Count(), 4);
    EXPECT_EQ(rows.TextOf(0), "UPS-Ground: 5 days");
    EXPECT_EQ(rows.TextOf(1), "Acme Freight: 1 day");
    EXPECT_EQ(rows.TextOf(2), "Default: 10 days");
    EXPECT_EQ(rows.TextOf(3), "Handling: 2 days");
    EXPECT_EQ(rows.KindOf(1), TransitRowKind::ShipVia);
    EXPECT_EQ(rows.KindOf(2), TransitRowKind::Default);
    EXPECT_EQ(rows.KindOf(3), TransitRowKind::Handling);
    // SetDays writes to whatever the row stands for: row 0 to its entry, row 2 to defaultDays and
    // row 3 to handlingDays.
    rows.SetDays(0, 3);
    rows.SetDays(2, 7);
    rows.SetDays(3, 0);
    EXPECT_EQ(rows.Times().entries[0].days, 3);
    EXPECT_EQ(rows.Times().defaultDays, 7);
    EXPECT_EQ(rows.Times().handlingDays, 0);
    EXPECT_EQ(rows.TextOf(3), "Handling: 0 days");
}

TEST(TransitRows, ATypedTextFindsItsRowOrIsAddedWithDefaultsDays) {
    TransitRows rows(TwoCarriers());
    EXPECT_EQ(rows.RowFor("ups-ground"), 0);
    EXPECT_EQ(rows.RowFor(" DEFAULT "), 2);
    EXPECT_EQ(rows.RowFor("handling"), 3);
    EXPECT_EQ(rows.Count(), 4);
    // No row matches, so the text is added without its outer blanks, after entries 0 and 1, and
    // Default moves from row 2 to row 3.
    EXPECT_EQ(rows.RowFor("  Pigeon Post "), 2);
    EXPECT_EQ(rows.Count(), 5);
    EXPECT_EQ(rows.TextOf(2), "Pigeon Post: 10 days");
    EXPECT_EQ(rows.TextOf(3), "Default: 10 days");
}

TEST(TransitRows, ARemovedTextIsTakenOutOnceAndComesBackWhenAddedAgain) {
    TransitRows rows(TwoCarriers());
    rows.Remove(2); // Default stays
    rows.Remove(3); // Handling too
    EXPECT_EQ(rows.Count(), 4);
    rows.Remove(0);
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.TextOf(0), "Acme Freight: 1 day");
    ASSERT_EQ(rows.Removed().size(), 1u);
    EXPECT_EQ(rows.Removed()[0], "UPS-Ground");
    // Called for its effect: the name matches the removed one in spite of its case and leaves the
    // list of removals.
    rows.RowFor("UPS-GROUND");
    EXPECT_TRUE(rows.Removed().empty()) << "its key is written again, not taken out";
}

TEST(TransitRows, ATextThatCannotBeAKeyIsRefusedWithTheReason) {
    EXPECT_EQ(ShipViaKeyProblem("Acme Freight"), nullptr);
    EXPECT_EQ(ShipViaKeyProblem("FedEx-Int'l"), nullptr);
    for (const char* text : {"", "   ", "a=b", "[UPS]", ";UPS"})
        EXPECT_NE(ShipViaKeyProblem(text), nullptr) << "'" << text << "'";
}

} // namespace
