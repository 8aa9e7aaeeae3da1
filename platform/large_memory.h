// SPDX-License-Identifier: GPL-3.0-or-later
// Memory for one large buffer that is filled once from its start, such as the
// records an import makes before it writes them: taken from the system as
// zeroed pages that it may back with huge pages, so that filling hundreds of
// megabytes costs a few hundred page faults instead of one for every 4 KB,
// and given back whole.
//
// - LargeMemory(bytes) reserves `bytes` of zeroed memory; Data() is null when
//   the system has none to give (Bytes() is then 0). Pages are only taken as
//   they are first touched, so a reservation larger than what is used costs
//   address space only.
// - The memory is given back when the object goes; a moved-from one holds none.
#pragma once

#include <cstddef>

class LargeMemory {
public:
    LargeMemory() = default;
    explicit LargeMemory(std::size_t bytes);
    ~LargeMemory();
    LargeMemory(LargeMemory&& other) noexcept;
    LargeMemory& operator=(LargeMemory&& other) noexcept;
    LargeMemory(const LargeMemory&) = delete;
    LargeMemory& operator=(const LargeMemory&) = delete;

    char* Data() const { return data_; }
    std::size_t Bytes() const { return bytes_; }

private:
    char* data_ = nullptr;
    std::size_t bytes_ = 0;
};
