// SPDX-License-Identifier: GPL-3.0-or-later
// The light-gray look that the program's dialogs give themselves by answering
// WM_CTLCOLOR. Call with the message's wParam and lParam and return the result.
#pragma once

#include "platform/windows.h"

// Every kind of control but edit fields and lists turns light gray with the
// window text colour; edits and lists keep the system colours (0 is returned).
LRESULT GrayDialogColours(WPARAM wParam, LPARAM lParam);
// Only the dialog's background and its static texts turn light gray.
LRESULT GrayDialogBackgroundColours(WPARAM wParam, LPARAM lParam);
