// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside the program (typed, pasted, read from a file) turned into
// the Windows-1252 bytes the program stores. One rule serves every way in:
// a character the code page has is kept; one it lacks becomes its closest
// letter or letters where there is one (Ł → L, ź → z, ő → o, "ﬁ" → "fi",
// a character and its combining accents as one); the rest cannot be stored
// and are left out, and counted so that the caller can say so. The code page's own table, which
// every conversion of the program uses, is here too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The characters of the bytes 0x80 to 0x9F, the only bytes in which
// Windows-1252 differs from Latin-1: every other byte is the character of its
// own number. The five bytes the code page leaves undefined stand for the
// control characters of their own number, so that no byte is lost on its way
// out of the program and back.
constexpr char16_t Windows1252HighCharacters[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The character of one byte.
constexpr char16_t Windows1252Character(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? Windows1252HighCharacters[byte - 0x80] : static_cast<char16_t>(byte);
}

// The byte of one character, or -1 when the code page has none for it.
constexpr int Windows1252Byte(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<int>(character);
    for (int i = 0; i < 32; ++i) {
        if (Windows1252HighCharacters[i] == character)
            return 0x80 + i;
    }
    return -1;
}

struct Windows1252Text {
    std::string bytes;        // the storable text
    std::size_t replaced = 0; // characters stored as their closest letters
    std::size_t refused = 0;  // characters left out; an invalid UTF-8 sequence counts as one
};

// The UTF-8 text as the program stores it.
Windows1252Text Utf8ToWindows1252(std::string_view utf8);
