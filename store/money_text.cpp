// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/money_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

double TextToDouble(const char* text) {
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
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
    const auto [end, error] = std::from_chars(p, p + std::strlen(p), value, std::chars_format::general);
    (void)end;
    // Amounts are stored in single precision: one beyond its range is no amount either.
    if (error != std::errc{} || !(std::fabs(value) <= std::numeric_limits<float>::max()))
        return 0.0;
    return negative ? -value : value;
}

std::string MoneyText(double value) {
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (error != std::errc{})
        return "0.00";
    return std::string(buffer, end);
}
