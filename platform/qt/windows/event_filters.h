// SPDX-License-Identifier: GPL-3.0-or-later
// Application-wide watchers of the events of our windows. Each is installed
// once, when the first window is built, never while an event is delivered: Qt
// would hand that event to the watchers installed before it once more.
// Internal to platform/.
#pragma once

// Accelerators and the dialog keys (keyboard_filter.cpp).
void InstallKeyboardFilter();
// Each control asks its parent for its colours before it paints (control_colours.cpp).
void InstallColourFilter();
// WM_SETCURSOR as the pointer moves, and the right button's messages (pointer_filter.cpp).
void InstallPointerFilter();
// A window Qt puts up over a modal wait's widget gives the keyboard back to
// it as it goes (modal_loop.cpp).
void InstallInnerWindowWatch();
