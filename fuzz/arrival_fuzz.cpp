// SPDX-License-Identifier: GPL-3.0-or-later
// An order's dates, Ship Via and Status as anyone may leave them in the order
// file, and a [Transit] section as anyone may write it: the expected arrival
// and the judgement whatever they hold.
//
// The first four lines are the Order Date, Ship Date, Ship Via and Status;
// every further line is a key=value line of the section.
#include "fuzz/fuzz_support.h"
#include "late/expected_arrival.h"
#include "reports/date_key.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

void CheckDate(std::string_view text) {
    const std::optional<LocalDate> date = ReadCalendarDate(text);
    if (!date)
        return;
    // A date read is a day of the calendar, and its short form reads back as
    // the same day when its year is one the century rule gives.
    FUZZ_CHECK(date->month >= 1 && date->month <= 12 && date->day >= 1 && date->day <= 31);
    FUZZ_CHECK(DaysBetween(*date, DaysAfter(*date, 0)) == 0);
    if (date->year >= 1970 && date->year <= 2069) {
        const std::optional<LocalDate> again = ReadCalendarDate(ShortDate(*date));
        FUZZ_CHECK(again && again->year == date->year && again->month == date->month && again->day == date->day);
    }
    // The parts are those the reports read.
    const DateParts parts = ReadDateText(text);
    FUZZ_CHECK(parts.month == date->month && parts.day == date->day && CenturyYear(parts.year) == date->year);
}

std::vector<std::pair<std::string, std::string>> SectionOf(std::string_view rest) {
    std::vector<std::pair<std::string, std::string>> section;
    while (!rest.empty()) {
        const FirstLine line = SplitFirstLine(rest);
        const std::size_t equals = line.line.find('=');
        if (equals != std::string_view::npos)
            section.emplace_back(std::string(line.line.substr(0, equals)), std::string(line.line.substr(equals + 1)));
        if (line.rest.size() >= rest.size())
            break;
        rest = line.rest;
    }
    return section;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view fields[4];
    std::string_view rest = input;
    for (std::string_view& field : fields) {
        const FirstLine line = SplitFirstLine(rest);
        field = line.line;
        rest = line.rest;
    }
    CheckDate(input);
    CheckDate(fields[0]);
    CheckDate(fields[1]);

    const TransitTimes times = TransitTimesFrom(SectionOf(rest));
    FUZZ_CHECK(times.defaultDays >= 0 && times.defaultDays <= MostTransitDays);
    FUZZ_CHECK(times.handlingDays >= 0 && times.handlingDays <= MostTransitDays);
    for (const TransitEntry& entry : times.entries)
        FUZZ_CHECK(entry.days >= 0 && entry.days <= MostTransitDays &&
                   TransitDaysOf(times, entry.shipVia) == entry.days);
    const int transit = TransitDaysOf(times, fields[2]);
    FUZZ_CHECK(transit >= 0 && transit <= MostTransitDays);

    const ArrivalFacts facts{fields[0], fields[1], fields[2], fields[3]};
    for (const LocalDate today : {LocalDate{1970, 1, 1}, LocalDate{2026, 3, 15}, LocalDate{2069, 12, 31}}) {
        const ArrivalJudgement judgement = JudgeArrival(facts, times, today);
        if (judgement.kind == ArrivalKind::Late) {
            FUZZ_CHECK(judgement.daysLate >= 1 && DaysBetween(judgement.expected, today) == judgement.daysLate);
            FUZZ_CHECK(LateHintText(judgement).rfind("Expected by ", 0) == 0);
        } else {
            FUZZ_CHECK(judgement.daysLate == 0);
        }
        if (judgement.kind == ArrivalKind::Expected)
            FUZZ_CHECK(DaysBetween(today, judgement.expected) >= 0);
        // The expected date comes from the Ship Date when there is one, else the Order Date.
        if (judgement.kind == ArrivalKind::Expected || judgement.kind == ArrivalKind::Late) {
            const std::optional<LocalDate> shipped = ReadCalendarDate(fields[1]);
            const std::optional<LocalDate> from = shipped ? shipped : ReadCalendarDate(fields[0]);
            FUZZ_CHECK(from);
            FUZZ_CHECK(DaysBetween(*from, judgement.expected) == transit + (shipped ? 0 : times.handlingDays));
        }
    }
    return 0;
}
