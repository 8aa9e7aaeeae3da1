// SPDX-License-Identifier: GPL-3.0-or-later
// The default handling of messages a procedure passes on. Internal to platform/.
#pragma once

#include "platform/windows.h"

// What the dialog manager does with a message a dialog procedure left (FALSE).
LRESULT DefaultDialogProcessing(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
