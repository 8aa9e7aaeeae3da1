// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside the program (typed, pasted, read from a file) turned into
// the Windows-1252 bytes the program stores. One rule serves every way in:
// a character the code page has is kept; one it lacks becomes its closest
// letter or letters where there is one (Ł → L, ź → z, ő → o, "ﬁ" → "fi",
// a character and its combining accents as one); the rest cannot be stored
// and are left out, and counted so that the caller can say so.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct Windows1252Text {
    std::string bytes;        // the storable text
    std::size_t replaced = 0; // characters stored as their closest letters
    std::size_t refused = 0;  // characters left out; an invalid UTF-8 sequence counts as one
};

// The UTF-8 text as the program stores it.
Windows1252Text Utf8ToWindows1252(std::string_view utf8);
