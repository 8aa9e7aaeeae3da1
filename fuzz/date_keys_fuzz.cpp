// SPDX-License-Identifier: GPL-3.0-or-later
// Date texts as anyone may type them into the report fields or leave them in
// an order's OrderDate: read into parts and keys, and the presets for any day.
#include "fuzz/fuzz_support.h"
#include "reports/date_key.h"
#include "reports/date_presets.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool IsSixteenBit(int part) {
    return part >= -32768 && part <= 32767;
}

// The key of the parts as written, before years were taken in their century.
std::int64_t WrittenKey(const DateParts& parts) {
    return std::int64_t{parts.year} * 10000 + std::int64_t{parts.month} * 100 + parts.day;
}

void CheckText(std::string_view text) {
    const DateParts parts = ReadDateText(text);
    FUZZ_CHECK(IsSixteenBit(parts.month) && IsSixteenBit(parts.day) && IsSixteenBit(parts.year));
    const std::int32_t key = DateKey(text);
    FUZZ_CHECK(key == DateKeyOf(parts));

    // The zero-terminated form reads the same text up to its first zero byte.
    const std::string terminated(text);
    FUZZ_CHECK(DateKey(terminated.c_str()) == DateKey(text.substr(0, std::strlen(terminated.c_str()))));

    // "/" at the start is skipped and a run of "/" is one separator.
    FUZZ_CHECK(DateKey(("/" + terminated).c_str()) == DateKey(terminated.c_str()));

    const bool start = parts.month == 0 && parts.day == 0 && parts.year == 0;
    const bool end = parts.month == 99 && parts.day == 99 && parts.year == 99;
    if (start) {
        FUZZ_CHECK(key == StartOfAllDates);
    } else if (end) {
        FUZZ_CHECK(key == EndOfAllDates);
    } else {
        // Within a century the key is the written number moved by the century.
        std::int64_t moved = 0;
        if (parts.year >= 0 && parts.year <= 69)
            moved = 20000000;
        else if (parts.year >= 70 && parts.year <= 99)
            moved = 19000000;
        FUZZ_CHECK(key == WrittenKey(parts) + moved);
        FUZZ_CHECK(key != EndOfAllDates);
    }
    // "All orders" holds every date whose parts are not negative.
    if (parts.month >= 0 && parts.day >= 0 && parts.year >= 0)
        FUZZ_CHECK(MakeReportRange("00/00/00", "99/99/99").Holds(key));
}

void CheckRange(std::string_view fromText, std::string_view toText) {
    const std::string from(fromText);
    const std::string to(toText);
    const ReportRange range = MakeReportRange(from.c_str(), to.c_str());
    FUZZ_CHECK(range.fromKey == DateKey(from.c_str()));
    FUZZ_CHECK(range.toKey == DateKey(to.c_str()));
    FUZZ_CHECK(range.Holds(range.fromKey) == (range.fromKey <= range.toKey));
    FUZZ_CHECK(range.Holds(range.toKey) == (range.fromKey <= range.toKey));
}

bool IsShortDate(const std::string& text) {
    return text.size() == 8 && text[2] == '/' && text[5] == '/';
}

// The presets of a day between 1970 and 2069, the days the two-digit year holds.
void CheckPresets(std::string_view input) {
    if (input.size() < 3)
        return;
    const LocalDate today{1970 + static_cast<unsigned char>(input[0]) % 100,
                          1 + static_cast<unsigned char>(input[1]) % 12, 1 + static_cast<unsigned char>(input[2]) % 31};
    const std::string todayText = DateText(today);
    FUZZ_CHECK(IsShortDate(todayText));
    const std::int32_t todayKey = DateKey(todayText.c_str());
    for (const DateRangeText& preset : {ThisMonthRange(today), LastMonthRange(today), YearToDateRange(today)}) {
        FUZZ_CHECK(IsShortDate(preset.from) && IsShortDate(preset.to));
        FUZZ_CHECK(DateKey(preset.from.c_str()) <= DateKey(preset.to.c_str()));
    }
    const auto holdsToday = [todayKey](const DateRangeText& preset) {
        return MakeReportRange(preset.from.c_str(), preset.to.c_str()).Holds(todayKey);
    };
    FUZZ_CHECK(holdsToday(ThisMonthRange(today)));
    FUZZ_CHECK(holdsToday(YearToDateRange(today)));
    FUZZ_CHECK(holdsToday(AllOrdersRange()));
    // Last month ends before today, January 1970 alone excepted: its December is 2069's.
    if (today.year != 1970 || today.month != 1)
        FUZZ_CHECK(DateKey(LastMonthRange(today).to.c_str()) < todayKey);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckText(input);
    const FirstLine first = SplitFirstLine(input);
    CheckText(first.line);
    CheckRange(first.line, first.rest);
    CheckPresets(input);
    return 0;
}
