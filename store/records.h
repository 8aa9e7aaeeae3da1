// SPDX-License-Identifier: GPL-3.0-or-later
// The company and order records, byte for byte as they lie in their files.
//
// Both files are nothing but these records one after another, little-endian,
// with no header. Text fields are zero-terminated Windows-1252 strings in
// fields of fixed width; the bytes after a terminator are kept as they were.
// Reserved ranges are never read or written on their own, so bytes that other
// programs put there survive a read and write-back.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#pragma pack(push, 1)

struct CompanyRecord {
    char CompanyName[41];
    char Address1[41];
    char Address2[41];
    char City[23];
    char State[3];
    char Zip[11];
    char OrderPhone[21];
    char ServicePhone[21];
    char SupportPhone[21];
    char FaxPhone[21];
    char CustomerNumber[41];
    char RmaAddress1[51];
    char RmaAddress2[51];
    std::uint8_t Reserved1[98];
    char Contact[41];
    char ContactExt[11];
    char CompanyNotes[2048];
    std::uint8_t Reserved2[1];
    std::int16_t CompanyID;
    std::uint8_t Reserved3[56];
};

struct OrderRecord {
    char Description[51];
    std::uint8_t Reserved1[1];
    std::int16_t CompanyID;
    std::uint8_t Reserved2[171];
    char OrderNumber[21];
    char InvoiceNumber[21];
    char ShipNumber[41];
    char PONumber[21];
    std::uint8_t Reserved3[41];
    char RMANumber[41];
    char OrderDate[11];
    char ShipDate[11];
    char ShipVia[31];
    char ArrivedOn[11];
    char Status[21];
    char PayBy[11];
    std::uint8_t Reserved4[1];
    float OrderCost;
    float ShipCost;
    float Tax;
    float Misc;
    char OrderNotes[1025];
    std::uint8_t Reserved5[57];
};

#pragma pack(pop)

constexpr std::size_t CompanyRecordSize = 2644;
constexpr std::size_t OrderRecordSize = 1606;

static_assert(std::endian::native == std::endian::little, "records are stored as they lie in memory");
static_assert(sizeof(float) == 4, "money fields are IEEE single precision");
static_assert(sizeof(CompanyRecord) == CompanyRecordSize);
static_assert(offsetof(CompanyRecord, CompanyName) == 0);
static_assert(offsetof(CompanyRecord, Address1) == 41);
static_assert(offsetof(CompanyRecord, Address2) == 82);
static_assert(offsetof(CompanyRecord, City) == 123);
static_assert(offsetof(CompanyRecord, State) == 146);
static_assert(offsetof(CompanyRecord, Zip) == 149);
static_assert(offsetof(CompanyRecord, OrderPhone) == 160);
static_assert(offsetof(CompanyRecord, ServicePhone) == 181);
static_assert(offsetof(CompanyRecord, SupportPhone) == 202);
static_assert(offsetof(CompanyRecord, FaxPhone) == 223);
static_assert(offsetof(CompanyRecord, CustomerNumber) == 244);
static_assert(offsetof(CompanyRecord, RmaAddress1) == 285);
static_assert(offsetof(CompanyRecord, RmaAddress2) == 336);
static_assert(offsetof(CompanyRecord, Reserved1) == 387);
static_assert(offsetof(CompanyRecord, Contact) == 485);
static_assert(offsetof(CompanyRecord, ContactExt) == 526);
static_assert(offsetof(CompanyRecord, CompanyNotes) == 537);
static_assert(offsetof(CompanyRecord, Reserved2) == 2585);
static_assert(offsetof(CompanyRecord, CompanyID) == 2586);
static_assert(offsetof(CompanyRecord, Reserved3) == 2588);

static_assert(sizeof(OrderRecord) == OrderRecordSize);
static_assert(offsetof(OrderRecord, Description) == 0);
static_assert(offsetof(OrderRecord, Reserved1) == 51);
static_assert(offsetof(OrderRecord, CompanyID) == 52);
static_assert(offsetof(OrderRecord, Reserved2) == 54);
static_assert(offsetof(OrderRecord, OrderNumber) == 225);
static_assert(offsetof(OrderRecord, InvoiceNumber) == 246);
static_assert(offsetof(OrderRecord, ShipNumber) == 267);
static_assert(offsetof(OrderRecord, PONumber) == 308);
static_assert(offsetof(OrderRecord, Reserved3) == 329);
static_assert(offsetof(OrderRecord, RMANumber) == 370);
static_assert(offsetof(OrderRecord, OrderDate) == 411);
static_assert(offsetof(OrderRecord, ShipDate) == 422);
static_assert(offsetof(OrderRecord, ShipVia) == 433);
static_assert(offsetof(OrderRecord, ArrivedOn) == 464);
static_assert(offsetof(OrderRecord, Status) == 475);
static_assert(offsetof(OrderRecord, PayBy) == 496);
static_assert(offsetof(OrderRecord, Reserved4) == 507);
static_assert(offsetof(OrderRecord, OrderCost) == 508);
static_assert(offsetof(OrderRecord, ShipCost) == 512);
static_assert(offsetof(OrderRecord, Tax) == 516);
static_assert(offsetof(OrderRecord, Misc) == 520);
static_assert(offsetof(OrderRecord, OrderNotes) == 524);
static_assert(offsetof(OrderRecord, Reserved5) == 1549);

// In memory a record is followed by its position in its file (-1: none). The
// position is not part of the file; it says where the record is written. It
// is 32-bit so that files of more than 32,767 records work, and it lies on a
// 4-byte boundary, so the order's form has two spare bytes (always zero) before
// it. The checksum of a current record covers the whole in-memory form.
struct CompanyInMemory {
    CompanyRecord record;
    std::int32_t Position;
};

struct OrderInMemory {
    OrderInMemory() = default;
    OrderInMemory(const OrderRecord& order, std::int32_t position) : record(order), Position(position) {}

    OrderRecord record = {};
    std::uint8_t Spare[2] = {};
    std::int32_t Position = -1;
};

static_assert(offsetof(CompanyInMemory, Position) == CompanyRecordSize);
static_assert(sizeof(CompanyInMemory) == CompanyRecordSize + 4, "no padding: the checksum reads every byte");
static_assert(offsetof(OrderInMemory, Position) == OrderRecordSize + 2);
static_assert(sizeof(OrderInMemory) == OrderRecordSize + 6, "no padding: the checksum reads every byte");

// The text of a field: up to its first zero byte, and never past the field's
// end (a field written elsewhere may lack its terminator).
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    std::size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

// Stores text and its terminator at the start of a field, cut to N - 1 bytes;
// the bytes after the terminator keep what they held.
template <std::size_t N>
void SetFieldText(char (&field)[N], const std::string& text) {
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    for (std::size_t i = 0; i < length; ++i)
        field[i] = text[i];
    field[length] = '\0';
}
