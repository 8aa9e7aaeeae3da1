// SPDX-License-Identifier: GPL-3.0-or-later
// Today's date and the time: the system's local clock, or what a test fixed.
#include "platform/clock.h"
#include "platform/seams.h"

#include <ctime>
#include <optional>

namespace {

// Gives the date and time from the system's local clock unless they have been fixed. The date can
// be fixed alone, while the time runs on; SetNow fixes both, and UseSystemClock releases both.
std::optional<LocalDate> fixedToday;
std::optional<LocalTime> fixedTime;

std::tm LocalClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

LocalDate Today() {
    if (fixedToday) {
        return *fixedToday;
    }
    const std::tm local = LocalClock();
    // tm_year counts from 1900 and tm_mon from 0: 95 and 11 stand for December 1995.
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

LocalTime Now() {
    LocalTime now{};
    if (fixedTime) {
        now = *fixedTime;
    } else {
        const std::tm local = LocalClock();
        // tm_sec can be 60 in a leap second; it is given as 59.
        now = LocalTime{{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                        local.tm_hour,
                        local.tm_min,
                        local.tm_sec < 60 ? local.tm_sec : 59};
    }
    // A SetToday after SetNow thus changes the date and leaves the fixed time of day.
    now.date = Today();
    return now;
}

void SetToday(LocalDate date) {
    fixedToday = date;
}

void SetNow(LocalTime time) {
    fixedToday = time.date;
    fixedTime = time;
}

void UseSystemClock() {
    fixedToday.reset();
    fixedTime.reset();
}
