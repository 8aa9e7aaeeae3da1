// SPDX-License-Identifier: GPL-3.0-or-later
// The spending chart on screen: the modal dialog "Spending Chart" (template
// SPENDING), the size of the Report Listing, that the main window opens when
// the report selection chose Spending. It builds the chart of ReportFrom to
// ReportTo from the data files while it initialises, with the hourglass up,
// and paints it in its frame in the listing's font on the dialog's gray.
// Print (the default button, so Enter too) closes it and prints the chart on
// the default printer in landscape, as the listing's Print does; Cancel, Esc
// and the close box close it; Help opens the topic "Spending".
#pragma once

#include "platform/windows.h"

LRESULT SPENDINGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
