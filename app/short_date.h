// SPDX-License-Identifier: GPL-3.0-or-later
// Dates as the program fills them in: "MM/DD/YY".
#pragma once

#include "platform/clock.h"

#include <string>

std::string ShortDateText(const LocalDate& date);
