// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/record_columns.h"

#include "store/records.h"

#include <cstring>

namespace {

// The column's name is the member's own spelling, so renaming a member renames its CSV column.
// Offset and width come from the compiler and follow a changed record layout. It serves numeric
// fields too: the kind, not the macro, tells how the bytes are read.
#define TEXT_COLUMN(Record, field, kind)                                                                               \
    { #field, kind, offsetof(Record, field), sizeof(Record::field) }

const RecordColumn CompanyTable[] = {
    TEXT_COLUMN(CompanyRecord, CompanyName, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, Address1, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, Address2, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, City, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, State, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, Zip, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, OrderPhone, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, ServicePhone, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, SupportPhone, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, FaxPhone, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, CustomerNumber, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, RmaAddress1, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, RmaAddress2, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, Contact, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, ContactExt, ColumnKind::Text),
    TEXT_COLUMN(CompanyRecord, CompanyNotes, ColumnKind::Notes),
    TEXT_COLUMN(CompanyRecord, CompanyID, ColumnKind::CompanyID),
};

// Company and CompanyID share one offset, so a walk over the columns meets those bytes twice; code
// that fills a record from both has to settle which one decides.
const RecordColumn OrderTable[] = {
    TEXT_COLUMN(OrderRecord, Description, ColumnKind::Text),
    TEXT_COLUMN(OrderRecord, OrderNumber, ColumnKind::Text),
    TEXT_COLUMN(OrderRecord, InvoiceNumber, ColumnKind::Text),
    TEXT_COLUMN(OrderRecord, ShipNumber, ColumnKind::Text),
    TEXT_COLUMN(OrderRecord, PONumber, ColumnKind::Text),
    TEXT_COLUMN(OrderRecord, RMANumber, ColumnKind::Text),
    TEXT_COLUMN(OrderRecord, OrderDate, ColumnKind::Date),
    TEXT_COLUMN(OrderRecord, ShipDate, ColumnKind::Date),
    TEXT_COLUMN(OrderRecord, ShipVia, ColumnKind::Text),
    TEXT_COLUMN(OrderRecord, ArrivedOn, ColumnKind::Date),
    TEXT_COLUMN(OrderRecord, Status, ColumnKind::Text),
    TEXT_COLUMN(OrderRecord, PayBy, ColumnKind::Text),
    TEXT_COLUMN(OrderRecord, OrderCost, ColumnKind::Money),
    TEXT_COLUMN(OrderRecord, ShipCost, ColumnKind::Money),
    TEXT_COLUMN(OrderRecord, Tax, ColumnKind::Money),
    TEXT_COLUMN(OrderRecord, Misc, ColumnKind::Money),
    TEXT_COLUMN(OrderRecord, OrderNotes, ColumnKind::Notes),
    // The order's CompanyID, as the name of the company that carries it and as the number itself.
    {"Company", ColumnKind::CompanyName, offsetof(OrderRecord, CompanyID), sizeof(OrderRecord::CompanyID)},
    TEXT_COLUMN(OrderRecord, CompanyID, ColumnKind::CompanyID),
};

#undef TEXT_COLUMN

} // namespace

// The span views a constant table that lasts as long as the program, so callers may keep it or
// pointers to its columns.
std::span<const RecordColumn> ColumnsOf(TableKind kind) {
    if (kind == TableKind::Companies)
        return CompanyTable;
    return OrderTable;
}

std::size_t RecordSizeOf(TableKind kind) {
    return kind == TableKind::Companies ? CompanyRecordSize : OrderRecordSize;
}

// These are the same words KindNamed accepts, and ReadPairs quotes them back in its messages;
// change them together.
const char* TableWord(TableKind kind) {
    return kind == TableKind::Companies ? "companies" : "orders";
}

// Only a count of exactly 1 takes the singular: 0 gives "0 orders".
std::string CountedRecords(TableKind kind, std::int64_t count) {
    const bool one = count == 1;
    return std::to_string(count) + " " +
           (kind == TableKind::Companies ? (one ? "company" : "companies") : (one ? "order" : "orders"));
}

// Copies raw bytes whatever the column's kind, so it suits fields held as characters; a Money or
// CompanyID field would come out as the bytes of its number.
std::string FieldTextAt(const char* record, const RecordColumn& column) {
    const char* field = record + column.offset;
    // The search stops at the field's width, so a field with no terminator gives all its bytes and
    // never runs into the next one: with a width of 4, "AB" and a zero gives 2 characters, "ABCD"
    // gives 4.
    const void* end = std::memchr(field, '\0', column.width);
    return std::string(field, end != nullptr ? static_cast<const char*>(end) - field : column.width);
}
