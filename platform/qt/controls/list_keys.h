// SPDX-License-Identifier: GPL-3.0-or-later
// Keys of list entries for comparisons without regard to case. Each byte of a
// Windows-1252 text becomes its rank among the case-folded characters, so that
// comparing two keys byte by byte (shorter first on a tie) orders the texts as
// a comparison of their Unicode text without regard to case does. Ranks start
// at 1. Internal to platform/.
#pragma once

#include <cstddef>
#include <cstdint>

// The rank of one Windows-1252 byte.
unsigned char FoldedRank(unsigned char byte);
// Writes the key of `length` bytes into `key` (room for `length` bytes).
void FoldKey(const char* bytes, std::size_t length, char* key);
// Whether the key of `length` bytes of text is the `length` bytes of `key`.
bool FoldsTo(const char* bytes, const char* key, std::size_t length);
