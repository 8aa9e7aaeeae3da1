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

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// DateKey of a record's date field up to its first zero byte. A date of the
// form "MM/DD/YY" with its zero is read as one word: a report reads the date
// of every order.
template <std::size_t N>
std::int32_t DateKeyOfField(const char (&field)[N]) {
    static_assert(N >= 9);
    std::uint64_t word = 0;
    std::memcpy(&word, field, 8);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    // Each digit becomes its value and each "/" a zero; any other byte a value above 9.
    const std::uint64_t x = word ^ 0x30302F30302F3030ull;
    constexpr std::uint64_t Slashes = 0x0000FF0000FF0000ull;
    if (field[8] == '\0' && (((x | (x + 0x0606060606060606ull)) & 0xF0F0F0F0F0F0F0F0ull) | (x & Slashes)) == 0) {
        // Each pair of digits as a number in the first byte of the pair; none carries.
        const std::uint64_t pairs = x * 10 + (x >> 8);
        const auto month = static_cast<std::int32_t>(pairs & 0xFF);
        const auto day = static_cast<std::int32_t>((pairs >> 24) & 0xFF);
        const auto year = static_cast<std::int32_t>((pairs >> 48) & 0xFF);
        if ((month | day | year) == 0)
            return StartOfAllDates;
        if (month == 99 && day == 99 && year == 99)
            return EndOfAllDates;
        return (year <= 69 ? 2000 + year : 1900 + year) * 10000 + month * 100 + day;
    }
    std::size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return DateKey(std::string_view(field, length));
}

// The range of a report: both ends included, compared as signed numbers.
struct ReportRange {
    DateParts from;
    DateParts to;
    std::int32_t fromKey = 0;
    std::int32_t toKey = 0;

    bool Holds(std::int32_t key) const { return fromKey <= key && key <= toKey; }
};

ReportRange MakeReportRange(const char* fromText, const char* toText);
