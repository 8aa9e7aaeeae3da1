// SPDX-License-Identifier: GPL-3.0-or-later
// One order's line in a report, as printf's "%c%8s %-8.8s %28.28s %15.15s
// %8.8s $%9.2f" makes it (then " %s" with the method of payment when asked,
// and CR LF): "*" for an order that has not arrived or a blank, the order
// date right-aligned in 8 (a longer one whole), the order number cut to 8
// and left-aligned, the description cut to 28, the company's name cut to 15
// and the status cut to 8, each right-aligned, and the amount right-aligned
// in 9 with two decimals. A report formats the line of every listed order, so
// the columns are filled a word at a time rather than a byte at a time.
#pragma once

#include "store/records.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The most bytes a line takes, with room to spare for filling by words.
constexpr std::size_t OrderLineRoom = 256;

// The amount a line shows, and its whole cents as CentsOfAmount gives them
// (money_sum.h), for adding it up without working them out again.
struct LineAmount {
    float amount = 0.0f;
    std::optional<std::uint64_t> cents;
};

// Writes the line into `line` (OrderLineRoom bytes); gives its length.
std::size_t FormatOrderLine(char* line, const OrderRecord& order, std::string_view companyName, bool withPayBy);
// The same, giving the line's amount too.
std::size_t FormatOrderLine(char* line, const OrderRecord& order, std::string_view companyName, bool withPayBy,
                            LineAmount& amount);
