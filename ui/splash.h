// SPDX-License-Identifier: GPL-3.0-or-later
// The splash screen shown for two seconds at start, and the About box.
#pragma once

#include "platform/windows.h"

LRESULT SPLASHPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ABOUTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The lines of text to the right of the name picture, top to bottom.
struct SplashLine {
    int y;
    const char* text;
};
extern const SplashLine SplashLines[5];

// Where the splash window goes: its whole window takes the size of its client
// area and is centred on a screen whose right and bottom edges are given.
POINT SplashPosition(int clientWidth, int clientHeight, int screenRight, int screenBottom);
