// SPDX-License-Identifier: GPL-3.0-or-later
// The order the main window shows, judged from its fields as they read now,
// so that a Status or a date typed since it was read counts at once.
#pragma once

#include "late/expected_arrival.h"
#include "platform/windows.h"

#include <optional>

// None while no order is shown (none picked, or a new one being entered).
std::optional<ArrivalJudgement> JudgeShownOrder(HWND mainWindow);
