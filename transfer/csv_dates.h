// SPDX-License-Identifier: GPL-3.0-or-later
// The dates of an imported order (OrderDate, ShipDate, ArrivedOn) in the form
// the program stores and the reports read: "MM/DD/YY". Taken from that form,
// from M/D/YY, from M/D/YYYY and from ISO 8601's YYYY-MM-DD, blanks around
// them aside. A four-digit year from 1970 to 2069 is kept as its last two
// digits, which the reports take back into that century; any other year is
// kept whole ("MM/DD/YYYY"), as the reports read it as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The stored form of the date, an empty text for an empty one, or none when
// the text is no date of those forms or no day of the calendar.
std::optional<std::string> StoredDate(std::string_view text);

// "M/D/YY, M/D/YYYY or YYYY-MM-DD", for the message of a refused date.
constexpr const char* DateFormsText = "M/D/YY, M/D/YYYY or YYYY-MM-DD";
