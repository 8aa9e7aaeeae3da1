// SPDX-License-Identifier: GPL-3.0-or-later
// The "Print Label" dialog: one mailing label addressed to the current company.
#pragma once

#include "platform/windows.h"

LRESULT LABELPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Command 606 of the main window.
void StartLabelDialog(HWND main);
