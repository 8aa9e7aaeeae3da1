// SPDX-License-Identifier: GPL-3.0-or-later
// The "Print Envelope" dialog: one envelope addressed to the current company.
#pragma once

#include "platform/windows.h"

LRESULT ENVELOPEPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Command 605 of the main window.
void StartEnvelopeDialog(HWND main);
