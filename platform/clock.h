// Today's date, as the program fills it into orders and report presets.
// Tests fix it through platform/seams.h.
#pragma once

struct LocalDate {
    int year;  // four digits
    int month; // 1 to 12
    int day;   // 1 to 31
};

LocalDate Today();
