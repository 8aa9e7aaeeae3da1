// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder at start: when Setup's "Tell me about late orders at start"
// is checked and some order is late, a desktop notification says how many,
// and a click on it goes to the first of them as Shift+F5 does.
#pragma once

#include "platform/windows.h"

#include <cstddef>
#include <string>

// "1 order is late. ..." or "3 orders are late. ...".
std::string LateReminderText(std::size_t late);

// Counts the late orders of the order file and, when there are any, asks
// the desktop to show the reminder; nothing when the setting is off.
void RemindOfLateOrders(HWND window);
