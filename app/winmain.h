// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: start-up and the message loop.
#pragma once

#include "platform/windows.h"

int WinMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showState);

// The two stages of WinMain, apart so that tests can start the program and
// look at it before the loop runs. StartVantrel is FALSE when the program is to
// end at once: another copy runs (WinMain gives 0), the settings file cannot be
// read or a data file is no regular file (its message shown, WinMain gives 1,
// no file created or written), or the main window could not be made.
BOOL StartVantrel(HINSTANCE instance, HINSTANCE previous);
int RunMessageLoop();
