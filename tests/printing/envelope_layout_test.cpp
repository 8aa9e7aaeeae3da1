// SPDX-License-Identifier: GPL-3.0-or-later
// The envelope's arithmetic on measured extents, without any device context.
#include "printing/envelope_layout.h"
#include "printing/layout_numbers.h"

#include <gtest/gtest.h>

namespace {

// Tests the placing of an address block from plain numbers, in hundredths of an inch. Measured
// line sizes become a BlockSize, which LayOutEnvelope centres on the envelope; BlockLineTop then
// gives each line's top. The four widths differ, and one is zero, so the block must take the
// widest line yet count the empty one's height.
BlockSize FourLines(int height, int widest) {
    return MeasureAddressBlock({SIZE{widest, height}, SIZE{40, height}, SIZE{widest - 1, height}, SIZE{0, height}});
}

EnvelopeDimensions Defaults(bool landscape) {
    return {InchesFromText("4.10"), InchesFromText("9.50"), landscape};
}

TEST(EnvelopeLayout, LandscapeDefaultsCentreTheBlock) {
    const BlockSize block = FourLines(21, 300);
    // 1.1 * 21 is cut to 23 before it is multiplied by the four lines.
    EXPECT_EQ(block.height, 92);
    const EnvelopeLayout layout = LayOutEnvelope(Defaults(true), {}, block);
    EXPECT_EQ(layout.x, 325);
    EXPECT_EQ(layout.y, 159);
    EXPECT_FALSE(layout.tooLarge);
    EXPECT_EQ(BlockLineTop(layout.y, 1, block), 180);
    EXPECT_EQ(BlockLineTop(layout.y, 2, block), 201);
    EXPECT_EQ(BlockLineTop(layout.y, 3, block), 222);
}

TEST(EnvelopeLayout, PortraitSwapsTheExtents) {
    const EnvelopeLayout layout = LayOutEnvelope(Defaults(false), {}, FourLines(21, 300));
    EXPECT_EQ(layout.x, 55);
    EXPECT_EQ(layout.y, 429);
    EXPECT_FALSE(layout.tooLarge);
}

TEST(EnvelopeLayout, ReturnAddressStartsInTheCornerAndIsNotTested) {
    // A small envelope whose return address overlaps the centred block.
    const EnvelopeLayout layout =
        LayOutEnvelope({InchesFromText("1.00"), InchesFromText("3.10"), true}, {21, 21, 21, 21}, FourLines(21, 300));
    EXPECT_EQ(layout.returnX, 20);
    EXPECT_EQ(layout.returnTops, (std::vector<int>{8, 31, 54, 77}));
    // The block covers 4 to 96 and the return lines start at 8, so they overlap; tooLarge compares
    // only the block with the 310 by 100 envelope.
    EXPECT_EQ(layout.y, 50 - 46);
    EXPECT_FALSE(layout.tooLarge);
}

TEST(EnvelopeLayout, BlockTallerOrWiderThanThePageAsks) {
    // One unit over is enough: 951 against 950, 92 against 90, and 411 against 410.
    EXPECT_TRUE(LayOutEnvelope(Defaults(true), {}, FourLines(21, 951)).tooLarge);
    EXPECT_TRUE(LayOutEnvelope({0.9f, 9.5f, true}, {}, FourLines(21, 300)).tooLarge);
    EXPECT_TRUE(LayOutEnvelope(Defaults(false), {}, FourLines(21, 411)).tooLarge);
}

TEST(EnvelopeLayout, EmptyDimensionsAskAndDrawFromBeyondTheCorner) {
    const EnvelopeLayout layout =
        LayOutEnvelope({InchesFromText(""), InchesFromText(""), true}, {}, FourLines(21, 300));
    EXPECT_TRUE(layout.tooLarge);
    EXPECT_EQ(layout.x, -150);
    EXPECT_EQ(layout.y, -46);
}

} // namespace
