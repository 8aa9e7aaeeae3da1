// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/label_layout.h"

#include "printing/layout_numbers.h"

// Stacks the return lines from the margins, then centres the block on the label's full size, moved
// by the margins and the return lines' total advance. The fit test adds the same offsets, and an
// exact fit passes.
LabelLayout LayOutLabel(const LabelDimensions& label, const std::vector<int>& returnHeights, const BlockSize& block) {
    // Single precision as the dialog's numbers are kept; the arithmetic on them
    // is done in double precision.
    const float H = label.height * 100.0f;
    const float W = label.width * 100.0f;
    const float L = label.leftMargin * 100.0f;
    const float T = label.topMargin * 100.0f;

    LabelLayout layout;
    layout.returnX = TruncateLength(L);
    int y = TruncateLength(T);
    int ret = 0;
    for (const int height : returnHeights) {
        layout.returnTops.push_back(y);
        const int advance = LineAdvance(height);
        y += advance;
        ret += advance;
    }

    layout.x = TruncateLength(L + 0.5 * W - (block.maxWidth / 2));
    layout.y = TruncateLength(T + ret + 0.5 * H - (block.height / 2));
    layout.tooLarge = T + ret + block.height > H || L + block.maxWidth > W;
    // Leaves out ret, so the block moves up by the return lines' advance.
    layout.squeezedY = TruncateLength(T + 0.5 * H - (block.height / 2));
    // Ignores the left margin: W = 400 and a 345-wide block give 400 - 379.5, cut to 20.
    layout.squeezedX = TruncateLength(W - 1.1 * block.maxWidth);
    return layout;
}
