// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside turned into the bytes the program stores: kept where the
// code page has the character, its closest letter where it does not, refused
// and counted where there is none.
#include "platform/windows1252.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* utf8;
    const char* bytes; // Windows-1252
    std::size_t replaced;
    std::size_t refused;
};

const Case Cases[] = {
    {"", "", 0, 0},
    {"Krak\u00f3w \u20ac \u00bd \u2122 \u2013", "Krak\xF3w \x80 \xBD \x99 \x96", 0, 0},
    {"\u0141\u00f3d\u017a",
     "L\xF3"
     "dz",
     2, 0},
    {"Dvo\u0159\u00e1k", "Dvor\xE1k", 1, 0},
    {"Erd\u0151s", "Erdos", 1, 0},
    // Letters with combining accents count as the letters they show.
    {"\u0141o\u0301dz\u0301",
     "L\xF3"
     "dz",
     2, 0},
    {"\u0130stanbul \u015e\u0131\u015fli", "Istanbul Sisli", 4, 0},
    {"\u0110or\u0111e", "Dorde", 2, 0},
    {"Stra\u00dfe GRO\u1e9eE",
     "Stra\xDF"
     "e GROSSE",
     1, 0},
    {"\ufb01le \uff46\uff55\uff4c\uff4c 1\u20442", "file full 1/2", 6, 0},
    {"5 \u2212 3 \u2010 x", "5 - 3 - x", 2, 0},
    {"\u6771\u4eac", "", 0, 2},
    {"a\U0001F600b \u03a9", "ab ", 0, 2},
    {"a\xFF"
     "b",
     "ab", 0, 1},           // not UTF-8
    {"\u0301x", "x", 0, 1}, // an accent with no letter before it
};

TEST(Windows1252Text, EachCharacterIsKeptReplacedByItsClosestLetterOrRefused) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.utf8);
        const Windows1252Text text = Utf8ToWindows1252(c.utf8);
        EXPECT_EQ(text.bytes, c.bytes);
        EXPECT_EQ(text.replaced, c.replaced);
        EXPECT_EQ(text.refused, c.refused);
    }
}

} // namespace
