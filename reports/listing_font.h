// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-pitch font of the report listing: made once per run from the
// dialog's own font and kept in ListingFont until the main window goes.
#pragma once

#include "platform/windows.h"

void SetListingFont(HWND dialog, int controlId);
