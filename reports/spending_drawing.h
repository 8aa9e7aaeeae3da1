// SPDX-License-Identifier: GPL-3.0-or-later
// The spending chart drawn on a device context (the dialog's surface, a
// printer page, a bitmap for a PNG file, a recording DC in tests), in
// device units of MM_TEXT: the range as the title with the total beside it,
// a legend, then vertical bars of the months and under them horizontal bars
// of the companies. Each bar is drawn in one colour for the orders that have
// arrived and in a second for the part of it on orders not arrived; its
// height (or length) is proportional to its amount, from a zero line, and
// its amount is written at its end. Colours are of the classic 16.
//
// Where month bars stand too close for their amounts in cents, the amounts
// are written in whole dollars; closer still, they are left out, and the
// month labels under the bars are written every so many months. The text
// form has every number in any case. Where "Other" holds far more than the
// largest company, its bar is drawn broken (see BreakOther).
#pragma once

#include "platform/gdi.h"
#include "reports/spending_chart.h"

constexpr COLORREF SpendingArrivedColour = RGB(0, 0, 128);     // navy
constexpr COLORREF SpendingOutstandingColour = RGB(255, 0, 0); // red
constexpr COLORREF SpendingGridColour = RGB(128, 128, 128);    // gray
constexpr COLORREF SpendingGroundColour = RGB(192, 192, 192);  // light gray

struct SpendingLook {
    // The labels' font: the listing's on screen; its height, negative, is
    // the character height in device units.
    LOGFONT font;
    // Fill the area light gray and frame it, as the screen shows it; paper stays white.
    bool ground;
};

// The listing font's description at that character height.
LOGFONT SpendingFontOfHeight(int characterHeight);
// The look for a page or a picture of that size: the font grows with it.
SpendingLook SpendingLookFor(int width, int height, bool ground);

void DrawSpendingChart(HDC dc, const RECT& area, const SpendingChart& chart, const SpendingLook& look);

// The title: "Spending for MM/DD/YY to MM/DD/YY", the range as the reports print it.
std::string SpendingTitle(const SpendingChart& chart);
// "Total: $ 1080.00", as the order report's total line gives it.
std::string SpendingTotalText(const SpendingChart& chart);
