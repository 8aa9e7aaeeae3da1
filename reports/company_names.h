// SPDX-License-Identifier: GPL-3.0-or-later
// The company name of each CompanyID, gathered in one pass over the company
// file so that a report does not read the file again for every order. The
// first record that carries an identifier wins, as a search from the start of
// the file finds it; an identifier that no record carries has no name.
#pragma once

#include "store/records.h"

#include <cstdint>
#include <string_view>
#include <vector>

class CompanyNames {
public:
    void Add(const CompanyRecord& company);
    // The name of the first company with that identifier, or an empty text.
    std::string_view NameOf(std::int16_t companyID) const {
        const std::size_t slot = SlotOf(companyID);
        if (slot >= slots_.size())
            return {};
        return std::string_view(slots_[slot].name, slots_[slot].length);
    }
    // Whether a record carries that identifier.
    bool Knows(std::int16_t companyID) const {
        const std::size_t slot = SlotOf(companyID);
        return slot < slots_.size() && slots_[slot].known;
    }
    // Where the name is kept, for fetching it ahead of its use (the names of a
    // long report are far apart in memory, and each is wanted seldom); null
    // for an identifier that has none.
    const void* PlaceOf(std::int16_t companyID) const {
        const std::size_t slot = SlotOf(companyID);
        return slot < slots_.size() ? &slots_[slot] : nullptr;
    }

private:
    static std::size_t SlotOf(std::int16_t companyID) { return static_cast<std::uint16_t>(companyID); }

    // One name with its length in one cache line, indexed by the identifier's
    // 16 bits, up to the highest identifier seen.
    struct alignas(64) Slot {
        std::uint8_t length = 0;
        bool known = false;
        char name[sizeof(CompanyRecord::CompanyName)];
    };
    static_assert(sizeof(Slot) == 64);
    std::vector<Slot> slots_;
};
