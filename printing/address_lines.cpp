// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/address_lines.h"

// Each builder takes its text from the company record through FieldText; the postal and
// return-merchandise forms fill the same four slots, so the caller can measure and draw either
// alike.
std::string CityLine(const CompanyRecord& company) {
    return FieldText(company.City) + ", " + FieldText(company.State) + "  " + FieldText(company.Zip);
}

AddressLines PostalAddressLines(const CompanyRecord& company) {
    const std::string address2 = FieldText(company.Address2);
    // "5A" is dropped and "5 A" is kept, because blanks count too.
    if (address2.size() >= 3)
        return {FieldText(company.CompanyName), FieldText(company.Address1), address2, CityLine(company)};
    return {FieldText(company.CompanyName), FieldText(company.Address1), CityLine(company), ""};
}

AddressLines RmaAddressLines(const CompanyRecord& company) {
    return {FieldText(company.CompanyName), FieldText(company.RmaAddress1), FieldText(company.RmaAddress2), ""};
}

bool PrintsReturnLine(const std::string& line) {
    return line.size() > 3;
}
