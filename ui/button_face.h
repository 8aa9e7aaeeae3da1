// SPDX-License-Identifier: GPL-3.0-or-later
// The picture buttons of the main window, painted by the program: a light-gray
// face in a black frame, the face picture near the top, the caption near the
// bottom, and a raised or sunken edge.
#pragma once

#include "platform/windows.h"

// The face (1 to 9) that a picture button shows, 0 for any other control.
int FaceIndexOf(int controlId);

// Draws one owner-drawn button for WM_DRAWITEM; returns 0.
LRESULT DrawButtonFace(HWND window, WPARAM controlId, const DRAWITEMSTRUCT* item);
