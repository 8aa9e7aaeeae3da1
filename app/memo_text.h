// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a memo to a company: its address block, as pasted into a letter.
#pragma once

#include "store/records.h"

#include <string>

// Every line ends with CR LF: the name (when there is one), the first address
// line (always, empty or not), the second (when there is one), then "City, ST
// Zip" with two blanks before the zip (always), and, when there is a contact,
// an empty line, "Attn: " and the contact, and another empty line.
std::string BuildMemoText(const CompanyRecord& company);
