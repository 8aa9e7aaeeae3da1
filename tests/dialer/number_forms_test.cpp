// The dialable forms of a phone text, as the four buttons of the dial dialog
// show them.
#include "dialer/number_forms.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* None = "No number";

struct NumberCase {
    const char* phone;
    const char* button[4];
    bool localDiffers; // the last two buttons enabled
};

// One row per phone text: what buttons 200 to 203 read.
const NumberCase NumberCases[] = {
    {"(312) 555-0147", {"555-0147", "1-555-0147", "312-555-0147", "1-312-555-0147"}, true},
    {"1-800-555-0199", {"555-0199", "1-555-0199", "800-555-0199", "1-800-555-0199"}, true},
    {"800.555.0199", {"555-0199", "1-555-0199", "800-555-0199", "1-800-555-0199"}, true},
    {"8005550199", {"5550199", "1-5550199", "8005550199", "1-8005550199"}, true},
    {"555-0147", {"555-0147", "1-555-0147", None, None}, false},
    {"123-4567", {"23-4567", "1-23-4567", None, None}, false},
    {"555 0147 x 34", {"0147--34", "1-0147--34", "555-0147--34", "1-555-0147--34"}, true},
    {"(  312 )  555 - 0147", {"555--0147", "1-555--0147", "312--555--0147", "1-312--555--0147"}, true},
    {"Call Bob", {"", "1-", None, None}, false},
};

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
