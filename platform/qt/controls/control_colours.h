// SPDX-License-Identifier: GPL-3.0-or-later
// WM_CTLCOLOR: what a window's procedure answers for the colours of its
// controls and of its own background, shown through the widgets' palettes.
// Internal to platform/.
#pragma once

#include "platform/windows.h"

#include <QBrush>

// Asks the control's parent (or a dialog for itself) and applies the answer
// to the control's palette; a 0 answer gives the system's colours back. True
// when the control's colours changed.
bool ApplyControlColours(HWND control);
// The brush a plain dialog's procedure gives for its background (CTLCOLOR_DLG);
// Qt::NoBrush when it leaves the system's colour.
QBrush DialogBackground(HWND dialog);
