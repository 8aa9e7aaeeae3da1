// SPDX-License-Identifier: GPL-3.0-or-later
// F5: the next order that has not arrived, after the one found last, in the
// order of the order file; Shift+F5: the next late order, in the same way,
// with a position of its own.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Selects and shows the found order and its company; beeps and sets `position`
// to -1 when there is none, so the next search starts at the first record.
void ShowNextOutstanding(std::int32_t& position);
// The same for the next order that is late today (late/expected_arrival.h).
void ShowNextLate(std::int32_t& position);
