// SPDX-License-Identifier: GPL-3.0-or-later
// The company name of each CompanyID, gathered in one pass over the company
// file so that a report does not read the file again for every order. The
// first record that carries an identifier wins, as a search from the start of
// the file finds it; an identifier that no record carries has no name.
#pragma once

#include "store/records.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CompanyNames {
public:
    void Add(const CompanyRecord& company);
    // The name of the first company with that identifier, or an empty text.
    std::string_view NameOf(std::int16_t companyID) const;

private:
    // Where each name lies in text_, indexed by the identifier's 16 bits: one
    // small slot for every possible value, so the table stays in the cache.
    struct Slot {
        std::uint32_t offset = 0;
        std::uint8_t length = 0;
        bool known = false;
    };
    std::vector<Slot> slots_;
    std::string text_;
};
