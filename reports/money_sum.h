// SPDX-License-Identifier: GPL-3.0-or-later
// Money added up as it is listed. An order's amount is a single-precision
// number; its line shows it to the cent, rounded half to even from its exact
// value. A sum takes each amount in those whole cents and adds the cents as
// whole numbers, so a total is the sum of the amounts its lines show, to the
// cent, whatever the number of lines or the order they are added in: a report
// of 200,000 orders added up in single precision was hundreds of dollars off.
//
// An amount beyond what 64-bit cents hold, or one that is not a number (a
// damaged record), turns the sum into a double-precision one from then on,
// which is shown as printf's "%.2f" shows it.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The amount's magnitude in whole cents as "%.2f" rounds it; none when it is
// not finite or too large for 64-bit cents.
std::optional<std::uint64_t> CentsOfAmount(float amount);
// "%.2f" of that many cents, with "-" before them when `negative`, into
// `digits` (32 bytes); the length.
std::size_t FormatCents(std::uint64_t magnitude, bool negative, char* digits);
// The same written backwards from `end`, so that it ends there; gives where it starts.
char* PutCentsBefore(std::uint64_t magnitude, bool negative, char* end);

class MoneySum {
public:
    void Add(float amount) { Add(amount, exact_ ? CentsOfAmount(amount) : std::nullopt); }
    // Add of an amount whose cents are known: `cents` is CentsOfAmount(amount).
    void Add(float amount, std::optional<std::uint64_t> cents) {
        // At most 2^54 * 100 < 2^61 cents: the magnitude fits a signed number.
        if (exact_ && cents) {
            const auto magnitude = static_cast<std::int64_t>(*cents);
            std::int64_t sum = 0;
            if (!__builtin_add_overflow(cents_, std::signbit(amount) ? -magnitude : magnitude, &sum)) {
                cents_ = sum;
                return;
            }
        }
        AddApproximately(amount);
    }
    void Add(const MoneySum& other);
    // False once an amount could not be taken in cents.
    bool Exact() const { return exact_; }
    // The sum in cents, while it is exact.
    std::int64_t Cents() const { return cents_; }
    // The sum in dollars, approximate when it is not exact.
    double Value() const { return exact_ ? static_cast<double>(cents_) / 100.0 : approximate_; }
    // Whether "%.2f" shows a minus sign.
    bool Negative() const { return exact_ ? cents_ < 0 : std::signbit(approximate_); }
    // "%.2f" of the sum.
    std::string Text() const;
    // The sum in whole dollars, half a dollar away from zero: "1081", "-13".
    std::string DollarsText() const;
    bool operator==(const MoneySum&) const = default;

private:
    void BecomeApproximate();
    void AddApproximately(float amount);

    std::int64_t cents_ = 0;
    double approximate_ = 0.0;
    bool exact_ = true;
};
