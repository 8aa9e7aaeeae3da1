// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing one mailing label on a page that the caller has started.
#pragma once

#include "platform/types.h"

// Lengths in inches, the font height in points. The label is addressed to the
// current company (its return-merchandise address with useRma), optionally
// after the user's own return address. When the text may not fit the user is
// asked whether to squeeze it on; returns 1 when the page holds the label, 0
// when the user declined (the caller then abandons the page).
int DrawLabel(HDC page, float height, float width, float leftMargin, float topMargin, int points, BOOL printReturn,
              BOOL useRma);
