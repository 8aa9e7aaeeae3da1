// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/dialog_buttons.h"

#include "platform/seams.h"

#include <gtest/gtest.h>

// Turns a button ID into simulated user input and refuses what a person could not do.
// PressDialogCommand sends a key only when IDOK or IDCANCEL has no button; one that exists but is
// disabled goes through ClickDialogButton and fails the test there.
void ClickDialogButton(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    if (button == nullptr) {
        ADD_FAILURE() << "the dialog has no button " << id;
        return;
    }
    if (!IsWindowVisible(button) || !IsWindowEnabled(button)) {
        ADD_FAILURE() << "button " << id << " cannot be pressed: " << (IsWindowVisible(button) ? "disabled" : "hidden");
        return;
    }
    UserClick(button);
}

void PressDialogCommand(HWND dialog, int id) {
    if (GetDlgItem(dialog, id) == nullptr && (id == IDOK || id == IDCANCEL)) {
        UserPressKey(dialog, id == IDOK ? VK_RETURN : VK_ESCAPE);
        return;
    }
    ClickDialogButton(dialog, id);
}
