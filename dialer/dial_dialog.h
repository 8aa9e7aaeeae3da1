// SPDX-License-Identifier: GPL-3.0-or-later
// The "Dial Company" dialog: the number in up to four dialable forms, one
// click to dial.
#pragma once

#include "platform/windows.h"

LRESULT DIALPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Opens the dialog for the number in NumberToDial.
void StartDialDialog(HWND main);

// Commands 600 to 603 of the main window: the telephone field beside the
// button (401 to 404) goes into NumberToDial, and a text of at least three
// characters opens the dialog.
void DialFromPhoneButton(HWND main, int buttonId);
