// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the label and envelope dialogs from their texts as typed.
#pragma once

// Inches as a single-precision number: leading blanks skipped, then a decimal
// number with optional sign, fraction and exponent; a text that does not begin
// with a number gives 0. The decimal point is always ".", whatever the
// system's language.
float InchesFromText(const char* text);
// Points as an integer read the same way (its leading whole number); 0 when
// the text does not begin with one or the number is out of range.
int PointsFromText(const char* text);
// The font height to ask for: a negative height is a character height, in
// hundredths of an inch, truncated toward zero (12 points give -16).
int FontHeightForPoints(int points);
// A line's advance within an address block: 1.1 times its height, truncated.
int LineAdvance(int height);
// A length in hundredths of an inch truncated toward zero. A size typed far
// beyond any paper gives a length held at LongestLength either way, so the
// lines placed from it and their negated tops stay in range.
inline constexpr int LongestLength = 1 << 28;
int TruncateLength(double length);
