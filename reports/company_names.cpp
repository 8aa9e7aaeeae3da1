#include "reports/company_names.h"

namespace {

std::size_t SlotOf(std::int16_t companyID) {
    return static_cast<std::uint16_t>(companyID);
}

constexpr std::size_t SlotCount = 65536;

} // namespace

void CompanyNames::Add(const CompanyRecord& company) {
    if (known_.empty()) {
        names_.resize(SlotCount);
        known_.resize(SlotCount);
    }
    const std::size_t slot = SlotOf(company.CompanyID);
    if (known_[slot])
        return;
    known_[slot] = true;
    names_[slot] = FieldText(company.CompanyName);
}

std::string_view CompanyNames::NameOf(std::int16_t companyID) const {
    if (known_.empty())
        return {};
    return names_[SlotOf(companyID)];
}
