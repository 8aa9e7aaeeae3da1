// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/csv_amounts.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Whether the value's two-decimal text reads back as the value, and its
// number of hundredths. Exact: the value times 100 and its distance to the
// nearest whole number are exact in double precision, and the text reads
// back as the value when that distance is within half the gap to the next
// float on its side (a tie goes to the float of even last bit).
bool TwoDecimalsReadBack(float value, long long& cents) {
    // Infinities and NaN have no decimal text, and the bound keeps the hundredths under about
    // 1e17, which a long long holds. `cents` stays unset on this return, so the caller may use it
    // only after true.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15f)
        return false;
    // A float's 24 significant bits times 100, which takes 7, need at most 31 of a double's 53, so
    // nothing is rounded here.
    const double hundred = static_cast<double>(value) * 100.0;
    const double whole = std::nearbyint(hundred);
    cents = static_cast<long long>(whole);
    const double error = whole - hundred;
    if (error == 0.0)
        return true;
    int exponent = 0;
    const double mantissa = std::frexp(static_cast<double>(value), &exponent);
    // frexp gives a mantissa from 0.5 up to 1, so neighbouring floats lie 2^(exponent - 24) apart,
    // but never closer than 2^-149, the spacing of the subnormals. For 39.76 the exponent is 6 and
    // the gap 2^-18.
    double gap = std::ldexp(1.0, std::max(exponent - 24, -149));
    // At a power of two the floats nearer zero lie half as far apart as those beyond it, so an
    // error on that side gets half the allowance. At the smallest spacing both sides are equal.
    const bool towardZero = (error < 0) != (value < 0);
    if (towardZero && std::fabs(mantissa) == 0.5 && exponent - 24 > -149)
        gap /= 2;
    const double limit = gap * 50.0; // half the gap, in hundredths
    if (std::fabs(error) != limit)
        return std::fabs(error) < limit;
    return (std::bit_cast<std::uint32_t>(value) & 1u) == 0;
}

// Takes the sign from the value, since zero hundredths can't carry one: -0.0 becomes "-0.00". 3975
// hundredths give 39, then 7 and 5: "39.75".
char* WriteCents(char* out, float value, long long cents) {
    const unsigned long long magnitude = static_cast<unsigned long long>(std::llabs(cents));
    if (std::signbit(value))
        *out++ = '-';
    out = std::to_chars(out, out + 24, magnitude / 100).ptr;
    *out++ = '.';
    *out++ = static_cast<char>('0' + magnitude % 100 / 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// `lower` must be lowercase letters alone: setting bit 0x20 folds A-Z onto a-z, and no other byte
// turns into a letter by it.
bool SameLetters(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] | 0x20) != lower[i])
            return false;
    return true;
}

// Digits grouped by `mark` in threes after a first group of one to three:
// the digits alone, or false.
bool Ungrouped(std::string_view text, char mark, std::string& digits) {
    // The first group may have one to three digits, each later one exactly three, and at least one
    // mark is required: "1,234,567" passes, "1234,567" and "12,34" fail. The digits are appended,
    // so a minus already in `digits` stays; after false they may be incomplete.
    std::size_t group = 0;
    bool first = true;
    for (const char c : text) {
        if (c == mark) {
            if ((first && (group == 0 || group > 3)) || (!first && group != 3))
                return false;
            first = false;
            group = 0;
            continue;
        }
        if (!IsDigit(c))
            return false;
        digits += c;
        ++group;
    }
    return !first && group == 3;
}

// The whole text must be consumed, so "12abc" is refused, as is a number too large for a float. An
// exponent is accepted.
std::optional<float> Parsed(const std::string& number) {
    float value = 0.0f;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (error != std::errc{} || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

} // namespace

char* WriteCsvAmount(char* out, float value) {
    long long cents = 0;
    if (TwoDecimalsReadBack(value, cents))
        return WriteCents(out, value, cents);
    if (std::isnan(value)) {
        const std::string_view nan = std::signbit(value) ? "-nan" : "nan";
        return std::copy(nan.begin(), nan.end(), out);
    }
    char* const start = out;
    // One byte is held back for the zero that may be added below.
    out = std::to_chars(out, out + LongestCsvAmount - 1, value).ptr;
    // Three digits after the point read as thousands where the point groups
    // them (LibreOffice in German takes 39.759 for 39759): a fourth digit
    // makes the number unmistakable and changes nothing.
    const std::string_view written(start, static_cast<std::size_t>(out - start));
    // For "39.759" the size is 6 and the point at 2, leaving 3 digits, so it becomes "39.7590". A
    // zero put after an exponent would change the number, hence the test for one.
    const std::size_t point = written.find('.');
    if (point != std::string_view::npos && written.size() - point - 1 == 3 &&
        written.find_first_of("eE") == std::string_view::npos)
        *out++ = '0';
    return out;
}

void AppendCsvAmount(std::string& out, float value) {
    char buffer[LongestCsvAmount];
    out.append(buffer, WriteCsvAmount(buffer, value));
}

std::optional<float> CsvAmount(std::string_view text, char separator, AmountProblem* problem) {
    AmountProblem ignored = AmountProblem::None;
    AmountProblem& why = problem != nullptr ? *problem : ignored;
    // Set first, so that each plain refusal below already carries its reason; success and the
    // ambiguous case overwrite it.
    why = AmountProblem::NotANumber;
    text = Trimmed(text);
    if (text.empty()) {
        why = AmountProblem::None;
        return 0.0f;
    }
    std::string number;
    if (text.front() == '+' || text.front() == '-') {
        // Only a minus is passed on, because from_chars accepts no leading plus.
        if (text.front() == '-')
            number += '-';
        text.remove_prefix(1);
    }
    if (SameLetters(text, "nan") || SameLetters(text, "inf") || SameLetters(text, "infinity")) {
        why = AmountProblem::None;
        const float value = text[0] == 'n' || text[0] == 'N' ? std::nanf("") : HUGE_VALF;
        return number.empty() ? value : -value;
    }
    // Refuses a sign with nothing after it and also a second sign: without this, "+-5" would reach
    // from_chars as "-5" and be read.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.' || text.front() == ','))
        return std::nullopt;
    const std::size_t lastComma = text.rfind(',');
    const std::size_t lastPoint = text.rfind('.');
    const std::size_t commas = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
    const std::size_t points = static_cast<std::size_t>(std::count(text.begin(), text.end(), '.'));
    const bool decimalCommaFile = separator != ',';
    char decimal = '.';
    char grouping = '\0';
    // With both marks present the later one is the decimal mark: in "1.234,50" the comma. It must
    // suit the separator and occur once; a file separated by tabs may use either.
    if (commas > 0 && points > 0) {
        decimal = lastComma > lastPoint ? ',' : '.';
        grouping = decimal == ',' ? '.' : ',';
        if ((separator == ',' && decimal != '.') || (separator == ';' && decimal != ',') ||
            std::count(text.begin(), text.end(), decimal) != 1)
            return std::nullopt;
    } else if (commas + points == 1) {
        const char mark = commas == 1 ? ',' : '.';
        const std::size_t after = text.size() - 1 - text.find(mark);
        // A mark at the very start, as in ",234", has no thousands before it and so isn't
        // ambiguous.
        const bool threeDigits = after == 3 && std::all_of(text.end() - 3, text.end(), IsDigit);
        if (decimalCommaFile && threeDigits && text.find(mark) > 0) {
            why = AmountProblem::Ambiguous;
            return std::nullopt;
        }
        // With commas as separator "1,234" is grouped and gives 1234, while "1,5" fails in
        // Ungrouped. With semicolons "12,5" is a decimal, and a lone point, as in "1.25", stays
        // one too.
        if (mark == ',') {
            if (decimalCommaFile)
                decimal = ',';
            else
                grouping = ',';
        }
    } else if (commas > 1 || points > 1) {
        // A repeated mark can only group thousands, and must be the one that the file doesn't use
        // for decimals: "1.234.567" needs semicolons or tabs, "1,234,567" commas.
        grouping = commas > 1 ? ',' : '.';
        decimal = grouping == ',' ? '.' : ',';
        if ((grouping == ',') == decimalCommaFile)
            return std::nullopt;
    }
    // Without a decimal mark this is npos, and `whole` takes the entire text.
    const std::size_t decimalAt = text.find(decimal);
    const std::string_view whole = text.substr(0, decimalAt);
    if (grouping != '\0') {
        if (!Ungrouped(whole, grouping, number))
            return std::nullopt;
    } else {
        number.append(whole);
    }
    if (decimalAt != std::string_view::npos) {
        // from_chars reads only a point, whichever mark the file used: "1.234,50" arrives as
        // "1234.50".
        number += '.';
        number.append(text.substr(decimalAt + 1));
    }
    const std::optional<float> value = Parsed(number);
    if (value)
        why = AmountProblem::None;
    return value;
}
