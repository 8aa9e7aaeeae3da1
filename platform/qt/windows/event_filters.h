// SPDX-License-Identifier: GPL-3.0-or-later
// Application-wide watchers of the events of our windows. Each is installed
// once, when the first window is built. Internal to platform/.
#pragma once

// Accelerators and the dialog keys (keyboard_filter.cpp).
void InstallKeyboardFilter();
// Each control asks its parent for its colours before it paints (control_colours.cpp).
void InstallColourFilter();
// WM_SETCURSOR as the pointer moves, and the right button's messages (pointer_filter.cpp).
void InstallPointerFilter();
