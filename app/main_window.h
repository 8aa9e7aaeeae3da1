// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's procedure, built from the template "VANTREL" of class
// "VANTRELC".
#pragma once

#include "platform/windows.h"

constexpr const char* MainWindowClassName = "VANTRELC";

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
