// SPDX-License-Identifier: GPL-3.0-or-later
// The label's arithmetic on measured extents, without any device context.
#include "printing/address_block.h"
#include "printing/label_layout.h"
#include "printing/layout_numbers.h"

#include <gtest/gtest.h>

namespace {

// The widths fall from line to line and the last is zero, yet that line still counts towards the
// height. A line height of 18 advances int(1.1 x 18) = 19, so four lines give 76.
BlockSize FourLines(int height, int widest) {
    return MeasureAddressBlock({SIZE{widest, height}, SIZE{widest / 2, height}, SIZE{10, height}, SIZE{0, height}});
}

LabelDimensions Defaults() {
    return {InchesFromText("0.94"), InchesFromText("3.50"), InchesFromText("0.10"), InchesFromText("0.00")};
}

TEST(LabelLayout, DefaultsCentreTheBlockOnTheLabel) {
    const BlockSize block = FourLines(18, 200);
    EXPECT_EQ(block.height, 76);
    EXPECT_EQ(block.maxWidth, 200);
    EXPECT_EQ(block.maxHeight, 18);

    const LabelLayout layout = LayOutLabel(Defaults(), {}, block);
    // Left margin plus half the label less half the block: 10 + 175 - 100 = 85. Downwards it is 0
    // + 47 - 38 = 9.
    EXPECT_EQ(layout.x, 85);
    EXPECT_EQ(layout.y, 9);
    EXPECT_FALSE(layout.tooLarge);
    // Lines are placed maxHeight apart, 18 here, although the block's height was counted at 19 a
    // line.
    EXPECT_EQ(BlockLineTop(layout.y, 0, block), 9);
    EXPECT_EQ(BlockLineTop(layout.y, 1, block), 27);
    EXPECT_EQ(BlockLineTop(layout.y, 2, block), 45);
    EXPECT_EQ(BlockLineTop(layout.y, 3, block), 63);
}

TEST(LabelLayout, ReturnAddressPushesTheBlockOffAndSqueezeMovesItRight) {
    const LabelLayout layout = LayOutLabel(Defaults(), {18, 18, 18, 18}, FourLines(18, 200));
    EXPECT_EQ(layout.returnX, 10);
    EXPECT_EQ(layout.returnTops, (std::vector<int>{0, 19, 38, 57}));
    EXPECT_TRUE(layout.tooLarge); // 0 + 76 + 76 > 94
    // The squeezed top leaves the return address out: 47 - 38 = 9, as when none is printed.
    EXPECT_EQ(layout.squeezedY, 9);
    // 1.1 x 200 in double precision lies just above 220.
    EXPECT_EQ(layout.squeezedX, 129);
}

TEST(LabelLayout, TopMarginShiftsTheReturnAddressAndTheBlock) {
    LabelDimensions label = Defaults();
    label.height = 2.0f;
    label.topMargin = 0.25f;
    const LabelLayout layout = LayOutLabel(label, {20}, FourLines(18, 200));
    EXPECT_EQ(layout.returnTops, (std::vector<int>{25}));
    // Top margin 25, one return line of int(1.1 x 20) = 22, half the label 100, less half the
    // block 38, which makes 109. It fits because 25 + 22 + 76 = 123 stays within 200.
    EXPECT_EQ(layout.y, 25 + 22 + 100 - 38);
    EXPECT_FALSE(layout.tooLarge);
}

TEST(LabelLayout, WidestLineBeyondTheLabelAsksToo) {
    const LabelLayout layout = LayOutLabel(Defaults(), {}, FourLines(18, 341));
    EXPECT_TRUE(layout.tooLarge); // 10 + 341 > 350
    // 350 - 375.1 = -25.1, which the cast cuts towards zero to -25; rounding down would give -26.
    EXPECT_EQ(layout.squeezedX, static_cast<int>(350 - 1.1 * 341));
}

TEST(LabelLayout, EmptyDimensionsNeverFit) {
    const LabelDimensions empty{InchesFromText(""), InchesFromText(""), InchesFromText(""), InchesFromText("")};
    const BlockSize block = FourLines(18, 200);
    const LabelLayout layout = LayOutLabel(empty, {}, block);
    EXPECT_TRUE(layout.tooLarge);
    EXPECT_EQ(layout.x, -100);
    EXPECT_EQ(layout.y, -38);
    // A squeezed block wider than the label starts beyond its left edge.
    EXPECT_EQ(layout.squeezedX, -220);
    EXPECT_EQ(layout.squeezedY, -38);
}

// The advance is cut to a whole number line by line, giving 72. Scaling the summed heights instead
// would give int(1.1 x 67) = 73.
TEST(LabelLayout, BlockCountsEachLinesOwnAdvance) {
    const BlockSize block = MeasureAddressBlock({SIZE{50, 10}, SIZE{80, 21}, SIZE{30, 18}, SIZE{0, 18}});
    EXPECT_EQ(block.height, 11 + 23 + 19 + 19);
    EXPECT_EQ(block.maxHeight, 21);
    EXPECT_EQ(block.maxWidth, 80);
}

} // namespace
