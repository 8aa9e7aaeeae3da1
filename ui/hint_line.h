// SPDX-License-Identifier: GPL-3.0-or-later
// The hint line: a sunken strip along the bottom of the main window that tells
// what the control under the pointer is for, or the instruction of the mode
// while a new company or order is entered.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Requests besides a control's window handle.
constexpr std::intptr_t HintOfFocus = 0;      // the control that has the keyboard focus
constexpr std::intptr_t HintProgramLine = -1; // the program's name and version
constexpr std::intptr_t HintRedraw = -2;      // the present text again
constexpr std::intptr_t HintNotice = -3;      // a notice set by ShowHintNotice
constexpr std::intptr_t HintShownOrder = -4;  // how late the order shown is

// The program line, shown once the main window has been filled.
extern const char* const ProgramLine;
// The notice for a typed or pasted character that cannot be stored.
extern const char* const CannotStoreLine;

// Draws the strip for the request, unless it equals the request drawn last.
void ShowHint(HWND window, std::intptr_t request);
inline void ShowHint(HWND window, HWND control) {
    ShowHint(window, reinterpret_cast<std::intptr_t>(control));
}
// Shows a notice (at most 143 characters) in place of the hint until the next
// request, also while a new company or order is being entered.
void ShowHintNotice(HWND window, const char* text);
// After an order was shown, or its Status changed: when it is late, the line
// says by when it was expected and how late it is, until the next request;
// a line that said so for an order no longer late gives way to the hint of
// the control that has the focus. A control without a hint of its own shows
// the late order's line too, and the Ship # and Status hints mention it.
void ShowLateOrderHint(HWND window);
// The hint shown drawn again with the order's fields as they read now (its
// Status or Ship Via chosen from a list); a notice or the program line stays.
void ShowHintAgain(HWND window);
