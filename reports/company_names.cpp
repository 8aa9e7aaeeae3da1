// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/company_names.h"

#include <algorithm>
#include <cstring>
#include <iterator>

// Stores a company's name in the slot numbered by its CompanyID, enlarging the table as needed and
// leaving a slot that is already known untouched.
void CompanyNames::Add(const CompanyRecord& company) {
    const std::size_t at = SlotOf(company.CompanyID);
    if (at >= slots_.size())
        slots_.resize(at + 1);
    Slot& slot = slots_[at];
    if (slot.known)
        return;
    // A name may fill its field without a terminating null, so the search ends at the field's end.
    const char* const end = std::find(std::begin(company.CompanyName), std::end(company.CompanyName), '\0');
    const std::string_view name(company.CompanyName, static_cast<std::size_t>(end - company.CompanyName));
    std::memcpy(slot.name, name.data(), name.size());
    slot.length = static_cast<std::uint8_t>(name.size());
    slot.known = true;
}
