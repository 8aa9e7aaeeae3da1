// SPDX-License-Identifier: GPL-3.0-or-later
// The two records byte for byte, from a fixture of known field values.
#include "store/records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Pins the byte layout of CompanyRecord and OrderRecord by filling them through SetFieldText and
// reading the raw bytes at literal offsets. KnownCompany supplies a filled record, tables of
// FieldAt hold the expected texts, and ExpectTextAt compares one entry with the bytes. Data files
// hold these bytes as they are, so a field that moves or changes size would misread existing files
// even though access by name still works. The later tests cover SetFieldText and FieldText
// themselves: cutting, terminators and bytes left behind.
struct FieldAt {
    std::size_t offset;
    const char* text;
};

// Reads from the offset to the first zero byte, so it checks where a text starts and what it says,
// but not how long its field is. The text must have a terminator inside the record.
void ExpectTextAt(const void* record, const FieldAt& field) {
    const char* bytes = static_cast<const char*>(record);
    EXPECT_EQ(std::string(bytes + field.offset), field.text) << "at offset " << field.offset;
}

CompanyRecord KnownCompany() {
    CompanyRecord company;
    // SetFieldText leaves the bytes after its terminator alone, so without this they would be
    // indeterminate and the checks of the reserved bytes would mean nothing.
    std::memset(&company, 0, sizeof company);
    SetFieldText(company.CompanyName, "Acme Tool Supply");
    SetFieldText(company.Address1, "12 Main St");
    SetFieldText(company.Address2, "Suite 4");
    SetFieldText(company.City, "Springfield");
    SetFieldText(company.State, "IL");
    SetFieldText(company.Zip, "62701-1234");
    SetFieldText(company.OrderPhone, "(217) 555-0100");
    SetFieldText(company.ServicePhone, "(217) 555-0101");
    SetFieldText(company.SupportPhone, "(217) 555-0102");
    SetFieldText(company.FaxPhone, "(217) 555-0199");
    SetFieldText(company.CustomerNumber, "C-778");
    SetFieldText(company.RmaAddress1, "Returns Dept");
    SetFieldText(company.RmaAddress2, "PO Box 9");
    SetFieldText(company.Contact, "Pat Doe");
    SetFieldText(company.ContactExt, "204");
    SetFieldText(company.CompanyNotes, "Net 30\r\nCall first");
    // The two bytes differ, so a swapped byte order shows.
    company.CompanyID = 0x1234;
    return company;
}

TEST(Records, CompanyFieldsLieAtTheirOffsets) {
    const CompanyRecord company = KnownCompany();
    // A field takes its longest text plus a terminator. CompanyName fills bytes 0 to 40, so
    // Address1 starts at 41; State fills 146 to 148, so Zip starts at 149.
    const FieldAt fields[] = {
        {0, "Acme Tool Supply"},
        {41, "12 Main St"},
        {82, "Suite 4"},
        {123, "Springfield"},
        {146, "IL"},
        {149, "62701-1234"},
        {160, "(217) 555-0100"},
        {181, "(217) 555-0101"},
        {202, "(217) 555-0102"},
        {223, "(217) 555-0199"},
        {244, "C-778"},
        {285, "Returns Dept"},
        {336, "PO Box 9"},
        {485, "Pat Doe"},
        {526, "204"},
        {537, "Net 30\r\nCall first"},
    };
    for (const auto& field : fields)
        ExpectTextAt(&company, field);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&company);
    EXPECT_EQ(bytes[2586], 0x34); // little-endian
    EXPECT_EQ(bytes[2587], 0x12);
    // KnownCompany sets no field in bytes 387 to 484, so a nonzero byte here means that a
    // neighbour has moved or a text has run over.
    for (std::size_t reserved = 387; reserved < 485; ++reserved)
        EXPECT_EQ(bytes[reserved], 0) << reserved;
}

TEST(Records, OrderFieldsLieAtTheirOffsets) {
    OrderRecord order;
    std::memset(&order, 0, sizeof order);
    SetFieldText(order.Description, "Drill bits");
    order.CompanyID = -2;
    SetFieldText(order.OrderNumber, "ON-1");
    SetFieldText(order.InvoiceNumber, "INV-2");
    SetFieldText(order.ShipNumber, "1Z999");
    SetFieldText(order.PONumber, "PO-3");
    SetFieldText(order.RMANumber, "RMA-4");
    SetFieldText(order.OrderDate, "12/01/26");
    SetFieldText(order.ShipDate, "12/03/26");
    SetFieldText(order.ShipVia, "UPS Ground");
    SetFieldText(order.ArrivedOn, "12/07/26");
    SetFieldText(order.Status, "Arrived");
    SetFieldText(order.PayBy, "Visa");
    order.OrderCost = 12.5f;
    order.ShipCost = 1.0f;
    order.Tax = -0.25f;
    order.Misc = 0.0f;
    SetFieldText(order.OrderNotes, "Back-ordered");

    const FieldAt fields[] = {
        {0, "Drill bits"}, {225, "ON-1"},     {246, "INV-2"},        {267, "1Z999"},      {308, "PO-3"},
        {370, "RMA-4"},    {411, "12/01/26"}, {422, "12/03/26"},     {433, "UPS Ground"}, {464, "12/07/26"},
        {475, "Arrived"},  {496, "Visa"},     {524, "Back-ordered"},
    };
    for (const auto& field : fields)
        ExpectTextAt(&order, field);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&order);
    // -2 is 0xFFFE as a 16-bit number, and its low byte comes first.
    EXPECT_EQ(bytes[52], 0xFE);
    EXPECT_EQ(bytes[53], 0xFF);
    // IEEE single precision, little-endian: 12.5 = 0x41480000, 1.0 = 0x3F800000, -0.25 = 0xBE800000.
    const unsigned char money[16] = {0, 0, 0x48, 0x41, 0, 0, 0x80, 0x3F, 0, 0, 0x80, 0xBE, 0, 0, 0, 0};
    // The four amounts lie side by side with four bytes each, from 508 to 523, so one comparison
    // covers them all and OrderNotes follows at 524.
    EXPECT_EQ(std::memcmp(bytes + 508, money, sizeof money), 0);
}

TEST(Records, AShorterTextKeepsTheOldBytesAfterItsTerminator) {
    CompanyRecord company = KnownCompany();
    SetFieldText(company.CompanyName, "Acme");
    const char* bytes = reinterpret_cast<const char*>(&company);
    // "Acme" and its terminator replace the first five bytes, so the zero lands on the old space
    // and "Tool Supply" stays behind it. The length 17 is given because a string built without it
    // would end at the inner zero.
    EXPECT_EQ(std::string(bytes, 17), std::string("Acme\0Tool Supply", 17));
    EXPECT_EQ(FieldText(company.CompanyName), "Acme");
}

TEST(Records, TextsAreCutToTheirFieldAndReadToItsEndAtMost) {
    CompanyRecord company = KnownCompany();
    // State has room for two characters and the terminator, so "Illinois" is cut to "Il".
    SetFieldText(company.State, "Illinois");
    EXPECT_EQ(FieldText(company.State), "Il");
    EXPECT_EQ(FieldText(company.Zip), "62701-1234"); // the next field is untouched

    // A field written elsewhere without its terminator.
    std::memset(company.CompanyName, 'A', sizeof company.CompanyName);
    // All 41 bytes are letters, so FieldText has to stop at the field's size; otherwise the text
    // of Address1 would follow.
    EXPECT_EQ(FieldText(company.CompanyName), std::string(41, 'A'));
    const std::string notes(2047, 'n');
    SetFieldText(company.CompanyNotes, notes);
    EXPECT_EQ(FieldText(company.CompanyNotes), notes);
    // KnownCompany zeroed these bytes and no step above means to write them, so another value
    // would show that a text ran past its field.
    EXPECT_EQ(company.Reserved2[0], 0);

    // An order's notes: 1024 characters fit with their terminator; more are cut.
    OrderRecord order;
    std::memset(&order, 0, sizeof order);
    SetFieldText(order.OrderNotes, std::string(1024, 'o'));
    EXPECT_EQ(FieldText(order.OrderNotes), std::string(1024, 'o'));
    // Six characters too many: the first 1024 are kept and the terminator still has its place.
    SetFieldText(order.OrderNotes, std::string(1030, 'p'));
    EXPECT_EQ(FieldText(order.OrderNotes), std::string(1024, 'p'));
    EXPECT_EQ(order.Reserved5[0], 0) << "the field's end is not passed";
}

} // namespace
