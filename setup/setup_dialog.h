// SPDX-License-Identifier: GPL-3.0-or-later
// The "Vantrel Setup" dialog: the user's return address, word processor, tax
// rate, dialling prefix and modem port.
#pragma once

#include "platform/windows.h"

LRESULT SETUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Command 608 of the main window.
void StartSetupDialog(HWND main);
