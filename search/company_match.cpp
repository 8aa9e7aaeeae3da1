// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/company_match.h"

#include <string>

// Upper-cases a copy of each name and looks for the already converted search text in it as a plain
// substring, so the record itself is left unchanged.
void UpperCaseLetters(char* text) {
    for (char* p = text; *p != '\0'; ++p) {
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    }
}

namespace {

// `field` is taken by value because the conversion overwrites it.
bool Contains(std::string field, const char* upperText) {
    UpperCaseLetters(field.data());
    return field.find(upperText) != std::string::npos;
}

} // namespace

bool CompanyMatches(const CompanyRecord& record, const char* upperText) {
    return Contains(FieldText(record.Contact), upperText) || Contains(FieldText(record.CompanyName), upperText);
}
