// SPDX-License-Identifier: GPL-3.0-or-later
// Phone texts and what the four buttons of the dial dialog read for each.
#pragma once

struct NumberCase {
    const char* phone;
    const char* button[4];
    bool localDiffers; // the last two buttons enabled
};

inline constexpr const char* NoNumber = "No number";

inline constexpr NumberCase NumberCases[] = {
    {"(312) 555-0147", {"555-0147", "1-555-0147", "312-555-0147", "1-312-555-0147"}, true},
    {"1-800-555-0199", {"555-0199", "1-555-0199", "800-555-0199", "1-800-555-0199"}, true},
    {"800.555.0199", {"555-0199", "1-555-0199", "800-555-0199", "1-800-555-0199"}, true},
    {"8005550199", {"5550199", "1-5550199", "8005550199", "1-8005550199"}, true},
    {"555-0147", {"555-0147", "1-555-0147", NoNumber, NoNumber}, false},
    {"123-4567", {"23-4567", "1-23-4567", NoNumber, NoNumber}, false},
    {"555 0147 x 34", {"0147--34", "1-0147--34", "555-0147--34", "1-555-0147--34"}, true},
    {"(  312 )  555 - 0147", {"555--0147", "1-555--0147", "312--555--0147", "1-312--555--0147"}, true},
    {"Call Bob", {"", "1-", NoNumber, NoNumber}, false},
};
