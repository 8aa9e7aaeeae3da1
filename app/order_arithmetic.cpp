// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/order_arithmetic.h"

#include "store/money_text.h"

// Parses the field texts afresh on each call and adds them up, keeping no state. The place of each
// cast decides where a sum is rounded, so regrouping the additions can change the result.
double OrderTotalOfTexts(const char* orderCost, const char* shipCost, const char* tax, const char* misc) {
    float t = static_cast<float>(TextToDouble(orderCost));
    t = static_cast<float>(TextToDouble(shipCost) + t);
    t = static_cast<float>(TextToDouble(tax) + t);
    return TextToDouble(misc) + t;
}

TaxGuess GuessTax(const char* orderCost, const char* shipCost, const char* misc, float taxRate) {
    const float cost = static_cast<float>(TextToDouble(orderCost));
    const double subtotal = cost + TextToDouble(shipCost);
    // Cost 100, shipping 20 and rate 5 give 120 * 5 * 0.01, a tax of about 6; with misc 1 the
    // total is about 127.
    const long double tax = static_cast<long double>(subtotal) * taxRate * static_cast<long double>(0.01f);
    const double total = TextToDouble(misc) + static_cast<float>(tax) + static_cast<float>(subtotal);
    return {static_cast<double>(tax), total};
}
