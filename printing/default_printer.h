// SPDX-License-Identifier: GPL-3.0-or-later
// The printer device context for the default printer: the one that the
// `device` entry of WIN.INI's [windows] section names.
#pragma once

#include "platform/types.h"

// A device context for the default printer, or null when WIN.INI names none
// or its device context cannot be made. The caller deletes it (DeleteDC).
HDC CreateDefaultPrinterDC();
