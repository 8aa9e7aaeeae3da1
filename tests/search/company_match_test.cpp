// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/company_match.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks the company search, which looks for a text in the company name or the contact.
// CompanyMatches takes its search text already in upper case, so the tests pass typed text through
// UpperCaseLetters first. That step changes only the plain letters, which is why accented letters
// match only in the case they are stored in.
CompanyRecord Company(const char* name, const char* contact) {
    CompanyRecord record{};
    SetFieldText(record.CompanyName, name);
    SetFieldText(record.Contact, contact);
    return record;
}

} // namespace

TEST(UpperCaseLetters, ChangesOnlyTheLettersAToZ) {
    // The two \xE9 bytes, the blanks, the hyphen and the digits must come out as they went in.
    char text[] = "roe \xE9t\xE9 Supply-12";
    UpperCaseLetters(text);
    EXPECT_STREQ(text, "ROE \xE9T\xE9 SUPPLY-12");
}

TEST(CompanyMatches, ByContactOrNameWithoutRegardToCase) {
    struct Case {
        const char* name;
        const char* contact;
        const char* search; // as typed
        bool matches;
    };
    const Case cases[] = {
        {"Acme Tools", "Jane Roe", "roe", true},         // by the contact
        {"Roe Supply", "", "roe", true},                 // by the name
        {"Acme Tools", "Jane Roe", "ACME T", true},      //
        {"Acme Tools", "Jane Roe", "Supply", false},     //
        {"Acme Tools", "", "", true},                    // an empty text matches
        {"Caf\xE9 Bleu", "", "caf\xE9", true},           // accented letters match exactly
        {"Caf\xC9 Bleu", "", "caf\xE9", false},          // but not across case
        {"Acme Tools", "Jane Roe", "Jane Roe X", false}, // longer than the field
    };
    for (const Case& c : cases) {
        std::string search = c.search;
        UpperCaseLetters(search.data());
        EXPECT_EQ(CompanyMatches(Company(c.name, c.contact), search.c_str()), c.matches)
            << c.name << " / " << c.contact << " / " << c.search;
    }
}

TEST(CompanyMatches, ReadsAContactWithoutTerminatorToTheEndOfItsField) {
    CompanyRecord record{};
    // No zero byte is left in the contact, so a reader that did not stop at the field's width
    // would go on into the extension and find XROE.
    std::memset(record.Contact, 'x', sizeof record.Contact);
    std::memcpy(record.ContactExt, "ROE", 4); // right after the contact field
    EXPECT_FALSE(CompanyMatches(record, "XROE"));
    EXPECT_TRUE(CompanyMatches(record, "XXX"));
}
