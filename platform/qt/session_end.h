// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the desktop session (or a polite request to stop from outside:
// SIGTERM, SIGHUP) closes the program's windows as the user would, so the
// program can save what it holds before it goes. Internal to platform/.
#pragma once

// Installed once by RunWinMain.
void CloseWindowsAtSessionEnd();
