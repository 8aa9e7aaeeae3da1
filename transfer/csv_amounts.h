// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts in CSV. Written with two decimals and a point, as the program shows
// them, when those two decimals read back as the same single-precision
// number; otherwise with the fewest digits that do (never three after the
// point, which could be taken for thousands: 39.7590), so an export keeps
// every amount exactly. NaN and the infinities are written "nan", "inf" and "-inf".
//
// Read with a decimal point, or with the decimal comma of a file separated by
// semicolons or tabs, and with thousands grouped by the other mark in groups
// of three digits: "1,234.50" (quoted) in a file separated by commas,
// "1.234,50" and "12,5" in one separated by semicolons. A single mark before
// exactly three digits, in a file where it could be either ("1.234" or
// "1,234" with semicolons or tabs), is refused as ambiguous.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

void AppendCsvAmount(std::string& out, float value);
// The same at `out`, which has room for LongestCsvAmount bytes; gives the end.
constexpr std::size_t LongestCsvAmount = 64;
char* WriteCsvAmount(char* out, float value);

enum class AmountProblem { None, NotANumber, Ambiguous };

// The amount of a field's text (blanks around it allowed, empty for 0), in a
// file of that separator; none, with why, when it is no amount or does not
// fit a single-precision field.
std::optional<float> CsvAmount(std::string_view text, char separator = ',', AmountProblem* problem = nullptr);
