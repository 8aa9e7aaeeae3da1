// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_checksum.h"

std::uint32_t RecordChecksum(const void* bytes, std::size_t count) {
    const auto* data = static_cast<const std::int8_t*>(bytes);
    std::uint32_t sum = 0;
    std::uint32_t mix = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        // Bytes 0x80 to 0xFF count as -128 to -1, widened with their sign.
        sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(data[i]));
        mix ^= sum;
    }
    return mix + sum;
}
