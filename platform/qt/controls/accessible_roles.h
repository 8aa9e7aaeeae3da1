// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of our windows where Qt's own answer would
// mislead: a window without an owner is a frame and a dialog a dialog (Qt
// calls a plain top-level widget a filler), a radio button is a radio button
// though it is not exclusive by Qt's rule (the platform unchecks its group
// itself), a combo box goes by its label with its value apart (Qt names it
// by its value), and a window's status line is a status bar. Internal to
// platform/.
#pragma once

// Installed once, before the first window is built.
void InstallAccessibleRoles();
