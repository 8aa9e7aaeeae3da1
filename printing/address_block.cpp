// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/address_block.h"

#include "printing/layout_numbers.h"

#include <algorithm>

// Width and height maxima are taken separately, while advances are truncated line by line: four
// heights of 17 add 18 each, 72 in all.
BlockSize MeasureAddressBlock(const std::array<SIZE, 4>& extents) {
    BlockSize block;
    for (const SIZE& line : extents) {
        block.maxWidth = std::max(block.maxWidth, line.cx);
        block.maxHeight = std::max(block.maxHeight, line.cy);
        block.height += LineAdvance(line.cy);
    }
    return block;
}
