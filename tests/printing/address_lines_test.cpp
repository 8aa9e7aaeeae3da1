// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the address block and of the return address, and the numbers
// of the dialogs' texts.
#include "printing/address_lines.h"
#include "printing/layout_numbers.h"

#include <gtest/gtest.h>

namespace {

// Checks the lines built for an address and the numbers read from dialog text. Company fills a
// record in which only the second address line varies, because its length decides whether the city
// line moves up. The number tests run one table of texts through both the inch and the point
// reading.
CompanyRecord Company(const char* address2) {
    CompanyRecord company{};
    SetFieldText(company.CompanyName, "Acme Tools");
    SetFieldText(company.Address1, "1 Main St");
    SetFieldText(company.Address2, address2);
    SetFieldText(company.City, "Springfield");
    SetFieldText(company.State, "IL");
    SetFieldText(company.Zip, "62701");
    SetFieldText(company.RmaAddress1, "Returns Dept");
    SetFieldText(company.RmaAddress2, "PO Box 9");
    return company;
}

TEST(AddressLines, SecondAddressLineOfThreeCharactersIsKept) {
    EXPECT_EQ(PostalAddressLines(Company("Ste")),
              (AddressLines{"Acme Tools", "1 Main St", "Ste", "Springfield, IL  62701"}));
}

TEST(AddressLines, ShortSecondAddressLineMovesTheCityLineUp) {
    const AddressLines expected{"Acme Tools", "1 Main St", "Springfield, IL  62701", ""};
    // Two characters are too few for a line of their own, so "#2" gives the same four entries as
    // an empty text, the last one blank.
    EXPECT_EQ(PostalAddressLines(Company("#2")), expected);
    EXPECT_EQ(PostalAddressLines(Company("")), expected);
}

TEST(AddressLines, RmaAddressLeavesOutCityStateAndZip) {
    // "Suite 5" must not appear: the RMA address has its own two lines.
    EXPECT_EQ(RmaAddressLines(Company("Suite 5")), (AddressLines{"Acme Tools", "Returns Dept", "PO Box 9", ""}));
}

TEST(AddressLines, CityLineOfEmptyFieldsKeepsItsPunctuation) {
    // What stays is the comma and space after the city and the two spaces before the zip.
    EXPECT_EQ(CityLine(CompanyRecord{}), ",   ");
}

TEST(AddressLines, ReturnLinesOfThreeCharactersOrFewerAreSkipped) {
    EXPECT_FALSE(PrintsReturnLine(""));
    EXPECT_FALSE(PrintsReturnLine("Apt"));
    // Here four characters are needed, while the second address line above is kept from three.
    EXPECT_TRUE(PrintsReturnLine("Apt4"));
}

TEST(LayoutNumbers, TextsConvertLikeTheDialogReadsThem) {
    struct Case {
        const char* text;
        float inches;
        int points;
    };
    // Points stop at the first character that is not a digit: "1e1" is 10 inches but 1 point.
    const Case cases[] = {
        {"0.94", 0.94f, 0}, {"  3.50in", 3.5f, 3},  {"12", 12.0f, 12}, {"", 0.0f, 0},     {"abc", 0.0f, 0},
        {"-0.5", -0.5f, 0}, {"+2", 2.0f, 2},        {".5", 0.5f, 0},   {"1e1", 10.0f, 1}, {"13.7", 13.7f, 13},
        {"inf", 0.0f, 0},   {"-infinity", 0.0f, 0}, {"nan", 0.0f, 0},  {"0x10", 0.0f, 0}, {"- 3", 0.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(InchesFromText(c.text), c.inches) << c.text;
        EXPECT_EQ(PointsFromText(c.text), c.points) << c.text;
    }
    // A number too large gives 0, not the largest value.
    EXPECT_EQ(PointsFromText("99999999999999"), 0);
}

TEST(LayoutNumbers, FontHeightIsTheNegativeCharacterHeight) {
    EXPECT_EQ(FontHeightForPoints(12), -16);
    // 13 points at 4 to 3 make 17.33, which is rounded away from zero to 18.
    EXPECT_EQ(FontHeightForPoints(13), -18);
    EXPECT_EQ(FontHeightForPoints(0), 0);
    // Sizes above 32767 count as 32767.
    EXPECT_EQ(FontHeightForPoints(1000000000), FontHeightForPoints(32767));
}

} // namespace
