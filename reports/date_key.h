// SPDX-License-Identifier: GPL-3.0-or-later
// Date texts as the reports read them: "MM/DD/YY", split at "/" the way a
// tokenizer with that one delimiter splits it, each part read as a 16-bit
// signed decimal number, and compared as year * 10000 + month * 100 + day.
// Nothing checks the form: a missing part or one without digits reads as 0.
//
// For the comparison a two-digit year is taken in its century: 0 to 69 as
// 2000 to 2069, 70 to 99 as 1970 to 1999, so that a range may hold the 1990s
// and today; any other year counts as written ("1/5/1995" is "01/05/95").
// "00/00/00" (and so an empty date) stays before every date and "99/99/99"
// after every date (of parts that are not negative), as the "All orders"
// range needs.
#pragma once

#include <cstdint>
#include <string_view>

struct DateParts {
    int month = 0;
    int day = 0;
    int year = 0;
};

DateParts ReadDateText(const char* text);
// The same over a text of known length.
DateParts ReadDateText(std::string_view text);

constexpr std::int32_t StartOfAllDates = 0;        // the key of "00/00/00"
constexpr std::int32_t EndOfAllDates = 0x7FFFFFFF; // the key of "99/99/99"

// The year of a date as the comparison takes it.
int CenturyYear(int year);
std::int32_t DateKeyOf(const DateParts& parts);
std::int32_t DateKey(const char* text);
std::int32_t DateKey(std::string_view text);

// The range of a report: both ends included, compared as signed numbers.
struct ReportRange {
    DateParts from;
    DateParts to;
    std::int32_t fromKey = 0;
    std::int32_t toKey = 0;

    bool Holds(std::int32_t key) const { return fromKey <= key && key <= toKey; }
};

ReportRange MakeReportRange(const char* fromText, const char* toText);
