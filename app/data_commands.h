// SPDX-License-Identifier: GPL-3.0-or-later
// The system menu's commands on the data files as a whole. Each saves the
// current records first, as Find company does, so that what the window shows
// is what the files hold.
#pragma once

#include "platform/windows.h"

// After a restore the window is as at start: the restored companies listed,
// none picked, the order side empty and disabled.
void StartRestoreBackup(HWND window);
// Export... and Import...: the records chosen to or from a CSV file. After an
// import the lists show the records added; the company and order shown stay.
void StartExport(HWND window);
void StartImport(HWND window);
