// SPDX-License-Identifier: GPL-3.0-or-later
// The four lines of the address block that a label or an envelope carries, and
// which lines of the user's own return address are printed.
#pragma once

#include "store/records.h"

#include <array>
#include <string>

using AddressLines = std::array<std::string, 4>;

// "City, ST  Zip": a comma and one blank after the city, two blanks before the zip.
std::string CityLine(const CompanyRecord& company);
// Name, first address line, then the second one when it has 3 or more
// characters and the city line; a shorter second line is left out and the
// city line moves up, leaving the fourth line empty.
AddressLines PostalAddressLines(const CompanyRecord& company);
// Name and the two return-merchandise lines; the fourth line is empty.
AddressLines RmaAddressLines(const CompanyRecord& company);
// A line of the user's return address is printed only when it has more than
// 3 characters; a shorter one takes no space.
bool PrintsReturnLine(const std::string& line);
