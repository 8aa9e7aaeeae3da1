// SPDX-License-Identifier: GPL-3.0-or-later
// DrawLabel on a page whose text extents the test fixes.
#include "app/app_state.h"
#include "printing/draw_label.h"
#include "printing/layout_numbers.h"
#include "tests/printing/page_fixture.h"

#include <gtest/gtest.h>

namespace {

// Checks the positions DrawLabel gives its lines, in hundredths of an inch, for both address
// kinds, with and without a return address. Draw supplies the usual dimensions as text, so a test
// names only what it changes. The fixture's company and return address must be set before Draw,
// and so must the answer to the squeeze question, which is asked between the return address and
// the main address.
class DrawLabelTest : public PageTest {
protected:
    // The dialog's defaults: 0.94 x 3.50 in, margins 0.10 and 0.00, 12 points.
    int Draw(HDC page, BOOL printReturn, BOOL useRma, const char* height = "0.94", const char* width = "3.50",
             const char* left = "0.10", const char* top = "0.00", const char* points = "12") {
        return DrawLabel(page, InchesFromText(height), InchesFromText(width), InchesFromText(left), InchesFromText(top),
                         PointsFromText(points), printReturn, useRma);
    }
};

TEST_F(DrawLabelTest, DefaultsCentreTheFourLines) {
    UseCompany("Suite 5");
    EXPECT_EQ(Draw(Page(18, {{"Acme Tools", 200}}), FALSE, FALSE), 1);
    // With a line height of 18 the block is 4 * int(1.1 * 18) = 76 tall, so it starts at 94 / 2 -
    // 38 = 9. Across, the left margin of 10 plus 350 / 2 - 200 / 2 gives 85.
    EXPECT_EQ(
        PlacedOf(Written()),
        (std::vector<Placed>{
            {"Acme Tools", 85, 9}, {"1 Main St", 85, 27}, {"Suite 5", 85, 45}, {"Springfield, IL  62701", 85, 63}}));
    for (const RecordedText& text : Written()) {
        EXPECT_EQ(text.face, "Arial");
        // 12 points is 12 * 100 / 72 = 16.67 units, and the fraction is cut off, not rounded up to
        // 17.
        EXPECT_EQ(text.fontHeight, -16);
    }
    EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(DrawLabelTest, ReturnAddressAndSqueeze) {
    UseCompany("Suite 5");
    UseReturnAddress({"My Firm", "22 Elm Rd", "Floor 3", "Dayton, OH  45402"});
    SetNextMessageBoxAnswer(IDOK);
    EXPECT_EQ(Draw(Page(18, {{"Acme Tools", 200}}), TRUE, FALSE), 1);
    // The return lines take 4 * 19 = 76. Placed below them, the address would start at 76 + 9 = 85
    // and need 76 more on a label only 94 high, hence the question. Squeezing puts it beside them
    // instead, back at top 9 and moved right from 85 to 129.
    EXPECT_EQ(PlacedOf(Written()), (std::vector<Placed>{{"My Firm", 10, 0},
                                                        {"22 Elm Rd", 10, 19},
                                                        {"Floor 3", 10, 38},
                                                        {"Dayton, OH  45402", 10, 57},
                                                        {"Acme Tools", 129, 9},
                                                        {"1 Main St", 129, 27},
                                                        {"Suite 5", 129, 45},
                                                        {"Springfield, IL  62701", 129, 63}}));
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    const RecordedMessageBox& box = RecordedMessageBoxes()[0];
    EXPECT_EQ(box.text, "Label text may be too large for label.\r\n\r\nWant to try to squeeze all the text on?");
    EXPECT_EQ(box.caption, "Vantrel");
    EXPECT_EQ(box.type, 0x11u);
    // The question belongs to the main window, although DrawLabel is given no window of its own.
    EXPECT_EQ(box.owner, App.MainWindow);
}

TEST_F(DrawLabelTest, DecliningTheSqueezeDrawsOnlyTheReturnAddress) {
    UseReturnAddress({"My Firm", "22 Elm Rd", "Floor 3", "Dayton, OH  45402"});
    SetNextMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(Draw(Page(18, {{"Acme Tools", 200}}), TRUE, FALSE), 0);
    // The four return lines are already on the page when the question is asked, so declining
    // cannot take them back.
    ASSERT_EQ(Written().size(), 4u);
    EXPECT_EQ(Written().back().text, "Dayton, OH  45402");
}

TEST_F(DrawLabelTest, RmaAddressLeavesTheFourthLineEmpty) {
    UseCompany("Suite 5");
    EXPECT_EQ(Draw(Page(18, {{"Acme Tools", 200}}), FALSE, TRUE), 1);
    // The top of 9 is the same as for four printed lines: the missing line still counts in the
    // block's height. The company's Suite 5 plays no part in this address.
    EXPECT_EQ(PlacedOf(Written()),
              (std::vector<Placed>{{"Acme Tools", 85, 9}, {"Returns Dept", 85, 27}, {"PO Box 9", 85, 45}}));
}

TEST_F(DrawLabelTest, ShortSecondAddressLineMovesTheCityLineUp) {
    // Two characters are too short to count as an address line, whereas Suite 5 in the other tests
    // is printed.
    UseCompany("#2");
    EXPECT_EQ(Draw(Page(18, {{"Acme Tools", 200}}), FALSE, FALSE), 1);
    // The empty fourth line still counts: the block stays four lines tall.
    EXPECT_EQ(PlacedOf(Written()),
              (std::vector<Placed>{{"Acme Tools", 85, 9}, {"1 Main St", 85, 27}, {"Springfield, IL  62701", 85, 45}}));
}

TEST_F(DrawLabelTest, ReturnLineOfThreeCharactersTakesNoSpace) {
    UseReturnAddress({"My Firm", "Apt", "22 Elm Rd", ""});
    Draw(Page(18, {{"Acme Tools", 200}}), TRUE, FALSE, "2.00");
    // Only two return lines count, 2 * 19 = 38 high, and the address is centred on the label's 200
    // below that offset: 38 + 100 - 38 = 100. It ends at 176, inside the label, so no question is
    // asked.
    EXPECT_EQ(PlacedOf(Written()), (std::vector<Placed>{{"My Firm", 10, 0},
                                                        {"22 Elm Rd", 10, 19},
                                                        {"Acme Tools", 85, 38 + 100 - 38},
                                                        {"1 Main St", 85, 118},
                                                        {"Springfield, IL  62701", 85, 136}}));
    EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(DrawLabelTest, EmptyDimensionsAskAndSqueezeFromBeyondTheEdge) {
    SetNextMessageBoxAnswer(IDOK);
    EXPECT_EQ(Draw(Page(18, {{"Acme Tools", 200}}), FALSE, FALSE, "", "", "", "", ""), 1);
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    ASSERT_FALSE(Written().empty());
    // With every dimension zero, the top is 0 - 76 / 2 = -38. The left of -220 is 1.1 times the
    // widest line, 200, counted back from a right edge at 0.
    EXPECT_EQ(PlacedOf(Written())[0], (Placed{"Acme Tools", -220, -38}));
    // An empty font height leaves the height to the font mapper.
    EXPECT_EQ(Written()[0].fontHeight, 0);
}

TEST_F(DrawLabelTest, ALabelFarBeyondAnyPaperPutsTheBlockFarRightAndDownNeverWrappedAround) {
    UseCompany("Suite 5");
    EXPECT_EQ(Draw(Page(18, {{"Acme Tools", 200}}), FALSE, FALSE, "1e30", "1e30", "1e30", "1e30"), 1);
    const std::vector<Placed> placed = PlacedOf(Written());
    ASSERT_EQ(placed.size(), 4u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_GT(placed[i].x, 1000000) << placed[i].text;
        EXPECT_GT(placed[i].top, 1000000) << placed[i].text;
        // The lines keep their step of 18 even at coordinates this large.
        EXPECT_EQ(placed[i].top, placed[0].top + 18 * static_cast<int>(i)) << placed[i].text;
    }
}

} // namespace
