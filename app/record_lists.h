// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's company list (100) and order list (101), filled from the
// data files through the record store. A failure to read is told as the store
// tells it, and the list stays as it was.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Refills list 100 of the window with every company's name, item data = position.
void ListCompanies(HWND window);
// The same, the names read on a thread of their own while the window shows;
// the list is full before anything looks at it (platform/list_box_fill.h).
void StartListingCompanies(HWND window);
// Refills list 101 of the window with the company's orders (arrived ones in
// square brackets), item data = position; returns the number listed.
std::int32_t ListOrders(std::int16_t companyId, HWND window);
