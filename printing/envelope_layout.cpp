// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/envelope_layout.h"

#include "printing/layout_numbers.h"

// Turns inches into hundredths, swaps height and width for the orientation, stacks the return
// lines from the top and centres the block regardless of them. Halving a block size drops the odd
// unit: in landscape a 9.5 inch width and a 301-wide block give 475 - 150 = 325.
EnvelopeLayout LayOutEnvelope(const EnvelopeDimensions& envelope, const std::vector<int>& returnHeights,
                              const BlockSize& block) {
    // The page's horizontal and vertical extents, in single precision.
    const float Wh = (envelope.landscape ? envelope.width : envelope.height) * 100.0f;
    const float Hv = (envelope.landscape ? envelope.height : envelope.width) * 100.0f;

    EnvelopeLayout layout;
    int y = 8; // 0.08 inch from the top
    for (const int height : returnHeights) {
        layout.returnTops.push_back(y);
        y += LineAdvance(height);
    }

    layout.x = TruncateLength(0.5 * Wh - (block.maxWidth / 2));
    layout.y = TruncateLength(0.5 * Hv - (block.height / 2));
    layout.tooLarge = block.height > Hv || block.maxWidth > Wh;
    return layout;
}
