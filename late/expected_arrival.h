// SPDX-License-Identifier: GPL-3.0-or-later
// When an order is expected and whether it is late: pure functions of its
// texts, the transit times and today's date. Nothing here is stored: the
// order record keeps its layout, and the expected date is worked out anew
// each time it is asked for.
//
// An order is expected Ship Date + the transit days of its Ship Via when it
// has a Ship Date, else Order Date + Handling + those transit days. It is
// late when it has not arrived, its Status is not "Lost" (case ignored), the
// date it is worked out from can be read, and the expected date is before
// today. An order whose date cannot be read is never late; the judgement
// says which date it was.
#pragma once

#include "late/transit_times.h"
#include "platform/clock.h"
#include "store/records.h"

#include <optional>
#include <string>
#include <string_view>

// A date text as the reports read it (reports/date_key.h), taken as a date
// only when it has the form M/D/YY or M/D/YYYY (one or two digits for the
// month and day, blanks around the whole allowed) and names a day of the
// calendar. A two-digit year is taken in its century: 00 to 69 as 2000 to
// 2069, 70 to 99 as 1970 to 1999.
std::optional<LocalDate> ReadCalendarDate(std::string_view text);

// The date `days` calendar days after `date` (before it for a negative count).
LocalDate DaysAfter(const LocalDate& date, int days);
// The calendar days from `from` to `to`: negative when `to` is earlier.
int DaysBetween(const LocalDate& from, const LocalDate& to);

// What the judgement reads of an order: its texts, Windows-1252.
struct ArrivalFacts {
    std::string_view orderDate;
    std::string_view shipDate;
    std::string_view shipVia;
    std::string_view status;
};
// The fields of a record (which it must outlive).
ArrivalFacts ArrivalFactsOf(const OrderRecord& order);

enum class ArrivalKind {
    Arrived,     // its Status is "Arrived": not outstanding
    Lost,        // outstanding, but its Status is "Lost"
    NoShipDate,  // the Ship Date is there but cannot be read
    NoOrderDate, // no Ship Date, and the Order Date cannot be read
    Expected,    // expected today or later
    Late,        // expected before today
};

struct ArrivalJudgement {
    ArrivalKind kind = ArrivalKind::Arrived;
    LocalDate expected{}; // for Expected and Late
    int daysLate = 0;     // for Late: at least 1
};

ArrivalJudgement JudgeArrival(const ArrivalFacts& order, const TransitTimes& times, const LocalDate& today);
inline bool IsLate(const ArrivalJudgement& judgement) {
    return judgement.kind == ArrivalKind::Late;
}
// Outstanding and not Lost, yet its date cannot be read: it may be late.
inline bool DatesUnreadable(const ArrivalJudgement& judgement) {
    return judgement.kind == ArrivalKind::NoShipDate || judgement.kind == ArrivalKind::NoOrderDate;
}

// "MM/DD/YY": two digits each, the year without its century.
std::string ShortDate(const LocalDate& date);
// "1 day late", "5 days late".
std::string DaysLateText(int daysLate);
// The hint line's text for a late order: "Expected by 03/01/26: 5 days late".
std::string LateHintText(const ArrivalJudgement& late);
// What the Status hint adds, after a blank, for an order that is late or
// whose expected date cannot be worked out: "(expected by 03/01/26: 5 days
// late)", "(never counted late: the ship date is not a date)"; empty for any
// other order.
std::string ArrivalMention(const ArrivalJudgement& judgement);
// What the Ship # hint, longer already, adds for a late order: "(5 days late)".
std::string DaysLateMention(const ArrivalJudgement& judgement);
