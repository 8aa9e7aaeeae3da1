// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/memo_text.h"

// Appends the fields to one string from top to bottom. An optional field is read into a local
// first, so an empty one adds neither text nor line end.
std::string BuildMemoText(const CompanyRecord& company) {
    std::string text;
    if (const std::string name = FieldText(company.CompanyName); !name.empty()) {
        text += name + "\r\n";
    }
    text += FieldText(company.Address1) + "\r\n";
    if (const std::string address2 = FieldText(company.Address2); !address2.empty()) {
        text += address2 + "\r\n";
    }
    // With city, state and zip all empty, this line still holds a comma and three blanks.
    text += FieldText(company.City) + ", " + FieldText(company.State) + "  " + FieldText(company.Zip) + "\r\n";
    if (const std::string contact = FieldText(company.Contact); !contact.empty()) {
        text += "\r\nAttn: " + contact + "\r\n\r\n";
    }
    return text;
}
