// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/list_keys.h"

#include "platform/qt/controls/text_encoding.h"

#include <QChar>

#include <algorithm>
#include <array>

namespace {

// Turns Windows-1252 bytes into ranks that ignore case, so a search compares bytes through one
// table. A byte's rank is its folded character's place among the distinct folded ones, from 1: "A"
// and "a" share one. FoldKey ranks the sought text once, and FoldsTo then checks each candidate
// against that key.
std::array<unsigned char, 256> MakeRanks() {
    std::array<char16_t, 256> folded{};
    for (int b = 0; b < 256; ++b) {
        folded[static_cast<std::size_t>(b)] =
            QChar(Windows1252ToUnicode(static_cast<unsigned char>(b))).toCaseFolded().unicode();
    }
    std::array<char16_t, 256> sorted = folded;
    std::sort(sorted.begin(), sorted.end());
    const auto end = std::unique(sorted.begin(), sorted.end());
    std::array<unsigned char, 256> ranks{};
    for (std::size_t b = 0; b < 256; ++b) {
        // Byte 0 ends a text and never reaches a key; every other folded
        // character has fewer than 255 below it.
        ranks[b] = static_cast<unsigned char>(std::lower_bound(sorted.begin(), end, folded[b]) - sorted.begin() + 1);
    }
    return ranks;
}

const std::array<unsigned char, 256>& Ranks() {
    // Built on the first call; C++ makes other threads wait until it is complete.
    static const std::array<unsigned char, 256> ranks = MakeRanks();
    return ranks;
}

} // namespace

unsigned char FoldedRank(unsigned char byte) {
    return Ranks()[byte];
}

// Writes exactly `length` bytes to `key`, with no ending zero.
void FoldKey(const char* bytes, std::size_t length, char* key) {
    const auto& ranks = Ranks();
    for (std::size_t i = 0; i < length; ++i) {
        key[i] = static_cast<char>(ranks[static_cast<unsigned char>(bytes[i])]);
    }
}

// `bytes` must hold at least `length` bytes; a longer text matches by its beginning, and length 0
// matches everything.
bool FoldsTo(const char* bytes, const char* key, std::size_t length) {
    const auto& ranks = Ranks();
    for (std::size_t i = 0; i < length; ++i) {
        // Without the cast, ranks above 127 would differ from their stored form where char is
        // signed.
        if (static_cast<char>(ranks[static_cast<unsigned char>(bytes[i])]) != key[i]) {
            return false;
        }
    }
    return true;
}
