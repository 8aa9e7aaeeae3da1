// SPDX-License-Identifier: GPL-3.0-or-later
// What the Transit dialog shows and edits, as plain data: one row for each
// Ship Via text of the [Transit] section, then Default and Handling.
#pragma once

#include "late/transit_times.h"

#include <string>
#include <string_view>
#include <vector>

enum class TransitRowKind { ShipVia, Default, Handling };

class TransitRows {
public:
    explicit TransitRows(TransitTimes times) : times_(std::move(times)) {}

    int Count() const { return static_cast<int>(times_.entries.size()) + 2; }
    TransitRowKind KindOf(int row) const;
    int DaysOf(int row) const;
    void SetDays(int row, int days);
    // "UPS-Ground: 5 days", "Default: 10 days", "Handling: 1 day".
    std::string TextOf(int row) const;

    // The row of that Ship Via text (blanks at either end left off), added
    // with Default's days when there is none; Default and Handling name their
    // own rows.
    int RowFor(std::string_view shipVia);
    // Takes a Ship Via row out; Default and Handling stay.
    void Remove(int row);

    const TransitTimes& Times() const { return times_; }
    // The Ship Via texts taken out, to be taken out of the section too.
    const std::vector<std::string>& Removed() const { return removed_; }

private:
    TransitTimes times_;
    std::vector<std::string> removed_;
};

// Why a typed Ship Via text cannot be a key of the section, or null: it is
// empty, or it holds "=", or it starts with "[" or ";".
const char* ShipViaKeyProblem(std::string_view shipVia);

// What the days of a row of that kind stand for.
const char* TransitMeaning(TransitRowKind kind);
