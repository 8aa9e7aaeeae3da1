// SPDX-License-Identifier: GPL-3.0-or-later
// The dialable forms of a phone text, as the four buttons of the dial dialog
// show them.
#include "dialer/number_forms.h"
#include "tests/dialer/number_cases.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberForms, ButtonsOfEachPhoneText) {
    for (const NumberCase& c : NumberCases) {
        const DialButtonTexts buttons = DialButtonsFor(c.phone);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(buttons.text[k], c.button[k]) << c.phone << ", button " << 200 + k;
            EXPECT_EQ(buttons.enabled[k], k < 2 || c.localDiffers) << c.phone << ", button " << 200 + k;
        }
    }
}

TEST(NumberForms, RunsOfDashesHalveRoundingUp) {
    EXPECT_EQ(NormalizeNumber("1-2--3---4----5-----6"), "1-2-3--4--5---6");
    EXPECT_EQ(NormalizeNumber("(a)"), "--");
    EXPECT_EQ(NormalizeNumber("\xE9\xFF"
                              "7"),
              "-7"); // bytes above 127 are not digits
    EXPECT_EQ(NormalizeNumber(""), "");
}

TEST(NumberForms, TrunkPrefixAndAreaCode) {
    EXPECT_EQ(StripTrunkPrefix("--1-800"), "800");
    EXPECT_EQ(StripTrunkPrefix("1"), "");
    EXPECT_EQ(StripTrunkPrefix("18"), "8");
    EXPECT_EQ(StripTrunkPrefix("-2-1"), "2-1");
    EXPECT_EQ(StripTrunkPrefix("---"), "");
    EXPECT_EQ(StripAreaCode("123456789"), "123456789"); // nine characters are local already
    EXPECT_EQ(StripAreaCode("1234567890"), "4567890");
    EXPECT_EQ(StripAreaCode("312-------"), "");
}

} // namespace
