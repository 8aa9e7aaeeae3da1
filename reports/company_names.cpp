#include "reports/company_names.h"

void CompanyNames::Add(const CompanyRecord& company) {
    names_.try_emplace(company.CompanyID, FieldText(company.CompanyName));
}

std::string_view CompanyNames::NameOf(std::int16_t companyID) const {
    const auto found = names_.find(companyID);
    return found == names_.end() ? std::string_view() : std::string_view(found->second);
}
