// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialer/number_forms.h"

namespace {

// Comparing against the range keeps this independent of the locale and valid for negative char
// values, which std::isdigit does not accept.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr const char* NoNumberText = "No number";

} // namespace

std::string NormalizeNumber(std::string_view number) {
    std::string dashed(number);
    for (char& c : dashed) {
        if (!IsDigit(c)) {
            c = '-';
        }
    }
    std::string result;
    for (std::size_t i = 0; i < dashed.size(); ++i) {
        result += dashed[i];
        // "(312) 555-0147" is "-312--555-0147" here and leaves as "-312-555-0147"; the leading
        // dash stays until StripTrunkPrefix removes it.
        if (dashed[i] == '-' && i + 1 < dashed.size() && dashed[i + 1] == '-') {
            ++i; // the second dash of a pair is dropped
        }
    }
    return result;
}

std::string StripTrunkPrefix(std::string_view number) {
    const std::size_t first = number.find_first_of("0123456789");
    if (first == std::string_view::npos) {
        return {};
    }
    number.remove_prefix(first);
    if (number.front() == '1') {
        number.remove_prefix(1);
        // The text may have been just "1", so emptiness is tested before front().
        if (!number.empty() && number.front() == '-') {
            number.remove_prefix(1);
        }
    }
    return std::string(number);
}

std::string StripAreaCode(std::string_view number) {
    if (number.size() <= 9) {
        return std::string(number);
    }
    const std::size_t first = number.find_first_of("0123456789");
    if (first == std::string_view::npos) {
        return {};
    }
    number.remove_prefix(first);
    // Removing more than the view holds is undefined, hence the clamp. "312-555-0147" becomes
    // "-555-0147" here, and the loop below leaves "555-0147".
    number.remove_prefix(number.size() < 3 ? number.size() : 3);
    while (!number.empty() && !IsDigit(number.front())) {
        number.remove_prefix(1);
    }
    return std::string(number);
}

DialButtonTexts DialButtonsFor(std::string_view numberToDial) {
    const std::string full = StripTrunkPrefix(NormalizeNumber(numberToDial));
    const std::string local = StripAreaCode(full);
    DialButtonTexts buttons{{full, "1-" + full, NoNumberText, NoNumberText}, {true, true, false, false}};
    // "1-312-555-0147" gives full "312-555-0147" and local "555-0147", so all four buttons are
    // filled. "555-0147" is its own local form and keeps the two-button set above.
    if (local != full) {
        buttons = {{local, "1-" + local, full, "1-" + full}, {true, true, true, true}};
    }
    return buttons;
}
