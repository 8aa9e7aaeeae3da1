// SPDX-License-Identifier: GPL-3.0-or-later
// A key acts in the window that got its press. A key whose press answered a
// box or ended a dialog is let go over the window beneath, once the box has
// gone; that release is not delivered there (it would reach the window's own
// keys, as N reaches the main window's), nor anywhere else.
// Internal to platform/.
#pragma once

// Installed with the keyboard filter and after it, so that it sees each press
// first: a press that opens a modal loop is noted before the loop runs.
void InstallKeyPressFilter();
