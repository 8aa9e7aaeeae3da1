// SPDX-License-Identifier: GPL-3.0-or-later
// The text fields of a record read eight bytes at a time, for what looks at
// every order of a report: a word's lowest byte is the first byte on any
// machine. Reading a word past a field's end is for fields that lie inside
// their record, far enough from its end.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

constexpr std::uint64_t BlankWord = 0x2020202020202020ull;

inline std::uint64_t LoadWord(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, 8);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

inline void StoreWord(char* at, std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    std::memcpy(at, &word, 8);
}

// The bytes before the word's first zero byte, 8 when it has none.
inline std::size_t BeforeZero(std::uint64_t word) {
    const std::uint64_t zeros = (word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull;
    return zeros == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(zeros)) / 8;
}

// The word's first `count` bytes (eight at most), the others zero.
inline std::uint64_t FirstBytes(std::uint64_t word, std::size_t count) {
    return count >= 8 ? word : word & ((std::uint64_t{1} << (8 * count)) - 1);
}

// Copies `count` bytes (sixteen at most) by two words, or two halves of one,
// that overlap: no call, and no byte read or written outside the count.
inline void CopyShort(char* to, const char* from, std::size_t count) {
    if (count >= 8) {
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        std::memcpy(&first, from, 8);
        std::memcpy(&last, from + count - 8, 8);
        std::memcpy(to, &first, 8);
        std::memcpy(to + count - 8, &last, 8);
    } else if (count >= 4) {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::memcpy(&first, from, 4);
        std::memcpy(&last, from + count - 4, 4);
        std::memcpy(to, &first, 4);
        std::memcpy(to + count - 4, &last, 4);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            to[i] = from[i];
    }
}

// The length of the text at `at` up to its first zero byte, at most `most`;
// reads whole words, `most` rounded up to eight bytes.
inline std::size_t TextLength(const char* at, std::size_t most) {
    for (std::size_t done = 0; done < most; done += 8) {
        const std::size_t before = BeforeZero(LoadWord(at + done));
        if (before < 8)
            return done + before < most ? done + before : most;
    }
    return most;
}
