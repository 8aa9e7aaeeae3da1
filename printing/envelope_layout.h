// SPDX-License-Identifier: GPL-3.0-or-later
// Where an envelope's text goes: the return address in the top-left corner and
// the address block in the centre of the page. Lengths are hundredths of an
// inch from the top-left corner of the printable area, y downwards.
#pragma once

#include "printing/address_block.h"

#include <vector>

// As typed in the dialog, in inches, and the orientation chosen.
struct EnvelopeDimensions {
    float height = 0.0f;
    float width = 0.0f;
    bool landscape = false;
};

struct EnvelopeLayout {
    int returnX = 20; // 0.20 inch from the left
    std::vector<int> returnTops;
    int x = 0; // the address block, centred on the page
    int y = 0;
    bool tooLarge = false; // the block alone is tested; the return address is not
};

// `returnHeights` are the measured heights of the return-address lines that
// are printed, in order (none without a return address).
EnvelopeLayout LayOutEnvelope(const EnvelopeDimensions& envelope, const std::vector<int>& returnHeights,
                              const BlockSize& block);
