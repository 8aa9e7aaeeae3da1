// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ansi_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AnsiText, EveryByteComesBackFromItsUtf8) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::optional<std::string> back = Utf8ToAnsi(AnsiToUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
    EXPECT_EQ(Utf8ToAnsi("Caf\xC3\xA9 \xE2\x82\xAC 1Z"), std::optional<std::string>("Caf\xE9 \x80 1Z"));
    EXPECT_EQ(Utf8ToAnsi(""), std::optional<std::string>(""));
}

// Long runs of ASCII pass whole: a letter beyond ASCII anywhere in them, or
// none, gives the text that byte after byte gives.
TEST(AnsiText, ALongTextIsTheUtf8OfEachOfItsBytes) {
    for (std::size_t length : {0u, 7u, 31u, 32u, 33u, 100u}) {
        for (std::size_t at = 0; at <= length; ++at) {
            std::string text;
            for (std::size_t i = 0; i < length; ++i)
                text += static_cast<char>('a' + i % 26);
            if (at < length)
                text[at] = '\xE9';
            std::string byteByByte;
            for (const char c : text)
                byteByByte += AnsiToUtf8(std::string_view(&c, 1));
            EXPECT_EQ(AnsiToUtf8(text), byteByByte) << length << " bytes, the letter at " << at;
        }
    }
}

// A text is ASCII until one byte of it is not, wherever that byte lies: in a
// run of sixty-four bytes or after the last one.
TEST(AnsiText, AsciiTextIsToldFromTextWithOneByteBeyondIt) {
    EXPECT_TRUE(IsAsciiText(""));
    for (const std::size_t length : {1u, 63u, 64u, 65u, 130u}) {
        const std::string ascii(length, '\x7F');
        EXPECT_TRUE(IsAsciiText(ascii)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            for (const char beyond : {'\x80', '\xFF'}) {
                std::string text = ascii;
                text[at] = beyond;
                ASSERT_FALSE(IsAsciiText(text)) << length << " " << at;
            }
        }
    }
}

TEST(AnsiText, TextThatIsNotUtf8OrHasNoWindows1252ByteGivesNone) {
    for (const char* text : {
             "\x80",             // a continuation byte alone
             "caf\xC3",          // cut short
             "\xC3(",            // a lead byte without its continuation
             "\xC0\x80",         // overlong
             "\xED\xA0\x80",     // a surrogate
             "\xF4\x90\x80\x80", // beyond U+10FFFF
             "\xFF",             // never in UTF-8
             "\xC4\x80",         // U+0100, which Windows-1252 lacks
             "\xF0\x9F\x93\xA6", // a parcel emoji
         }) {
        EXPECT_FALSE(Utf8ToAnsi(text).has_value()) << text;
    }
}

TEST(AnsiText, FirstNonUtf8NamesWhereTheTextStopsBeingUtf8) {
    EXPECT_EQ(FirstNonUtf8(""), std::string_view::npos);
    EXPECT_EQ(FirstNonUtf8("Caf\xC3\xA9 \xF0\x9F\x93\xA6"), std::string_view::npos) << "an emoji is UTF-8";
    EXPECT_EQ(FirstNonUtf8("Caf\xE9 au lait"), 3u) << "Windows-1252 text";
    EXPECT_EQ(FirstNonUtf8("ab\xC3"), 2u);
    EXPECT_EQ(FirstNonUtf8("\xC3\xA9\xED\xA0\x80"), 2u);
}

} // namespace
