// SPDX-License-Identifier: GPL-3.0-or-later
// A device context for the default printer set up for one envelope: manual
// envelope feed, a paper size of the user's, the chosen orientation.
#pragma once

#include "platform/types.h"

// The driver's current settings with the envelope fields changed, for this job
// only (its stored settings stay). Null, after telling the user why, when the
// driver cannot be loaded or its settings cannot be read or changed; null
// without a word when WIN.INI names no complete printer. The caller deletes
// the device context (DeleteDC).
HDC CreateEnvelopePrinterDC(BOOL landscape);
