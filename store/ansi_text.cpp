// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ansi_text.h"

#include "platform/windows1252.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// The UTF-8 of one byte: its bytes, padded to four, and how many there are.
struct Utf8Of {
    // Only the first `length` bytes are text; the zeros after them are padding.
    std::array<char, 4> bytes;
    std::uint8_t length;
};

// Three forms are enough because no Windows-1252 character lies above 0xFFFF; a four-byte
// character would come out wrong here.
constexpr Utf8Of Encode(char32_t c) {
    Utf8Of utf8{};
    if (c < 0x80) {
        utf8.bytes = {static_cast<char>(c), 0, 0, 0};
        utf8.length = 1;
    } else if (c < 0x800) {
        // The top five bits go in the lead byte and the low six in the next: 0xA9 becomes C2 A9.
        utf8.bytes = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0, 0};
        utf8.length = 2;
    } else {
        // Four bits, then six and six: the euro sign, 0x20AC, becomes E2 82 AC.
        utf8.bytes = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                      static_cast<char>(0x80 | (c & 0x3F)), 0};
        utf8.length = 3;
    }
    return utf8;
}

constexpr std::array<Utf8Of, 256> MakeTable() {
    std::array<Utf8Of, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[static_cast<std::size_t>(b)] = Encode(Windows1252Character(static_cast<unsigned char>(b)));
    return table;
}

// Worked out at compile time and indexed by the byte's unsigned value.
constexpr std::array<Utf8Of, 256> Table = MakeTable();

// The next character of UTF-8 text at `at`, which moves past it; none for a
// malformed, overlong or surrogate sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    // The caller must make sure that `at` is inside the text. It moves only on success, so after a
    // failure it still points at the lead byte.
    const auto lead = static_cast<std::uint8_t>(text[at]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot begin a character.
        return std::nullopt;
    }
    // Refuses a sequence cut off by the end of the text before its bytes are read: a lead that
    // needs two more, in a text of two bytes, gives 0 + 2 >= 2.
    if (at + static_cast<std::size_t>(extra) >= text.size())
        return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<std::uint8_t>(text[at + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits. For E2 82 AC, c goes from 0x2 to 0x82 to 0x20AC.
        c = (c << 6) | (next & 0x3F);
    }
    // The smallest character that needs each number of extra bytes. Anything below it is overlong:
    // C0 80 gives 0, which is less than 0x80.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < Smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    at += static_cast<std::size_t>(extra) + 1;
    return c;
}

std::optional<char> AnsiByteOf(char32_t c) {
    const int byte = Windows1252Byte(c);
    if (byte < 0)
        return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

std::optional<std::string> Utf8ToAnsi(std::string_view text) {
    std::string out;
    // Each character takes at least one byte of UTF-8 and gives exactly one here, so the result
    // never outgrows the input.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> c = NextCodePoint(text, at);
        if (!c)
            return std::nullopt;
        const std::optional<char> byte = AnsiByteOf(*c);
        if (!byte)
            return std::nullopt;
        out += *byte;
    }
    return out;
}

std::size_t FirstNonUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // Saved so that the result is the start of the bad sequence, not a byte within it.
        const std::size_t start = at;
        if (!NextCodePoint(text, at))
            return start;
    }
    return std::string_view::npos;
}

std::size_t AnsiToUtf8(std::string_view text, char* out) {
    const char* in = text.data();
    const char* const end = in + text.size();
    char* at = out;
    while (in != end) {
        // Reports are mostly ASCII, which passes 32 or eight bytes at a time.
        if (end - in >= 32) {
            // memcpy reads the words without requiring the text to be aligned.
            std::uint64_t words[4];
            std::memcpy(words, in, 32);
            // The mask picks the top bit of each byte, which is clear in ASCII. Joining the words
            // with "or" lets one test cover all 32 bytes.
            if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ull) == 0) {
                std::memcpy(at, in, 32);
                in += 32;
                at += 32;
                continue;
            }
        }
        std::uint64_t eight;
        // The length is tested first, so `eight` is loaded only when eight bytes remain.
        if (end - in >= 8 && (std::memcpy(&eight, in, 8), (eight & 0x8080808080808080ull) == 0)) {
            std::memcpy(at, in, 8);
            in += 8;
            at += 8;
            continue;
        }
        // The cast matters where char is signed: a byte from 0x80 up would otherwise be a negative
        // index. One byte is converted, then the loop tries the larger steps again.
        const Utf8Of& utf8 = Table[static_cast<std::uint8_t>(*in++)];
        std::memcpy(at, utf8.bytes.data(), utf8.length);
        at += utf8.length;
    }
    // The count is the only mark of the end, as no terminator is written.
    return static_cast<std::size_t>(at - out);
}

bool IsAsciiText(std::string_view text) {
    // Sixty-four bytes at a time, which the compiler does in vector registers.
    const char* in = text.data();
    std::size_t left = text.size();
    for (; left >= 64; left -= 64, in += 64) {
        std::uint64_t words[8];
        std::memcpy(words, in, 64);
        std::uint64_t any = 0;
        for (const std::uint64_t word : words)
            any |= word;
        if ((any & 0x8080808080808080ull) != 0)
            return false;
    }
    // The last bytes, at most 63, are tested singly.
    for (; left > 0; --left, ++in)
        if (static_cast<unsigned char>(*in) >= 0x80)
            return false;
    return true;
}

std::string AnsiToUtf8(std::string_view text) {
    // Sized for the worst case, then cut to the count written: "abc" is given 9 bytes and keeps 3.
    // The inner call is the overload that takes a buffer, and it finishes before resize shortens
    // the string.
    std::string out(text.size() * Utf8BytesPerAnsiByte, '\0');
    out.resize(AnsiToUtf8(text, out.data()));
    return out;
}
