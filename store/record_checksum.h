// SPDX-License-Identifier: GPL-3.0-or-later
// The checksum that tells whether a record in memory has changed since it was
// loaded or saved: the main window writes a record only when it differs.
#pragma once

#include <cstddef>
#include <cstdint>

// Two 32-bit accumulators over the bytes taken as signed 8-bit values: the sum
// S (from 0) and the mix X (from 0xFFFFFFFF, X = X xor S after each byte);
// the result is X + S.
std::uint32_t RecordChecksum(const void* bytes, std::size_t count);
