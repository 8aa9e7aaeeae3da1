// SPDX-License-Identifier: GPL-3.0-or-later
// Money as the user sees and types it: text with two decimals, stored as
// single-precision numbers. The conversions ignore the user's locale: the
// files and the fields always use a decimal point.
#pragma once

#include <string>

// The standard text-to-number conversion: leading white space, an optional
// sign, the longest number that follows; 0 when the text holds no number.
// As for the tax rate, a number must begin with a digit or a point ("nan",
// "inf" and "infinity" give 0) and fit a single-precision float (else 0).
double TextToDouble(const char* text);
// Whether the text, blanks around it aside, is one number as TextToDouble
// reads it and nothing more: "1.50", " 2 ", "-.5", "1e3" are; "1,50", "12 kg",
// "nan" and an empty text are not.
bool IsWholeAmount(const char* text);

// "%.2f" of the value.
std::string MoneyText(double value);
