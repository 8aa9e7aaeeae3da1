// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of the CSV form of companies and orders: one for each field of
// the record, named as the record names it, in the record's order; orders add
// the name of their company beside its CompanyID.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

enum class ColumnKind {
    Text,        // one line of text
    Notes,       // lines separated by CR LF
    Date,        // an order's date, "MM/DD/YY"
    Money,       // a single-precision amount, written with two decimals
    CompanyID,   // the company's identifier, or an order's company's
    CompanyName, // an order's company, by name
};

struct RecordColumn {
    const char* name;
    ColumnKind kind;
    std::size_t offset; // in the record's bytes
    std::size_t width;  // the field's width, terminator included
};

enum class TableKind { Companies, Orders };

std::span<const RecordColumn> ColumnsOf(TableKind kind);
std::size_t RecordSizeOf(TableKind kind);
// "companies" or "orders", as the command line names them.
const char* TableWord(TableKind kind);

// "1 company", "12 orders".
std::string CountedRecords(TableKind kind, std::int64_t count);

// The text of a field of the record's bytes, up to its terminator.
std::string FieldTextAt(const char* record, const RecordColumn& column);
