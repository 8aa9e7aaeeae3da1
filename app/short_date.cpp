// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/short_date.h"

#include <cstdio>

// Takes each number modulo 100, so 7 March 2026 gives the eight-character 03/07/26.
std::string ShortDateText(const LocalDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.month % 100, date.day % 100, date.year % 100);
    return text;
}
