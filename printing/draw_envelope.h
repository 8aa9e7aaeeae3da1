// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing one envelope on a page that the caller has started.
#pragma once

#include "platform/types.h"

// Envelope size in inches, the font height in points, the orientation the page
// was set up with. The envelope is addressed to the current company, with the
// user's own return address in the top-left corner when printReturn. When the
// address may not fit the user is asked whether to print anyway; returns 1
// when the page holds the address, 0 when the user declined (the caller then
// abandons the page).
int DrawEnvelope(HDC page, float height, float width, int points, BOOL printReturn, BOOL landscape);
