// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/money_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The number at the start of the text and where it ends; no number (and the
// end at the start) when there is none.
double ReadNumber(const char* text, const char*& end) {
    end = text;
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    // from_chars takes a minus sign but not a plus sign.
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // Only digits or a point may start the number, as for the tax rate: the
    // words "nan", "inf" and "infinity" are no amount.
    if (!((*p >= '0' && *p <= '9') || *p == '.'))
        return 0.0;
    double value = 0.0;
    const auto [last, error] = std::from_chars(p, p + std::strlen(p), value, std::chars_format::general);
    // Amounts are stored in single precision: one beyond its range is no amount either.
    if (error != std::errc{} || !(std::fabs(value) <= std::numeric_limits<float>::max()))
        return 0.0;
    end = last;
    return negative ? -value : value;
}

} // namespace

double TextToDouble(const char* text) {
    const char* end = nullptr;
    return ReadNumber(text, end);
}

bool IsWholeAmount(const char* text) {
    const char* end = nullptr;
    ReadNumber(text, end);
    if (end == text)
        return false;
    while (IsBlank(*end))
        ++end;
    return *end == '\0';
}

std::string MoneyText(double value) {
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (error != std::errc{})
        return "0.00";
    return std::string(buffer, end);
}
