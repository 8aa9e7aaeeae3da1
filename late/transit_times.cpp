// SPDX-License-Identifier: GPL-3.0-or-later
#include "late/transit_times.h"

#include <charconv>

namespace {

// Builds the table of transit days from the key and value texts of a settings section, and looks
// up the days for a way of shipping. Names are compared by one function that ignores ASCII case
// and the blanks around them, both while the table is filled and when it is searched, so a name
// found as a duplicate is the same name a lookup would find. Two reserved keys set the default and
// handling days instead of becoming entries.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

const TransitTimes& BuiltInTransitTimes() {
    // The overnight, "Red" and "Expr" services take a day, the two-day ones
    // two, priority mail three, ground five, parcel post eight and the
    // international ones ten; Other and Unknown as Default.
    static const TransitTimes times{{
                                        {"UPS-Ground", 5},
                                        {"UPS-Gr.Trk.", 5},
                                        {"UPS-Blue", 2},
                                        {"UPS-Red", 1},
                                        {"FedEx-2-Day", 2},
                                        {"FedEx-OvrNt", 1},
                                        {"FedEx-Int'l", 10},
                                        {"AirBorne Ex", 1},
                                        {"USPS-Expr", 1},
                                        {"USPS-Prty", 3},
                                        {"USPS-Parcel", 8},
                                        {"Other", 10},
                                        {"Unknown", 10},
                                    },
                                    10,
                                    2};
    return times;
}

std::optional<int> TransitDaysFromText(std::string_view text) {
    text = Trimmed(text);
    // The limit counts characters, not value, so "0005" is refused although it means 5.
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int days = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
    // The number must use up the whole text: for "5d" the parse stops at the d, and the value is
    // refused instead of read as 5.
    if (error != std::errc() || end != text.data() + text.size() || days < 0 || days > MostTransitDays)
        return std::nullopt;
    return days;
}

bool SameShipVia(std::string_view a, std::string_view b) {
    a = Trimmed(a);
    b = Trimmed(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

TransitTimes TransitTimesFrom(const std::vector<std::pair<std::string, std::string>>& section) {
    TransitTimes times;
    // Only these two numbers start from the built-in times, so a missing or unreadable Default
    // stays 10. The built-in entries are not merged in.
    times.defaultDays = BuiltInTransitTimes().defaultDays;
    times.handlingDays = BuiltInTransitTimes().handlingDays;
    for (const auto& [key, value] : section) {
        const std::optional<int> days = TransitDaysFromText(value);
        if (SameShipVia(key, DefaultTransitKey)) {
            if (days)
                times.defaultDays = *days;
        } else if (SameShipVia(key, HandlingKey)) {
            if (days)
                times.handlingDays = *days;
        } else if (days && !Trimmed(key).empty() && TransitEntryOf(times, key) == nullptr) {
            // The first usable value for a name wins: UPS-Red with 1 and then ups-red with 4 keeps
            // 1. A line with an unreadable value adds nothing, so a later good one still counts.
            times.entries.push_back({std::string(Trimmed(key)), *days});
        }
    }
    return times;
}

// The pointer leads into the table's own entries, so it must not be used after the table is
// changed or gone.
const TransitEntry* TransitEntryOf(const TransitTimes& times, std::string_view shipVia) {
    for (const TransitEntry& entry : times.entries) {
        if (SameShipVia(entry.shipVia, shipVia))
            return &entry;
    }
    return nullptr;
}

int TransitDaysOf(const TransitTimes& times, std::string_view shipVia) {
    // A blank name skips the search and takes the default, as does a name without an entry.
    const TransitEntry* entry = Trimmed(shipVia).empty() ? nullptr : TransitEntryOf(times, shipVia);
    return entry != nullptr ? entry->days : times.defaultDays;
}
