// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/command_words.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool EscapableInDoubleQuotes(char c) {
    return c == '"' || c == '\\' || c == '$' || c == '`' || c == '\n';
}

} // namespace

std::vector<std::string> SplitCommandWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from the text of `word`, so that an empty pair of quotes still counts: a '' b
    // gives three words, the second empty.
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (IsBlank(c)) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\\') {
            // A backslash that ends the line adds no character.
            if (i + 1 < line.size())
                word += line[++i];
        } else if (c == '\'') {
            // Stops on the closing quote, which the outer loop then steps over; 'a'b gives the one
            // word ab.
            for (++i; i < line.size() && line[i] != '\''; ++i)
                word += line[i];
        } else if (c == '"') {
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                // Before any other character the backslash itself is kept: "a\b" stays a\b.
                if (line[i] == '\\' && i + 1 < line.size() && EscapableInDoubleQuotes(line[i + 1]))
                    ++i;
                word += line[i];
            }
        } else {
            word += c;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}
