// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/csv_dates.h"

#include "reports/date_key.h"

namespace {

// Digits from `at`, at least `fewest` and at most `most` of them.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t fewest, std::size_t most, int& value) {
    // Stops after `most` digits and then fails if another follows, so "123/4/25" isn't taken as
    // month 12. On failure `at` may have moved; callers give up then.
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && at - start < most && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + (text[at++] - '0');
    return at - start >= fewest && (at == text.size() || text[at] < '0' || text[at] > '9');
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

bool IsDay(int year, int month, int day) {
    // February has 29 here; the last line takes that day back outside leap years, so 1900 refuses
    // it and 2000 allows it. The month is checked before it indexes the table.
    static constexpr int Days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > Days[month - 1])
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month != 2 || day < 29 || leap;
}

// The number in `digits` digits, zeros before it.
void PutDigits(std::string& text, int value, int digits) {
    // Room for four digits, the most asked for. Filled from the last digit backwards: 5 in two
    // digits gives "05".
    char bytes[4];
    for (int i = digits - 1; i >= 0; --i) {
        bytes[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    text.append(bytes, static_cast<std::size_t>(digits));
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<std::string> StoredDate(std::string_view text) {
    text = Trimmed(text);
    // An empty date is a valid result, distinct from the none of a refused one.
    if (text.empty())
        return std::string();
    int month = 0;
    int day = 0;
    int year = 0;
    std::size_t at = 0;
    bool fourDigits = false;
    // Only the full ten-character form counts as ISO; "2025-1-5" goes to the other branch and
    // fails there.
    if (text.size() == 10 && text[4] == '-') {
        if (!ReadNumber(text, at, 4, 4, year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, 2, month) ||
            !Expect(text, at, '-') || !ReadNumber(text, at, 2, 2, day))
            return std::nullopt;
        fourDigits = true;
    } else {
        if (!ReadNumber(text, at, 1, 2, month) || !Expect(text, at, '/') || !ReadNumber(text, at, 1, 2, day) ||
            !Expect(text, at, '/'))
            return std::nullopt;
        const std::size_t yearStart = at;
        // ReadNumber lets three digits through, so the length is checked again.
        if (!ReadNumber(text, at, 2, 4, year) || (at - yearStart != 2 && at - yearStart != 4))
            return std::nullopt;
        fourDigits = at - yearStart == 4;
    }
    // Text left after the year, such as a time, refuses the date.
    if (at != text.size())
        return std::nullopt;
    // The calendar check needs the century, since February 29 depends on the full year.
    const int fullYear = fourDigits ? year : CenturyYear(year);
    if (!IsDay(fullYear, month, day))
        return std::nullopt;
    // A two-digit year stands for this one only when the reports read it back as it.
    const bool shortened = !fourDigits || CenturyYear(year % 100) == year;
    // "%02d/%02d/%02d", or the year in four digits; an import makes one for each order.
    std::string stored;
    // 2025-01-05 is stored as "01/05/25", but 1965-01-05 as "01/05/1965", because 65 would be read
    // back as 2065.
    PutDigits(stored, month, 2);
    stored += '/';
    PutDigits(stored, day, 2);
    stored += '/';
    PutDigits(stored, shortened ? year % 100 : year, shortened ? 2 : 4);
    return stored;
}
