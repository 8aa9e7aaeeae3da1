#include "store/money_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

double TextToDouble(const char* text) {
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
        ++p;
    // from_chars takes a minus sign but not a plus sign.
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
        if (*p == '+' || *p == '-')
            return 0.0;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(p, p + std::strlen(p), value, std::chars_format::general);
    if (error != std::errc{} && error != std::errc::result_out_of_range)
        return 0.0;
    (void)end;
    return negative ? -value : value;
}

std::string MoneyText(double value) {
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (error != std::errc{})
        return "0.00";
    return std::string(buffer, end);
}
