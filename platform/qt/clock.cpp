// Today's date: the system's local date, or the one a test fixed.
#include "platform/clock.h"
#include "platform/seams.h"

#include <ctime>
#include <optional>

namespace {
std::optional<LocalDate> fixedToday;
}

LocalDate Today() {
    if (fixedToday) {
        return *fixedToday;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SetToday(LocalDate date) {
    fixedToday = date;
}

void UseSystemClock() {
    fixedToday.reset();
}
