// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/money_sum.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Splits a finite float into m * 2^e with an integer m below 2^24.
void Decompose(float value, std::uint32_t& mantissa, int& exponent) {
    std::uint32_t bits;
    // Copying the bytes reads the bit pattern without breaking the aliasing rules, as a pointer
    // cast would.
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    mantissa = bits & 0x7FFFFF;
    // Zero and subnormal numbers have no implied leading bit, and share one exponent.
    if (biased == 0) {
        exponent = -149;
    } else {
        mantissa |= 0x800000;
        // The bias of 127 plus the 23 fraction bits: 1.0 is stored with 127 and gives 2^23 *
        // 2^-23.
        exponent = biased - 150;
    }
}

// Cents of a magnitude of 2^54 dollars and more would not fit 64 bits.
constexpr int LargestExponent = 30;
// Below 2^-17 a magnitude rounds to no cent at all.
constexpr int SmallestExponent = -40;

} // namespace

std::optional<std::uint64_t> CentsOfAmount(float amount) {
    if (!std::isfinite(amount))
        return std::nullopt;
    std::uint32_t mantissa = 0;
    int exponent = 0;
    Decompose(amount, mantissa, exponent);
    if (exponent > LargestExponent)
        return std::nullopt;
    // Keeps the shift below at 40 or less. Zero, with exponent -149, would otherwise shift a
    // 64-bit number by 149, which is undefined.
    if (exponent < SmallestExponent)
        return 0;
    // The exact value in hundredths, rounded half to even as printf rounds it.
    const std::uint64_t scaled = static_cast<std::uint64_t>(mantissa) * 100u;
    if (exponent >= 0)
        return scaled << exponent;
    const int shift = -exponent;
    std::uint64_t cents = scaled >> shift;
    const std::uint64_t remainder = scaled - (cents << shift);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    // 0.125 is 12.5 cents: the remainder equals half and 12 is even, so it stays 12. 0.375 is 37.5
    // cents, and the odd 37 becomes 38.
    if (remainder > half || (remainder == half && (cents & 1u) != 0))
        ++cents;
    return cents;
}

// The caller needs room for up to 22 characters before `end`; no terminator is written. 1234567
// puts down 67, the point, 45, 23 and 1: 12345.67.
char* PutCentsBefore(std::uint64_t magnitude, bool negative, char* end) {
    // Two digits at a time, from the right: a report formats every amount.
    static constexpr char Pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    char* at = end;
    const std::uint64_t cents = magnitude % 100;
    std::uint64_t whole = magnitude / 100;
    at -= 2;
    std::memcpy(at, Pairs + 2 * cents, 2);
    *--at = '.';
    while (whole >= 100) {
        at -= 2;
        std::memcpy(at, Pairs + 2 * (whole % 100), 2);
        whole /= 100;
    }
    // One digit is written alone to avoid a leading zero, and a zero is still written: 5 cents
    // give 0.05.
    if (whole >= 10) {
        at -= 2;
        std::memcpy(at, Pairs + 2 * whole, 2);
    } else {
        *--at = static_cast<char>('0' + whole);
    }
    // The sign comes separately from the magnitude, so a negative amount that rounds to nothing
    // shows as -0.00.
    if (negative)
        *--at = '-';
    return at;
}

std::size_t FormatCents(std::uint64_t magnitude, bool negative, char* digits) {
    char reversed[32];
    char* const end = reversed + sizeof reversed;
    const char* const start = PutCentsBefore(magnitude, negative, end);
    const auto count = static_cast<std::size_t>(end - start);
    std::memcpy(digits, start, count);
    return count;
}

void MoneySum::BecomeApproximate() {
    // A second conversion would overwrite the running double with the cents of before, losing what
    // was added since.
    if (!exact_)
        return;
    approximate_ = static_cast<double>(cents_) / 100.0;
    exact_ = false;
}

void MoneySum::AddApproximately(float amount) {
    BecomeApproximate();
    approximate_ += static_cast<double>(amount);
}

void MoneySum::Add(const MoneySum& other) {
    if (exact_ && other.exact_) {
        std::int64_t sum = 0;
        // The result goes to `sum` first: on overflow cents_ is still whole for the conversion
        // below.
        if (!__builtin_add_overflow(cents_, other.cents_, &sum)) {
            cents_ = sum;
            return;
        }
    }
    BecomeApproximate();
    approximate_ += other.Value();
}

std::string MoneySum::Text() const {
    if (!exact_) {
        // The widest double has 309 digits before the point.
        char text[400];
        const int length = std::snprintf(text, sizeof text, "%.2f", approximate_);
        return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
    }
    // Negated as unsigned, because the lowest 64-bit number has no positive signed counterpart.
    const std::uint64_t magnitude = cents_ < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(cents_)
                                               : static_cast<std::uint64_t>(cents_);
    char digits[32];
    return std::string(digits, FormatCents(magnitude, cents_ < 0, digits));
}

std::string MoneySum::DollarsText() const {
    if (!exact_) {
        char text[400];
        const int length = std::snprintf(text, sizeof text, "%.0f", approximate_);
        return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
    }
    const std::uint64_t magnitude = cents_ < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(cents_)
                                               : static_cast<std::uint64_t>(cents_);
    // Adding 50 to the magnitude rounds halves away from zero: -1250 cents give -13. -49 cents
    // give 0, shown without a minus.
    const std::uint64_t dollars = (magnitude + 50) / 100;
    return (cents_ < 0 && dollars != 0 ? "-" : "") + std::to_string(dollars);
}
