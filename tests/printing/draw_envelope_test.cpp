// SPDX-License-Identifier: GPL-3.0-or-later
// DrawEnvelope on a page whose text extents the test fixes.
#include "app/app_state.h"
#include "printing/draw_envelope.h"
#include "printing/layout_numbers.h"
#include "tests/printing/page_fixture.h"

#include <gtest/gtest.h>

namespace {

// Checks where DrawEnvelope puts text, in hundredths of an inch, on a page whose line height and
// text widths the test supplies. Draw converts the textual dimensions and point size, calls
// DrawEnvelope, and the recorded output is compared as text, left and top. An answer to the size
// question must be queued before the call, because the question is asked during it. A result of 1
// means the address was drawn, 0 that it was declined.
class DrawEnvelopeTest : public PageTest {
protected:
    int Draw(HDC page, BOOL printReturn, BOOL landscape, const char* height = "4.10", const char* width = "9.50") {
        return DrawEnvelope(page, InchesFromText(height), InchesFromText(width), PointsFromText("13"), printReturn,
                            landscape);
    }
};

TEST_F(DrawEnvelopeTest, DefaultsCentreTheBlockWithTheReturnAddressInTheCorner) {
    UseCompany("Suite 5");
    UseReturnAddress({"My Firm", "22 Elm Rd", "Floor 3", "Dayton, OH  45402"});
    EXPECT_EQ(Draw(Page(21, {{"Acme Tools", 300}}), TRUE, TRUE), 1);
    // Return lines start at 8 and step by int(1.1 * 21) = 23, address lines by the plain 21. The
    // address starts at 950 / 2 - 300 / 2 = 325 and 410 / 2 - 92 / 2 = 159, where 92 is 4 * 23.
    EXPECT_EQ(PlacedOf(Written()), (std::vector<Placed>{{"My Firm", 20, 8},
                                                        {"22 Elm Rd", 20, 31},
                                                        {"Floor 3", 20, 54},
                                                        {"Dayton, OH  45402", 20, 77},
                                                        {"Acme Tools", 325, 159},
                                                        {"1 Main St", 325, 180},
                                                        {"Suite 5", 325, 201},
                                                        {"Springfield, IL  62701", 325, 222}}));
    for (const RecordedText& text : Written()) {
        EXPECT_EQ(text.face, "Times New Roman");
        // 13 points at 100 units to the inch is 13 * 100 / 72 = 18.05, cut to 18.
        EXPECT_EQ(text.fontHeight, -18);
    }
    EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(DrawEnvelopeTest, PortraitSwapsTheExtents) {
    EXPECT_EQ(Draw(Page(21, {{"Acme Tools", 300}}), FALSE, FALSE), 1);
    ASSERT_EQ(Written().size(), 3u);
    EXPECT_EQ(PlacedOf(Written())[0], (Placed{"Acme Tools", 55, 429}));
    // Only three lines are drawn, but 429 is 475 - 46, so the block is still centred as four
    // lines.
    EXPECT_EQ(PlacedOf(Written())[2], (Placed{"Springfield, IL  62701", 55, 471}));
}

TEST_F(DrawEnvelopeTest, BlockThatMayNotFitAsksAndCanBeDeclined) {
    UseReturnAddress({"My Firm", "", "", ""});
    SetNextMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(Draw(Page(21, {{"Acme Tools", 300}}), TRUE, TRUE, "", ""), 0);
    // The return address is drawn before the question, so declining leaves it on the page.
    EXPECT_EQ(PlacedOf(Written()), (std::vector<Placed>{{"My Firm", 20, 8}}));
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, "Text may be too large for envelope.\r\n\r\nPrint anyway?");
    EXPECT_EQ(RecordedMessageBoxes()[0].type, 0x11u);
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Vantrel");
}

TEST_F(DrawEnvelopeTest, PrintingAnywayDrawsFromBeyondTheCorner) {
    SetNextMessageBoxAnswer(IDOK);
    EXPECT_EQ(Draw(Page(21, {{"Acme Tools", 300}}), FALSE, TRUE, "", ""), 1);
    ASSERT_FALSE(Written().empty());
    EXPECT_EQ(PlacedOf(Written())[0], (Placed{"Acme Tools", -150, -46}));
}

TEST_F(DrawEnvelopeTest, AnEnvelopeFarBeyondAnyPaperPutsTheBlockFarRightAndDown) {
    EXPECT_EQ(Draw(Page(21, {{"Acme Tools", 300}}), FALSE, TRUE, "1e30", "1e30"), 1);
    const std::vector<Placed> placed = PlacedOf(Written());
    ASSERT_EQ(placed.size(), 3u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_GT(placed[i].x, 1000000) << placed[i].text;
        // Even spacing shows that adding line offsets to the huge start does not overflow.
        EXPECT_EQ(placed[i].top, placed[0].top + 21 * static_cast<int>(i)) << placed[i].text;
        EXPECT_GT(placed[i].top, 1000000) << placed[i].text;
    }
}

} // namespace
