// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog's buttons pressed as a person presses them: a click on the real
// button, or the key that gives the command, so a button that is disabled,
// hidden or missing cannot answer.
#pragma once

#include "platform/windows.h"

// Clicks the push button `id` of the dialog. A button a person could not
// press (missing, hidden or disabled) fails the test and is not pressed.
void ClickDialogButton(HWND dialog, int id);

// Gives the dialog the command `id` the way a person gives it: IDOK is Enter
// and IDCANCEL is Esc where the dialog has no button of that ID; any other
// command is a click on its button, as ClickDialogButton makes it.
void PressDialogCommand(HWND dialog, int id);
