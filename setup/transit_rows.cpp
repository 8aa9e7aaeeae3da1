// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/transit_rows.h"

#include <algorithm>

namespace {

// Gives a part of the caller's own text, not a copy, so it is valid only as long as that text. A
// text of blanks alone comes back empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

// With three entries, rows 0 to 2 are Ship Via texts, 3 is Default and 4 is Handling. The range is
// not checked: a negative row counts as ShipVia, so callers must rule out "nothing picked" first.
TransitRowKind TransitRows::KindOf(int row) const {
    const int entries = static_cast<int>(times_.entries.size());
    if (row < entries)
        return TransitRowKind::ShipVia;
    return row == entries ? TransitRowKind::Default : TransitRowKind::Handling;
}

int TransitRows::DaysOf(int row) const {
    switch (KindOf(row)) {
    case TransitRowKind::ShipVia:
        return times_.entries[static_cast<std::size_t>(row)].days;
    case TransitRowKind::Default:
        return times_.defaultDays;
    default:
        return times_.handlingDays;
    }
}

void TransitRows::SetDays(int row, int days) {
    switch (KindOf(row)) {
    case TransitRowKind::ShipVia:
        times_.entries[static_cast<std::size_t>(row)].days = days;
        break;
    case TransitRowKind::Default:
        times_.defaultDays = days;
        break;
    default:
        times_.handlingDays = days;
        break;
    }
}

std::string TransitRows::TextOf(int row) const {
    const TransitRowKind kind = KindOf(row);
    const std::string name = kind == TransitRowKind::ShipVia   ? times_.entries[static_cast<std::size_t>(row)].shipVia
                             : kind == TransitRowKind::Default ? DefaultTransitKey
                                                               : HandlingKey;
    const int days = DaysOf(row);
    // Only exactly 1 is singular; 0 reads "0 days".
    return name + ": " + std::to_string(days) + (days == 1 ? " day" : " days");
}

// May lengthen the list, which a caller sees by comparing Count() before and after. A new entry
// goes ahead of the two fixed rows: with three entries it becomes row 3, and Default moves from 3
// to 4.
int TransitRows::RowFor(std::string_view shipVia) {
    shipVia = Trimmed(shipVia);
    // The two fixed names are tried first, so that neither is added as a Ship Via entry.
    if (SameShipVia(shipVia, DefaultTransitKey))
        return Count() - 2;
    if (SameShipVia(shipVia, HandlingKey))
        return Count() - 1;
    for (std::size_t i = 0; i < times_.entries.size(); ++i) {
        if (SameShipVia(times_.entries[i].shipVia, shipVia))
            return static_cast<int>(i);
    }
    // A text taken out and then added again must not stay listed as removed while Times() holds
    // it.
    std::erase_if(removed_, [shipVia](const std::string& name) { return SameShipVia(name, shipVia); });
    times_.entries.push_back({std::string(shipVia), times_.defaultDays});
    return static_cast<int>(times_.entries.size()) - 1;
}

void TransitRows::Remove(int row) {
    if (KindOf(row) != TransitRowKind::ShipVia)
        return;
    const auto at = times_.entries.begin() + row;
    // The name is copied before the erase, which destroys the entry. Later rows then move up by
    // one, so row numbers held from before no longer fit.
    removed_.push_back(at->shipVia);
    times_.entries.erase(at);
}

const char* ShipViaKeyProblem(std::string_view shipVia) {
    shipVia = Trimmed(shipVia);
    if (shipVia.empty())
        return "Type the Ship Via text to add, as the orders have it.";
    // In an INI file "=" ends the key, "[" opens a section and ";" starts a comment. The brackets
    // and semicolon matter only in front, so "UPS [Air]" passes. front() relies on the empty text
    // having been refused above.
    if (shipVia.find('=') != std::string_view::npos || shipVia.front() == '[' || shipVia.front() == ';')
        return "A Ship Via text with \"=\" in it, or starting with \"[\" or \";\", cannot be kept in VANTREL.INI.";
    return nullptr;
}

const char* TransitMeaning(TransitRowKind kind) {
    switch (kind) {
    case TransitRowKind::ShipVia:
        return "Days from shipping to arrival";
    case TransitRowKind::Default:
        return "Days from shipping to arrival for any other Ship Via, or none";
    default:
        return "Days from ordering to shipping, for an order without a Ship Date";
    }
}
