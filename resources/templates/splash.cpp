// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

// The splash screen: no caption and no controls; its procedure centres it on
// the screen and paints the pictures and the lines of text.
const DialogTemplate SplashTemplate = {
    "SPLASH", WS_POPUP | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT, 0, 0, 183, 73, "", "", "MS Sans Serif", 8, nullptr,
    0};
