// SPDX-License-Identifier: GPL-3.0-or-later
// Accelerator tables and the keys that reach a window through them. Internal
// to platform/.
#pragma once

#include "platform/resource_format.h"
#include "platform/windows.h"

#include <memory>
#include <vector>

struct AcceleratorObject {
    const AcceleratorTable* table;
};

// From the first TranslateAccelerator for a window on, the table's keys give
// their commands to that window wherever the focus is inside it, disabled
// controls included (keyboard_filter.cpp).
void ListenForAccelerators(HWND window, HACCEL table);
