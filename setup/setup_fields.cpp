// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/setup_fields.h"

#include "resources/resource_ids.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

const SetupField SetupFields[] = {
    {IDC_SETUPTAXRATE, Setting::TaxRate, Setting::TaxRate.longestValue, 19},
    {IDC_SETUPDIALPREFIX, Setting::DialingPrefix, Setting::DialingPrefixAtSetup, Setting::DialingPrefix.longestValue},
    {IDC_SETUPWPCOMMAND, Setting::WordProcessorEXE, 143, 143},
    {IDC_SETUPWPWORKDIR, Setting::WordProcessorWorkDir, 143, 143},
    {IDC_SETUPCOMPANYNAME, Setting::CompanyName, 99, 99},
    {IDC_SETUPADDRESS1, Setting::Address1, 99, 99},
    {IDC_SETUPADDRESS2, Setting::Address2, 99, 99},
    {IDC_SETUPCITYSTATEZIP, Setting::CityStateZip, 99, 99},
};
const std::size_t SetupFieldCount = sizeof SetupFields / sizeof SetupFields[0];

const char* const ModemPortNames[] = {"COM1", "COM2", "COM3", "COM4"};
const std::size_t ModemPortCount = sizeof ModemPortNames / sizeof ModemPortNames[0];

float TaxRateFromText(const char* text) {
    if (text == nullptr) {
        return 0.0f;
    }
    while (*text == ' ' || *text == '\t') {
        ++text;
    }
    const bool negative = *text == '-';
    if (*text == '+' || *text == '-') {
        ++text;
    }
    // Only digits or a point may start the number: no "inf", "nan" or hex.
    if (!((*text >= '0' && *text <= '9') || *text == '.')) {
        return 0.0f;
    }
    // Read in double precision, then kept in single, as a float is set from a
    // decimal text: rounding straight to single can differ in the last bit.
    double number = 0.0;
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), number, std::chars_format::general);
    if (error != std::errc() || !(std::fabs(number) <= std::numeric_limits<float>::max())) {
        return 0.0f;
    }
    const float value = static_cast<float>(number);
    return negative ? -value : value;
}
