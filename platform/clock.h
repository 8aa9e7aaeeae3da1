// SPDX-License-Identifier: GPL-3.0-or-later
// Today's date and the time of day, as the program fills dates into orders and
// report presets and names its backups. Tests fix them through platform/seams.h.
#pragma once

struct LocalDate {
    int year;  // four digits
    int month; // 1 to 12
    int day;   // 1 to 31
};

struct LocalTime {
    LocalDate date;
    int hour;   // 0 to 23
    int minute; // 0 to 59
    int second; // 0 to 59
};

LocalDate Today();
// Today's date (the same as Today()) with the time of day.
LocalTime Now();
