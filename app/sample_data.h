// SPDX-License-Identifier: GPL-3.0-or-later
// A small sample data set, for a newcomer who wants to see a filled window
// without data of their own (vantrel --demo) and for the run script on a
// machine without a display: a few made-up companies and their orders, dated
// in the weeks before today, so that "This month" and F5 find something, and
// Shift+F5 three orders late by the built-in transit times among others that
// are not; and orders of the year before, all arrived, so that the spending
// chart of all orders shows a year.
#pragma once

#include "platform/clock.h"

#include <string>

// Writes the sample into the data files that Store.CompanyFilePath and
// Store.OrderFilePath name (empty beforehand), through the record store; false
// when a write failed (the store has told the user).
bool WriteSampleData(const LocalDate& today);

// The date `days` days before `date`, as "MM/DD/YY".
std::string DateTextDaysBefore(const LocalDate& date, int days);
