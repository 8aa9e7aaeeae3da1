// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the setup dialog as data: which key of [Vantrel] each edit
// holds, its default, and how many characters it shows when the dialog opens
// and stores on OK. The two lengths differ on purpose for two keys: the tax
// rate shows up to 143 characters but stores 19, the dialling prefix shows 13
// but stores 15.
#pragma once

#include "store/settings.h"

#include <cstddef>

struct SetupField {
    int control;
    const SettingKey& key;
    int shownLength;  // characters read from the settings file into the edit
    int storedLength; // characters of the edit's text stored on OK
};

// In the order the dialog reads and stores them.
extern const SetupField SetupFields[];
extern const std::size_t SetupFieldCount;

// The modem ports the list offers, in this order.
extern const char* const ModemPortNames[];
extern const std::size_t ModemPortCount;

// The tax rate in percent from its text as stored: leading blanks skipped,
// then a decimal number with optional sign, fraction and exponent; a text
// that does not begin with a number gives 0. The decimal point is always ".",
// whatever the system's language.
float TaxRateFromText(const char* text);
