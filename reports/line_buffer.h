// SPDX-License-Identifier: GPL-3.0-or-later
// A report line put together in columns in a buffer of its own, then
// appended once, and the texts of a record's fields as the reports take them.
// Every column of a report is bounded (the widest amount a float gives has 39
// digits), so a line never needs more than the buffer.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// "%.2f" of a single-precision amount into `digits` (64 bytes); the length.
std::size_t FormatAmount(float amount, char* digits);

// A field's text up to its terminator, at most `width` characters of it.
template <std::size_t N>
std::string_view Cut(const char (&field)[N], std::size_t width) {
    std::size_t length = 0;
    while (length < N && length < width && field[length] != '\0')
        ++length;
    return std::string_view(field, length);
}

// A field's whole text, never past its end.
template <std::size_t N>
std::string_view Whole(const char (&field)[N]) {
    return Cut(field, N);
}

class LineBuffer {
public:
    // "%*s": right-aligned in `width`; a longer text takes more room.
    void Right(std::string_view value, std::size_t width) {
        if (value.size() < width)
            Blanks(width - value.size());
        Text(value);
    }
    // "%-*s": left-aligned in `width`.
    void Left(std::string_view value, std::size_t width) {
        Text(value);
        if (value.size() < width)
            Blanks(width - value.size());
    }
    // "%*.2f" of a single-precision amount.
    void Amount(float amount, std::size_t width) {
        char digits[64];
        Right(std::string_view(digits, FormatAmount(amount, digits)), width);
    }
    void Text(std::string_view value) {
        if (value.empty())
            return; // an empty view may carry no pointer at all
        std::memcpy(line_ + length_, value.data(), value.size());
        length_ += value.size();
    }
    void Char(char c) { line_[length_++] = c; }
    std::string_view View() const { return std::string_view(line_, length_); }

private:
    void Blanks(std::size_t count) {
        std::memset(line_ + length_, ' ', count);
        length_ += count;
    }

    char line_[256];
    std::size_t length_ = 0;
};
