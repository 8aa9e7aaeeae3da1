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
    // Indexed by the identifier's 16 bits: one slot for every possible value.
    std::vector<std::string> names_;
    std::vector<bool> known_;
};
