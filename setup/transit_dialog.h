// SPDX-License-Identifier: GPL-3.0-or-later
// The Transit dialog, opened by Setup's "Transit..." button: the days each
// way of shipping takes, Default's and Handling's, read from the [Transit]
// section when it opens and written there on OK.
#pragma once

#include "platform/windows.h"

LRESULT TRANSITPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Opens the dialog over `owner`.
void StartTransitDialog(HWND owner);
