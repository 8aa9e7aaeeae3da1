// SPDX-License-Identifier: GPL-3.0-or-later
// Export... and Import... of the main window's system menu: the kind of
// records (dialog "TRANSFER"), the file in the desktop's file dialog, the
// hourglass while the file is written or read, and the result in a message box.
#pragma once

#include "platform/windows.h"

LRESULT TRANSFERPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// `procedure` is the procedure instance of TRANSFERPROC.
void ExportFromWindow(HWND window, DLGPROC procedure);
// True when records were added, so the lists are to be filled again.
bool ImportFromWindow(HWND window, DLGPROC procedure);
