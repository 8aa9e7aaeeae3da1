// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/command_words.h"

#include <gtest/gtest.h>

namespace {

// Runs SplitCommandWords over a table of command lines and compares the whole list of words, so
// their number, order and text must all match. A row pairs a line with its words, and the fixture
// hands one row at a time to the single test body.
struct WordsCase {
    const char* line;
    std::vector<std::string> words;
};

class CommandWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(CommandWords, SplitAsAShellWould) {
    EXPECT_EQ(SplitCommandWords(GetParam().line), GetParam().words);
}

// Quotes join the text they touch, so a''b is the one word ab, while a pair standing alone still
// gives a word, an empty one.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandWords,
    ::testing::Values(WordsCase{"", {}}, WordsCase{"   ", {}},
                      WordsCase{"libreoffice --writer", {"libreoffice", "--writer"}},
                      WordsCase{"  a\t b  ", {"a", "b"}},
                      WordsCase{"'/opt/My Office/bin/soffice' -n", {"/opt/My Office/bin/soffice", "-n"}},
                      WordsCase{"\"a \\\"b\\\" c\" d", {"a \"b\" c", "d"}},
                      WordsCase{"my\\ editor file", {"my editor", "file"}},
                      // no variables, no globbing, no command separators: all are plain text
                      WordsCase{"echo $HOME *.txt ; rm -rf x", {"echo", "$HOME", "*.txt", ";", "rm", "-rf", "x"}},
                      WordsCase{"a''b \"\"", {"ab", ""}}, WordsCase{"'unclosed quote", {"unclosed quote"}}));

} // namespace
