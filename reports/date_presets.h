// SPDX-License-Identifier: GPL-3.0-or-later
// Today's date as the reports show it, and the preset ranges of the report
// date selection, each a pure function of today's date.
#pragma once

#include "platform/clock.h"

#include <string>

// "MM/DD/YY": two digits each, the year without its century.
std::string DateText(const LocalDate& date);

struct DateRangeText {
    std::string from;
    std::string to;
};

// The current month, from day 01 to day 31 whatever the month's length (the
// range test compares numbers, so every day of the month is inside).
DateRangeText ThisMonthRange(const LocalDate& today);
// The previous calendar month, days 01 to 31; January's is December of the
// year before, and the year before 00 is 99.
DateRangeText LastMonthRange(const LocalDate& today);
// From 1 January of this year to today.
DateRangeText YearToDateRange(const LocalDate& today);
// The widest range: "00/00/00" to "99/99/99".
DateRangeText AllOrdersRange();
