// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a company by part of its name or of its contact's name, in the order
// of the company file, and the dialog that asks for the text.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// The position of the first company after `start` (-1: from the first record)
// whose contact or name contains the text, or -1. Converts the text's letters
// a to z to upper case, in place.
std::int32_t FindCompany(std::int32_t start, char* text);

// The FINDCUSTOMER dialog: leaves the position found, or -1, in
// App.LastFoundPosition.
LRESULT FINDCOMPANYPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
