// SPDX-License-Identifier: GPL-3.0-or-later
// Find Order: a search of every order's texts and its company's name, and
// the dialog that lists the matching orders.
#pragma once

#include "platform/windows.h"

// The FINDORDER dialog: Show leaves the company's and the order's positions
// in App.FoundOrderCompanyPosition and App.FoundOrderPosition; Cancel leaves
// -1 in both.
LRESULT FINDORDERPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The longest text the dialog takes.
constexpr int OrderSearchTextLimit = 80;
