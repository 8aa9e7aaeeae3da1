// SPDX-License-Identifier: GPL-3.0-or-later
// Where a label's text goes: the return address from the corner of the label,
// the address block centred below it, and whether the block fits. Lengths are
// hundredths of an inch from the top-left corner of the printable area, y
// downwards.
#pragma once

#include "printing/address_block.h"

#include <vector>

// As typed in the dialog, in inches.
struct LabelDimensions {
    float height = 0.0f;
    float width = 0.0f;
    float leftMargin = 0.0f;
    float topMargin = 0.0f;
};

struct LabelLayout {
    int returnX = 0;
    std::vector<int> returnTops; // one per printed return-address line
    int x = 0;                   // the address block, centred on the label
    int y = 0;
    bool tooLarge = false; // ask before squeezing
    int squeezedX = 0;     // the block's place when the user agrees to squeeze
    int squeezedY = 0;
};

// `returnHeights` are the measured heights of the return-address lines that
// are printed, in order (none without a return address).
LabelLayout LayOutLabel(const LabelDimensions& label, const std::vector<int>& returnHeights, const BlockSize& block);
