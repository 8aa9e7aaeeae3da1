// SPDX-License-Identifier: GPL-3.0-or-later
// The sums of the order fields: the total shown beside the costs and the tax
// guessed from the tax rate. Plain functions of the fields' texts, computed in
// the precisions the program has always used, so that totals match to the cent.
#pragma once

// The total after one of the four cost fields lost the focus: each partial sum
// is rounded to single precision, the last addition is made in double precision.
double OrderTotalOfTexts(const char* orderCost, const char* shipCost, const char* tax, const char* misc);

struct TaxGuess {
    double tax;   // shown in the Tax field with two decimals
    double total; // shown in the Total field with two decimals
};

// The tax on merchandise and shipping together, at taxRate percent, and the
// total that adds the unrounded tax.
TaxGuess GuessTax(const char* orderCost, const char* shipCost, const char* misc, float taxRate);
