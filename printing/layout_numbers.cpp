// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/layout_numbers.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace {

const char* SkipBlanks(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r' || *text == '\v' || *text == '\f')
        ++text;
    return text;
}

} // namespace

float InchesFromText(const char* text) {
    if (text == nullptr)
        return 0.0f;
    const char* first = SkipBlanks(text);
    const bool negative = *first == '-';
    if (*first == '-' || *first == '+')
        ++first;
    // Only digits or a point may start the number: "inf" and "nan" are words,
    // and would give no length to lay out.
    if (!((*first >= '0' && *first <= '9') || *first == '.'))
        return 0.0f;
    double number = 0.0;
    const auto [end, error] = std::from_chars(first, first + std::strlen(first), number, std::chars_format::general);
    if (end == first || error != std::errc())
        return 0.0f;
    return static_cast<float>(negative ? -number : number);
}

int PointsFromText(const char* text) {
    if (text == nullptr)
        return 0;
    const char* first = SkipBlanks(text);
    const bool negative = *first == '-';
    if (*first == '-' || *first == '+')
        ++first;
    int number = 0;
    const auto [end, error] = std::from_chars(first, first + std::strlen(first), number);
    if (end == first || error != std::errc())
        return 0;
    return negative ? -number : number;
}

int FontHeightForPoints(int points) {
    // Beyond the 16-bit range the program was built for a height means nothing;
    // keep the product from overflowing all the same.
    constexpr int Largest = 32767;
    const int bounded = points > Largest ? Largest : points < -Largest ? -Largest : points;
    return -((bounded * 100) / 72);
}

int LineAdvance(int height) {
    return static_cast<int>(1.1 * height);
}

int TruncateLength(double length) {
    if (length != length)
        return 0;
    if (length >= LongestLength)
        return LongestLength;
    if (length <= -LongestLength)
        return -LongestLength;
    return static_cast<int>(length);
}
