// SPDX-License-Identifier: GPL-3.0-or-later
// The collation key a plain text gets from the table is ICU's own, byte for
// byte, in the common order and in languages whose rules touch ASCII letters;
// a text with a character the table leaves out goes to ICU.
#include "platform/qt/controls/list_collation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

class ListCollationTest : public ::testing::Test {
protected:
    void TearDown() override { unsetenv("LC_COLLATE"); }
};

std::vector<char> PlainKey(const Collation& collation, const std::string& text, bool& plain) {
    std::vector<char> key;
    plain = AppendPlainCollationKey(collation, text.data(), text.size(), key);
    return key;
}

std::vector<char> LibraryKey(const Collation& collation, const std::string& text) {
    std::vector<char> key;
    AppendLibraryCollationKey(collation, text.data(), text.size(), key);
    return key;
}

// Company names as people type them: words in any case, digits, the
// punctuation of names, now and then a letter beyond ASCII.
std::vector<std::string> GeneratedNames() {
    const char* const words[] = {"Acme", "ACME", "acme",  "Chata",    "Aalborg",  "aardvark", "Ijssel",  "Istanbul",
                                 "yard", "Lynx", "Czech", "Dzsungel", "Llanelli", "Ochs",     "O'Brien", "A-1",
                                 "&",    "Co.",  "(Ltd)", "10",       "2nd",      "#5",       "Caf\xE9", "Stra\337e",
                                 "Zoo",  "zz",   "Hat",   "cH",       "aA",       "Ch.",      "x_y",     "50%"};
    std::mt19937 random(2027);
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i) {
        std::string name;
        const int count = 1 + static_cast<int>(random() % 4);
        for (int w = 0; w < count; ++w) {
            if (w > 0)
                name += random() % 5 == 0 ? "" : " ";
            name += words[random() % std::size(words)];
        }
        names.push_back(name);
    }
    names.push_back(std::string(60, 'a'));
    names.push_back(std::string(64, 'B'));
    names.push_back(std::string(70, 'c') + "d");
    return names;
}

TEST_F(ListCollationTest, APlainTextsKeyIsIcusOwnByteForByte) {
    struct Case {
        const char* locale;
        std::string plain;    // characters the table must take
        std::string notPlain; // characters joined with others by the language's rules
    };
    const Case cases[] = {
        {"C.UTF-8", "aAcChHzZ09 -'&.,(", ""}, {"en_US.UTF-8", "aAcChHiIyY09 -'&.,", ""},
        {"de_DE.UTF-8", "aAsS09 -", ""},      {"sv_SE.UTF-8", "aAvVwW09", ""},
        {"fr_CA.UTF-8", "aAeE09 -", ""},      {"tr_TR.UTF-8", "aA09", ""},
        {"lt_LT.UTF-8", "aA09", ""},          {"cs_CZ.UTF-8", "aAbB09", "cChH"},
        {"da_DK.UTF-8", "bB09", "aA"},        {"hu_HU.UTF-8", "aA09", "cCsSzZ"},
        {"cy_GB.UTF-8", "aA09", "cChH"},      {"ja_JP.UTF-8", "aA09", ""},
    };
    const std::vector<std::string> names = GeneratedNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        setenv("LC_COLLATE", c.locale, 1);
        const Collation& collation = CurrentCollation();
        std::vector<std::string> texts;
        for (int a = 0x20; a < 0x7F; ++a) {
            texts.emplace_back(1, static_cast<char>(a));
            for (int b = 0x20; b < 0x7F; ++b)
                texts.push_back({static_cast<char>(a), static_cast<char>(b)});
        }
        texts.insert(texts.end(), names.begin(), names.end());
        // A character whose weight is more than a byte at every place of a text.
        for (const char other : {'&', '%', '#'})
            for (std::size_t length = 1; length <= 20; ++length)
                for (std::size_t at = 0; at < length; ++at) {
                    texts.emplace_back(length, 'k');
                    texts.back()[at] = other;
                }
        std::size_t plainTexts = 0;
        for (const std::string& text : texts) {
            bool plain = false;
            const std::vector<char> key = PlainKey(collation, text, plain);
            if (plain) {
                ++plainTexts;
                ASSERT_EQ(key, LibraryKey(collation, text)) << "\"" << text << "\"";
            } else {
                EXPECT_TRUE(key.empty());
            }
        }
        EXPECT_GT(plainTexts, texts.size() / 4) << "the table takes most texts";
        for (const char character : c.plain) {
            bool plain = false;
            PlainKey(collation, std::string(1, character), plain);
            EXPECT_TRUE(plain) << "'" << character << "'";
        }
        for (const char character : c.notPlain) {
            bool plain = false;
            PlainKey(collation, std::string(1, character), plain);
            EXPECT_FALSE(plain) << "'" << character << "'";
        }
    }
}

TEST_F(ListCollationTest, TextsBeyondTheTableGoToIcu) {
    setenv("LC_COLLATE", "C.UTF-8", 1);
    const Collation& collation = CurrentCollation();
    const std::string others[] = {"", "Caf\xE9", "tab\there", std::string(65, 'a'), "line\r\nend", "\x7F"};
    for (const std::string& text : others) {
        bool plain = true;
        EXPECT_TRUE(PlainKey(collation, text, plain).empty());
        EXPECT_FALSE(plain) << "\"" << text << "\"";
    }
    // Such a character anywhere in a text, at every place of every length.
    for (const char other : {'\xE9', '\t', '\x7F'})
        for (std::size_t length = 1; length <= 13; ++length)
            for (std::size_t at = 0; at < length; ++at) {
                std::string text(length, 'k');
                text[at] = other;
                bool plain = true;
                EXPECT_TRUE(PlainKey(collation, text, plain).empty());
                EXPECT_FALSE(plain) << length << " letters, at " << at;
            }
}

} // namespace
