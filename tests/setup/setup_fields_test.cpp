// SPDX-License-Identifier: GPL-3.0-or-later
// The setup dialog's fields as data, and the tax rate read from its text.
#include "setup/setup_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const SetupField* FieldOf(const std::string& key) {
    for (std::size_t i = 0; i < SetupFieldCount; ++i)
        if (key == SetupFields[i].key.name)
            return &SetupFields[i];
    return nullptr;
}

TEST(SetupFields, LengthsShownAndStored) {
    struct Case {
        const char* key;
        int control;
        const char* defaultValue;
        int shown;
        int stored;
    } cases[] = {
        {"TaxRate", 200, "0.00", 143, 19},       {"DialingPrefix", 201, "", 13, 15},
        {"WordProcessorEXE", 202, "", 143, 143}, {"WordProcessorWorkDir", 203, "", 143, 143},
        {"CompanyName", 204, "", 99, 99},        {"Address1", 205, "", 99, 99},
        {"Address2", 206, "", 99, 99},           {"CityStateZip", 207, "", 99, 99},
    };
    EXPECT_EQ(SetupFieldCount, std::size(cases));
    for (const Case& c : cases) {
        const SetupField* field = FieldOf(c.key);
        ASSERT_NE(field, nullptr) << c.key;
        EXPECT_EQ(field->control, c.control) << c.key;
        EXPECT_STREQ(field->key.defaultValue, c.defaultValue) << c.key;
        EXPECT_EQ(field->shownLength, c.shown) << c.key;
        EXPECT_EQ(field->storedLength, c.stored) << c.key;
    }
}

TEST(SetupFields, TaxRateFromText) {
    struct Case {
        const char* text;
        float rate;
    } cases[] = {
        {"7.25", 7.25f}, {"  8", 8.0f},  {"abc", 0.0f}, {"", 0.0f},     {"6.5%", 6.5f}, {".5", 0.5f},
        {"-1", -1.0f},   {"+2", 2.0f},   {"inf", 0.0f}, {"nan", 0.0f},  {"1e1", 10.0f}, {"0x10", 0.0f},
        {"1e99", 0.0f},  {"7,25", 7.0f}, {"- 3", 0.0f}, {"0.00", 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TaxRateFromText(c.text), c.rate) << c.text;
}

TEST(SetupFields, TaxRateIsReadInDoublePrecisionThenKeptInSingle) {
    // Just below a midpoint of two floats: in double precision it is the
    // midpoint, which rounds to the even float above; straight to single it
    // would round down.
    EXPECT_EQ(TaxRateFromText("1.00000017881393432"), static_cast<float>(1.00000017881393432));
    EXPECT_EQ(TaxRateFromText("1.00000017881393432"), 1.0f + 0x1p-22f);
    EXPECT_EQ(TaxRateFromText("7.25"), 7.25f);
}

} // namespace
