// SPDX-License-Identifier: GPL-3.0-or-later
// The size of an address block from the measured extents of its four lines.
// Lengths are hundredths of an inch.
#pragma once

#include "platform/types.h"

#include <array>

struct BlockSize {
    int maxWidth = 0;  // the widest line
    int maxHeight = 0; // the tallest line: the pitch the lines are drawn at
    int height = 0;    // the sum of each line's advance (1.1 times its height)
};

// Every line counts, empty ones included (an empty line measures the font's
// line height).
BlockSize MeasureAddressBlock(const std::array<SIZE, 4>& extents);

// The top of line `index` (0 to 3) of a block whose first line's top is `top`.
inline int BlockLineTop(int top, int index, const BlockSize& block) {
    return top + index * block.maxHeight;
}
