// SPDX-License-Identifier: GPL-3.0-or-later
// The days an order takes on its way, by the way it ships: pure data and
// pure functions over it. The [Transit] section of the settings file holds
// one key per Ship Via text, whose value is the calendar days from shipping
// to arrival; `Default` for any other text and an empty Ship Via; `Handling`
// for the days from ordering to shipping when the order has no Ship Date.
//
//     [Transit]
//     UPS-Ground=5
//     Default=10
//     Handling=2
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

constexpr const char* TransitSection = "Transit";
constexpr const char* DefaultTransitKey = "Default";
constexpr const char* HandlingKey = "Handling";

// A value is a whole number of days from 0 to this.
constexpr int MostTransitDays = 999;

struct TransitEntry {
    std::string shipVia; // Windows-1252, as the key is written
    int days;
};

struct TransitTimes {
    std::vector<TransitEntry> entries; // in the order of the section
    int defaultDays = 10;
    int handlingDays = 2;
};

// One entry for each choice of the Ship Via list, with Default 10 and
// Handling 2: what the section holds once it is first needed.
const TransitTimes& BuiltInTransitTimes();

// A value as the section holds it: digits, with blanks around them, from 0
// to MostTransitDays; none for anything else.
std::optional<int> TransitDaysFromText(std::string_view text);

// The times of a section's keys and values, in their order: Default and
// Handling (case ignored) set their own; every other key with a usable value
// is a Ship Via entry. A missing or unusable Default or Handling keeps the
// built-in value; a Ship Via key with an unusable value is left out, so that
// text takes Default's days.
TransitTimes TransitTimesFrom(const std::vector<std::pair<std::string, std::string>>& section);

// Ship Via texts are the same when they are equal with the letters A to Z
// taken without regard to case and blanks at either end left off.
bool SameShipVia(std::string_view a, std::string_view b);

// The entry for that Ship Via text, or none.
const TransitEntry* TransitEntryOf(const TransitTimes& times, std::string_view shipVia);

// The days from shipping to arrival for that Ship Via text: its entry's, or
// Default's for an empty text or one without an entry.
int TransitDaysOf(const TransitTimes& times, std::string_view shipVia);
