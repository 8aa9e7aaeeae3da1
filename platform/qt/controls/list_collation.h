// SPDX-License-Identifier: GPL-3.0-or-later
// The order of sorted list boxes and of the lists of sorted combo boxes, as
// the Windows list box had it: its comparison without regard to case
// followed the language's collation. The language is the locale's for
// collation (LC_ALL, else LC_COLLATE, else LANG; the common order of Unicode
// for C and POSIX). So an accent counts after the letters ("Eclair",
// "éclair", "Ecuador"), ß goes as ss and æ as ae where the language says so,
// spaces and punctuation come before digits and digits before letters;
// texts the collation holds equal (they differ in case only) keep the order
// in which they came. Internal to platform/.
#pragma once

#include <QString>

#include <cstddef>
#include <vector>

// Appends the collation key of a Windows-1252 text: keys compared byte by
// byte, a shorter one first on a tie, order their texts so. No key byte is 0.
void AppendCollationKey(const char* bytes, std::size_t length, std::vector<char>& key);
// Negative, zero or positive as text a sorts before, with or after b.
int CompareCollated(const QString& a, const QString& b);
