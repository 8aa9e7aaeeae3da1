// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 text, as records and reports hold it, in UTF-8 for a terminal
// or a pipe. The five bytes that Windows-1252 leaves undefined become the C1
// control characters of the same number, so nothing is lost.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

std::string AnsiToUtf8(std::string_view text);

// The most bytes one byte becomes.
constexpr std::size_t Utf8BytesPerAnsiByte = 3;
// The same into `out`, which has room for Utf8BytesPerAnsiByte bytes for each
// byte of `text`; gives the count written.
std::size_t AnsiToUtf8(std::string_view text, char* out);
// Whether every byte is ASCII, which AnsiToUtf8 leaves as it is.
bool IsAsciiText(std::string_view text);

// UTF-8 text (a command's argument) in Windows-1252, each character to the
// byte AnsiToUtf8 gives it from; none when the text is not UTF-8 or holds a
// character that Windows-1252 has no byte for.
std::optional<std::string> Utf8ToAnsi(std::string_view text);
// Where the text stops being UTF-8: the offset of the first byte that begins
// no character (a malformed, overlong or surrogate sequence), or npos.
std::size_t FirstNonUtf8(std::string_view text);
