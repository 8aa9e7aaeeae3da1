// SPDX-License-Identifier: GPL-3.0-or-later
// What the label and envelope dialogs share as dialogs: OK stores and prints,
// and closes the dialog unless the printer failed; Cancel closes it; Help shows
// the dialog's topic; the gray colouring of every control but edits and lists.
#pragma once

#include "platform/windows.h"

struct PrintDialog {
    void (*showSettings)(HWND dialog);
    bool (*print)(HWND dialog); // true when the job ended, printed or abandoned
    const char* helpKeyword;
};

LRESULT PrintDialogMessage(const PrintDialog& kind, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
