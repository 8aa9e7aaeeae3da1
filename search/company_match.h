// SPDX-License-Identifier: GPL-3.0-or-later
// The matching rule of the company search: part of the contact's name or of
// the company's name, without regard to the case of the letters A to Z.
#pragma once

#include "store/records.h"

// Converts the letters a to z to upper case, in place; other bytes (accented
// letters among them) stay as they are.
void UpperCaseLetters(char* text);

// True when the record's Contact, or else its CompanyName, contains the search
// text, which the caller has already converted with UpperCaseLetters. An empty
// text is contained in every text.
bool CompanyMatches(const CompanyRecord& record, const char* upperText);
