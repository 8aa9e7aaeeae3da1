// SPDX-License-Identifier: GPL-3.0-or-later
// The memo's address block, byte for byte.
#include "app/memo_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Feeds company records to BuildMemoText and compares the text exactly. CompanyWith turns an
// Address into a record whose unused bytes are filled with junk, and a table of cases blanks one
// part after another. A last test uses fields with no terminator at all, to check both where a
// field ends and how long the text can get.
struct Address {
    const char* name;
    const char* address1;
    const char* address2;
    const char* city;
    const char* state;
    const char* zip;
    const char* contact;
};

// Text in a field must end at its terminator: "Acme Tools" is followed by a null and then by x's,
// so a memo that copied the full field width would show them.
CompanyRecord CompanyWith(const Address& a) {
    CompanyRecord company;
    std::memset(&company, 'x', sizeof company); // bytes after each terminator are not text
    SetFieldText(company.CompanyName, a.name);
    SetFieldText(company.Address1, a.address1);
    SetFieldText(company.Address2, a.address2);
    SetFieldText(company.City, a.city);
    SetFieldText(company.State, a.state);
    SetFieldText(company.Zip, a.zip);
    SetFieldText(company.Contact, a.contact);
    return company;
}

// The rows show which parts vanish when blank. A blank name, second address line or contact takes
// its line with it, but a blank first address line stays as an empty line, and the city line keeps
// its punctuation. An empty company therefore still gives "\r\n,   \r\n".
TEST(MemoText, LayoutOfTheAddressBlock) {
    struct Case {
        const char* what;
        Address address;
        const char* text;
    } cases[] = {
        {"everything",
         {"Acme Tools", "12 Main St", "Suite 4", "Springfield", "IL", "62701", "Ann Lee"},
         "Acme Tools\r\n12 Main St\r\nSuite 4\r\nSpringfield, IL  62701\r\n\r\nAttn: Ann Lee\r\n\r\n"},
        {"no contact",
         {"Acme Tools", "12 Main St", "Suite 4", "Springfield", "IL", "62701", ""},
         "Acme Tools\r\n12 Main St\r\nSuite 4\r\nSpringfield, IL  62701\r\n"},
        {"no second address line",
         {"Acme Tools", "12 Main St", "", "Springfield", "IL", "62701", "Ann Lee"},
         "Acme Tools\r\n12 Main St\r\nSpringfield, IL  62701\r\n\r\nAttn: Ann Lee\r\n\r\n"},
        {"no first address line",
         {"Acme Tools", "", "Suite 4", "Springfield", "IL", "62701", ""},
         "Acme Tools\r\n\r\nSuite 4\r\nSpringfield, IL  62701\r\n"},
        {"no name",
         {"", "12 Main St", "", "Springfield", "IL", "62701", ""},
         "12 Main St\r\nSpringfield, IL  62701\r\n"},
        {"no city, state or zip",
         {"Acme Tools", "12 Main St", "", "", "", "", ""},
         "Acme Tools\r\n12 Main St\r\n,   \r\n"},
        {"nothing at all", {"", "", "", "", "", "", ""}, "\r\n,   \r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildMemoText(CompanyWith(c.address)), c.text) << c.what;
}

TEST(MemoText, FullFieldsFitTheClipboardBlock) {
    CompanyRecord company;
    std::memset(&company, 'W', sizeof company); // no terminators at all: each field ends at its width
    const std::string text = BuildMemoText(company);
    // The name field is 41 bytes wide; the line break right after the 41st W shows that reading
    // stops there and does not run on into the next field.
    EXPECT_EQ(text.substr(0, 43), std::string(41, 'W') + "\r\n");
    // At most 259 characters, so the text and its terminating null fit in 260 bytes.
    EXPECT_LT(text.size(), 260u);
}

} // namespace
