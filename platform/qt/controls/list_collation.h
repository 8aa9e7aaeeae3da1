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
//
// The keys are ICU's sort keys: compared byte by byte, a shorter one first on
// a tie, they order their texts so; no key byte is 0. ICU takes about 400 ns
// to make one for a name, so the key of a plain text (printable ASCII whose
// characters the language neither joins nor splits, as most company names
// are) is put together from a table: each character's weight, and the key's
// ending for each length, both taken from ICU's own keys when the locale is
// first used. A character whose own key does not have that plain form, or
// that takes part in a contraction of the language (Czech "ch", Danish
// "aa"), is not plain, and a text with one goes to ICU. The key from the table
// is ICU's key, byte for byte.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The collation of one locale, made when the locale is first used and never
// changed after: any thread may use it.
struct Collation;
// The collation of the locale the environment names now.
const Collation& CurrentCollation();

// The key of a plain text from the table into `key`, which has room for
// PlainKeyRoom(length) bytes (a few more than the key takes: they may be
// written over): its length, or PlainKeyNone for a text that is not plain,
// whose key only ICU makes.
constexpr std::size_t LongestPlainText = 64;
constexpr std::size_t PlainEndingRoom = 16;
constexpr std::size_t PlainKeyRoom(std::size_t length) {
    return 4 * (length < LongestPlainText ? length : LongestPlainText) + PlainEndingRoom;
}
constexpr std::size_t PlainKeyNone = static_cast<std::size_t>(-1);
std::size_t MakePlainCollationKey(const Collation& collation, const char* bytes, std::size_t length, char* key);
// The same appended to `key`; false, with nothing appended, for a text that is not plain.
bool AppendPlainCollationKey(const Collation& collation, const char* bytes, std::size_t length, std::vector<char>& key);
// ICU's key of any Windows-1252 text, appended to `key`.
void AppendLibraryCollationKey(const Collation& collation, const char* bytes, std::size_t length,
                               std::vector<char>& key);

// Negative, zero or positive as text a sorts before, with or after b.
int CompareCollated(std::u16string_view a, std::u16string_view b);
