// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/date_key.h"

namespace {

// Turns date texts into signed 32-bit keys that compare in date order. ReadDateText splits a text
// into three numbers, DateKeyOf puts the year into its century and combines the parts, and
// MakeReportRange does both for each end of a range. No text is refused, so odd input still yields
// some key.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks, an optional sign, then digits up to the first other character; the
// number wraps as a 16-bit signed value would.
int ReadPart(const char* begin, const char* end) {
    const char* p = begin;
    while (p != end && IsBlank(*p))
        ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // Unsigned arithmetic gives the wrap without signed overflow: "40000" becomes -25536 and
    // "70000" becomes 4464.
    std::uint16_t value = 0;
    for (; p != end && IsDigit(*p); ++p)
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(*p - '0'));
    if (negative)
        value = static_cast<std::uint16_t>(0u - value);
    return static_cast<std::int16_t>(value);
}

// Two digits as a number, when both are digits.
bool TwoDigits(const char* at, int& value) {
    if (!IsDigit(at[0]) || !IsDigit(at[1]))
        return false;
    value = (at[0] - '0') * 10 + (at[1] - '0');
    return true;
}

} // namespace

DateParts ReadDateText(std::string_view text) {
    // "MM/DD/YY", the form nearly every date has, read at once: a report
    // reads the date of every order.
    DateParts fixed;
    if (text.size() == 8 && text[2] == '/' && text[5] == '/' && TwoDigits(text.data(), fixed.month) &&
        TwoDigits(text.data() + 3, fixed.day) && TwoDigits(text.data() + 6, fixed.year))
        return fixed;
    int parts[3] = {0, 0, 0};
    int count = 0;
    const char* p = text.data();
    const char* const end = text.data() + text.size();
    while (count < 3) {
        while (p != end && *p == '/')
            ++p;
        if (p == end)
            break;
        const char* start = p;
        while (p != end && *p != '/')
            ++p;
        parts[count++] = ReadPart(start, p);
    }
    return DateParts{parts[0], parts[1], parts[2]};
}

// A null pointer reads as an empty text, which gives three zeros.
DateParts ReadDateText(const char* text) {
    return ReadDateText(std::string_view(text == nullptr ? "" : text));
}

int CenturyYear(int year) {
    if (year >= 0 && year <= 69)
        return 2000 + year;
    if (year >= 70 && year <= 99)
        return 1900 + year;
    return year;
}

std::int32_t DateKeyOf(const DateParts& parts) {
    // Both special dates are recognised before the century rule applies. Otherwise "00/00/00"
    // would become 20000000, after the 1990s, and "99/99/99" 19999999, before the year 2000. An
    // ordinary "01/05/95" gives 19950105.
    if (parts.month == 0 && parts.day == 0 && parts.year == 0)
        return StartOfAllDates;
    if (parts.month == 99 && parts.day == 99 && parts.year == 99)
        return EndOfAllDates;
    // Each part is a 16-bit number, so the sum stays far inside 32 bits.
    return static_cast<std::int32_t>(CenturyYear(parts.year)) * 10000 + static_cast<std::int32_t>(parts.month) * 100 +
           static_cast<std::int32_t>(parts.day);
}

std::int32_t DateKey(const char* text) {
    return DateKeyOf(ReadDateText(text));
}

std::int32_t DateKey(std::string_view text) {
    return DateKeyOf(ReadDateText(text));
}

// The ends are not put in order: when the first date is later than the second, Holds is false for
// every key.
ReportRange MakeReportRange(const char* fromText, const char* toText) {
    ReportRange range;
    range.from = ReadDateText(fromText);
    range.to = ReadDateText(toText);
    range.fromKey = DateKeyOf(range.from);
    range.toKey = DateKeyOf(range.to);
    return range;
}
