// SPDX-License-Identifier: GPL-3.0-or-later
// Windows built from dialog templates. Internal to platform/.
#pragma once

#include "platform/resource_format.h"
#include "platform/windows.h"

// The template of that name in the module (without regard to case), or null.
const DialogTemplate* FindTemplate(HINSTANCE instance, const char* name);
// Makes the window, its controls in template order, sends WM_CREATE (a
// registered class's window) and WM_INITDIALOG, and shows it when the template
// says WS_VISIBLE and it is not modal. Null when the class is not registered
// or WM_CREATE refused.
HWND BuildFromTemplate(const DialogTemplate& t, HWND owner, DLGPROC dialogProc, bool modal);
// The first enabled, visible tab stop of a dialog in template order.
HWND FirstTabStop(HWND dialog);
