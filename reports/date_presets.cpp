// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/date_presets.h"

#include "reports/date_key.h"

#include <cstdio>

namespace {

// Turns dates into fixed-width "MM/DD/YY" text and derives the preset ranges from that text.
// DateText cuts the year to two digits first; the presets then replace characters by position or
// read the parts back, so each part must be exactly two characters wide.
std::string FormatDate(int month, int day, int year) {
    char text[40];
    std::snprintf(text, sizeof text, "%02i/%02i/%02i", month, day, year);
    return text;
}

// Today's text with its day (characters 4 and 5) replaced.
std::string WithDay(std::string text, const char* day) {
    if (text.size() >= 5)
        text.replace(3, 2, day);
    return text;
}

} // namespace

std::string DateText(const LocalDate& date) {
    // The second remainder brings a negative year into 0 to 99 as well: 2026 gives 26, and -1
    // gives -1, then 99.
    return FormatDate(date.month, date.day, ((date.year % 100) + 100) % 100);
}

DateRangeText ThisMonthRange(const LocalDate& today) {
    return {WithDay(DateText(today), "01"), WithDay(DateText(today), "31")};
}

DateRangeText LastMonthRange(const LocalDate& today) {
    const DateParts parts = ReadDateText(DateText(today).c_str());
    int month = parts.month - 1;
    int year = parts.year;
    if (parts.month == 1) {
        month = 12;
        year = year == 0 ? 99 : year - 1;
    }
    return {FormatDate(month, 1, year), FormatDate(month, 31, year)};
}

DateRangeText YearToDateRange(const LocalDate& today) {
    std::string from = DateText(today);
    from.replace(0, 2, "01");
    from.replace(3, 2, "01");
    return {from, DateText(today)};
}

DateRangeText AllOrdersRange() {
    return {"00/00/00", "99/99/99"};
}
