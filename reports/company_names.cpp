// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/company_names.h"

namespace {

std::size_t SlotOf(std::int16_t companyID) {
    return static_cast<std::uint16_t>(companyID);
}

constexpr std::size_t SlotCount = 65536;

} // namespace

void CompanyNames::Add(const CompanyRecord& company) {
    if (slots_.empty())
        slots_.resize(SlotCount);
    Slot& slot = slots_[SlotOf(company.CompanyID)];
    if (slot.known)
        return;
    const std::string name = FieldText(company.CompanyName); // at most 41 bytes
    slot = Slot{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint8_t>(name.size()), true};
    text_ += name;
}

std::string_view CompanyNames::NameOf(std::int16_t companyID) const {
    if (slots_.empty())
        return {};
    const Slot& slot = slots_[SlotOf(companyID)];
    return std::string_view(text_).substr(slot.offset, slot.length);
}
