// SPDX-License-Identifier: GPL-3.0-or-later
// Phone-number clean-up for the dial dialog: plain text in, text out.
//
// The phone fields are free text ("(312) 555-0147", "800.555.0199"). The dial
// dialog turns such a text into a full form (no trunk prefix) and a local form
// (no area code), each dialable as it stands.
#pragma once

#include <string>
#include <string_view>

// Every character that is not 0-9 becomes a dash; then, left to right, a dash
// that follows a dash is dropped and the scan goes on after it, so a run of n
// dashes becomes n/2 dashes rounded up.
std::string NormalizeNumber(std::string_view number);

// Drops everything before the first digit, then a leading 1, then one dash
// after it. A text without a digit becomes empty.
std::string StripTrunkPrefix(std::string_view number);

// Texts of at most 9 characters are already local. Otherwise drops what stands
// before the first digit, the three characters after it (the area code) and
// the non-digits that follow.
std::string StripAreaCode(std::string_view number);

// What the four number buttons of the dial dialog show.
struct DialButtonTexts {
    std::string text[4]; // buttons 200 to 203
    bool enabled[4];
};

// The full form is NormalizeNumber then StripTrunkPrefix of the phone text; the
// local form is StripAreaCode of the full form. Where the two are the same,
// the last two buttons keep "No number" and stay disabled.
DialButtonTexts DialButtonsFor(std::string_view numberToDial);
