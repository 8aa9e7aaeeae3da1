// SPDX-License-Identifier: GPL-3.0-or-later
#include "late/expected_arrival.h"

#include "reports/date_key.h"

#include <chrono>
#include <cstdio>

namespace {

// Turns an order's texts into a judgement of whether it is late, and that judgement into the
// phrases shown for it. A date text must pass a check of its form and then a check against the
// calendar before any day arithmetic is done with it. JudgeArrival chooses the date to count from,
// adds the days allowed and compares the result with today; the text functions at the end work
// from its result alone. Nothing is kept between calls, so today's date and the transit times come
// in as arguments.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves past the digits at `at`; true when there were from `least` to `most`.
bool TakeDigits(std::string_view text, std::size_t& at, std::size_t least, std::size_t most) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    const std::size_t count = at - start;
    return count >= least && count <= most;
}

bool HasDateForm(std::string_view text) {
    std::size_t at = 0;
    // The bounds test must come before the slash test, which reads a character and steps past it
    // in one go.
    if (!TakeDigits(text, at, 1, 2) || at >= text.size() || text[at++] != '/')
        return false;
    if (!TakeDigits(text, at, 1, 2) || at >= text.size() || text[at++] != '/')
        return false;
    const std::size_t year = at;
    // TakeDigits lets two to four digits through, so a three-digit year such as 1/2/026 is turned
    // away here.
    if (!TakeDigits(text, at, 2, 4) || at - year == 3)
        return false;
    return at == text.size();
}

// The month must be from 1 to 12, or the conversion gives an unspecified day number; dates from
// ReadCalendarDate meet this.
std::chrono::sys_days DaysOf(const LocalDate& date) {
    using namespace std::chrono;
    return sys_days(year_month_day(year(date.year), month(static_cast<unsigned>(date.month)),
                                   day(static_cast<unsigned>(date.day))));
}

// Only the text is lowered, so the word must be given in lower case. Blanks count: "Lost " does
// not match "lost".
bool Same(std::string_view text, const char* word) {
    std::size_t i = 0;
    for (; word[i] != '\0'; ++i) {
        if (i >= text.size())
            return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i])
            return false;
    }
    return i == text.size();
}

// The length stops at the array's end, so a field filled to its last byte needs no terminator. The
// view points into the field itself.
template <std::size_t N>
std::string_view FieldView(const char (&field)[N]) {
    std::size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return std::string_view(field, length);
}

} // namespace

std::optional<LocalDate> ReadCalendarDate(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (!HasDateForm(text))
        return std::nullopt;
    const DateParts parts = ReadDateText(text);
    const LocalDate date{CenturyYear(parts.year), parts.month, parts.day};
    using namespace std::chrono;
    const year_month_day calendar(year(date.year), month(static_cast<unsigned>(date.month)),
                                  day(static_cast<unsigned>(date.day)));
    // The form alone lets 02/30/26 or 13/01/26 through; the calendar refuses them.
    if (!calendar.ok())
        return std::nullopt;
    return date;
}

LocalDate DaysAfter(const LocalDate& date, int days) {
    using namespace std::chrono;
    // Going through a count of days carries over month ends and leap years: 02/27/26 and 5 days
    // give 03/04/26.
    const year_month_day then(DaysOf(date) + std::chrono::days(days));
    return LocalDate{static_cast<int>(then.year()), static_cast<int>(static_cast<unsigned>(then.month())),
                     static_cast<int>(static_cast<unsigned>(then.day()))};
}

int DaysBetween(const LocalDate& from, const LocalDate& to) {
    return static_cast<int>((DaysOf(to) - DaysOf(from)).count());
}

ArrivalFacts ArrivalFactsOf(const OrderRecord& order) {
    return ArrivalFacts{FieldView(order.OrderDate), FieldView(order.ShipDate), FieldView(order.ShipVia),
                        FieldView(order.Status)};
}

ArrivalJudgement JudgeArrival(const ArrivalFacts& order, const TransitTimes& times, const LocalDate& today) {
    ArrivalJudgement judgement;
    // The Status settles these two cases before any date is read, so an unreadable date does not
    // matter for them.
    if (Same(order.status, "arrived")) {
        judgement.kind = ArrivalKind::Arrived;
        return judgement;
    }
    if (Same(order.status, "lost")) {
        judgement.kind = ArrivalKind::Lost;
        return judgement;
    }
    const int transit = TransitDaysOf(times, order.shipVia);
    std::string_view shipDate = order.shipDate;
    // A Ship Date of blanks alone counts as none, and the Order Date is used instead.
    while (!shipDate.empty() && IsBlank(shipDate.front()))
        shipDate.remove_prefix(1);
    if (!shipDate.empty()) {
        const std::optional<LocalDate> shipped = ReadCalendarDate(shipDate);
        if (!shipped) {
            // A Ship Date that is filled in but unreadable ends the judgement; it does not fall
            // back to the Order Date.
            judgement.kind = ArrivalKind::NoShipDate;
            return judgement;
        }
        judgement.expected = DaysAfter(*shipped, transit);
    } else {
        const std::optional<LocalDate> ordered = ReadCalendarDate(order.orderDate);
        if (!ordered) {
            judgement.kind = ArrivalKind::NoOrderDate;
            return judgement;
        }
        judgement.expected = DaysAfter(*ordered, times.handlingDays + transit);
    }
    // Expected 03/01/26 and today 03/06/26 give 5, so Late; on the expected day itself the
    // difference is 0 and the order is still Expected.
    const int late = DaysBetween(judgement.expected, today);
    judgement.kind = late > 0 ? ArrivalKind::Late : ArrivalKind::Expected;
    judgement.daysLate = late > 0 ? late : 0;
    return judgement;
}

std::string ShortDate(const LocalDate& date) {
    char text[16];
    // The remainders hold each number to two digits, so the text fits the buffer; 2026 becomes 26.
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.month % 100, date.day % 100, date.year % 100);
    return text;
}

std::string DaysLateText(int daysLate) {
    return std::to_string(daysLate) + (daysLate == 1 ? " day late" : " days late");
}

std::string LateHintText(const ArrivalJudgement& late) {
    return "Expected by " + ShortDate(late.expected) + ": " + DaysLateText(late.daysLate);
}

std::string ArrivalMention(const ArrivalJudgement& judgement) {
    switch (judgement.kind) {
    case ArrivalKind::Late:
        return "(expected by " + ShortDate(judgement.expected) + ": " + DaysLateText(judgement.daysLate) + ")";
    case ArrivalKind::NoShipDate:
        return "(never counted late: the ship date is not a date)";
    case ArrivalKind::NoOrderDate:
        return "(never counted late: the order date is not a date)";
    default:
        return "";
    }
}

std::string DaysLateMention(const ArrivalJudgement& judgement) {
    return IsLate(judgement) ? "(" + DaysLateText(judgement.daysLate) + ")" : std::string();
}
