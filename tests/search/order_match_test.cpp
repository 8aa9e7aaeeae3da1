// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/order_match.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks the rule that decides which orders a search text finds, on records in memory and without
// files. An OrderSearch is given the companies first and the orders after them, each with its
// position, and collects the matching orders in the sequence they were added. An order matches by
// one of its own text fields or by the name of the company that owns its identifier. The tests
// cover field limits, upper and lower case in Windows-1252, repeated identifiers and unusual bytes
// in the text.
CompanyRecord Company(const char* name, std::int16_t id) {
    CompanyRecord record{};
    SetFieldText(record.CompanyName, name);
    record.CompanyID = id;
    return record;
}

OrderRecord Order(std::int16_t companyId, const char* description) {
    OrderRecord record{};
    record.CompanyID = companyId;
    SetFieldText(record.Description, description);
    SetFieldText(record.OrderDate, "03/14/95");
    SetFieldText(record.Status, "Shipped");
    return record;
}

// The positions of the orders that match, after the companies were given.
std::vector<std::int32_t> Matching(const char* text, const std::vector<CompanyRecord>& companies,
                                   const std::vector<OrderRecord>& orders) {
    // A new search for each call, so no company or match carries over from one check to the next.
    OrderSearch search(text);
    for (std::size_t i = 0; i < companies.size(); ++i)
        search.AddCompany(companies[i], static_cast<std::int32_t>(i));
    for (std::size_t i = 0; i < orders.size(); ++i)
        search.AddOrder(orders[i], static_cast<std::int32_t>(i));
    std::vector<std::int32_t> positions;
    for (const FoundOrder& found : search.Found())
        positions.push_back(found.orderPosition);
    return positions;
}

using SetField = void (*)(OrderRecord&, const char*);

struct FieldCase {
    const char* field;
    SetField set;
};

// Pairs a field's name, for the failure message, with a function that fills that field. The lambda
// captures nothing, so it converts to the plain function pointer that FieldCase holds.
#define FIELD(name)                                                                                                    \
    {                                                                                                                  \
#name, [](OrderRecord & o, const char* t) { SetFieldText(o.name, t); }                                         \
    }

// The loop below covers just the fields listed here, so a further searched field needs its own
// entry to be tested.
const FieldCase FieldCases[] = {
    FIELD(Description), FIELD(OrderNumber), FIELD(InvoiceNumber), FIELD(PONumber), FIELD(RMANumber),
    FIELD(ShipNumber),  FIELD(ShipVia),     FIELD(Status),        FIELD(PayBy),    FIELD(OrderDate),
    FIELD(ShipDate),    FIELD(ArrivedOn),   FIELD(OrderNotes),
};

#undef FIELD

TEST(OrderSearch, FindsTheTextInEachTextFieldWithoutRegardToCase) {
    for (const FieldCase& field : FieldCases) {
        OrderRecord order{};
        order.CompanyID = 1;
        field.set(order, "Ab1Z-30424c");
        // This one lacks the last digit of the search text and stands first, so the only right
        // answer is position 1; stopping the comparison a character early would add position 0.
        OrderRecord other{};
        other.CompanyID = 1;
        field.set(other, "Ab1Z-3042");
        EXPECT_EQ(Matching("1z-30424", {Company("Acme Tools", 1)}, {other, order}), std::vector<std::int32_t>{1})
            << field.field;
        // Differs from the stored number in the last digit only.
        EXPECT_TRUE(Matching("1z-30425", {Company("Acme Tools", 1)}, {other, order}).empty()) << field.field;
    }
}

TEST(OrderSearch, AFieldFullToItsWidthIsReadToItsEndAndNoFurther) {
    // The fields the numbers sit between, filled to their last byte: no
    // terminator, so a reader that runs on would see the next field.
    OrderRecord order{};
    order.CompanyID = 1;
    std::memset(order.OrderNumber, 'A', sizeof order.OrderNumber);
    std::memset(order.InvoiceNumber, 'B', sizeof order.InvoiceNumber);
    // As many letters as the field is wide: the match must reach the last byte even though no zero
    // byte follows.
    EXPECT_EQ(Matching(std::string(sizeof order.OrderNumber, 'a').c_str(), {}, {order}), std::vector<std::int32_t>{0});
    EXPECT_TRUE(Matching("AB", {}, {order}).empty()) << "no match across two fields";
    // One letter more than the field can hold finds nothing.
    EXPECT_TRUE(Matching(std::string(sizeof order.OrderNumber + 1, 'a').c_str(), {}, {order}).empty());
}

TEST(OrderSearch, FindsTheTextAtAnyPlaceOfALongFieldAndNothingPastItsEnd) {
    // The text at every place of the notes, its first letter in either case;
    // behind a zero byte, the leftovers of an earlier, longer note are no
    // part of the field.
    for (std::size_t at = 0; at < 20; ++at) {
        for (const char* text : {"Tracking 1Z", "tracking 1z"}) {
            // Built anew on each round, so no bytes of a longer note from the round before remain.
            OrderRecord order = Order(1, "x");
            std::string notes = std::string(at, '.') + text;
            std::memcpy(order.OrderNotes, notes.c_str(), notes.size() + 1);
            EXPECT_EQ(Matching("TRACKING 1Z", {}, {order}), std::vector<std::int32_t>{0}) << at << " " << text;
            // Adding the zero as a character keeps the text behind it in the string, and the copy
            // goes by size, so for 3 dots the field holds "...", a zero byte and then the text.
            notes = std::string(at, '.') + '\0' + text;
            std::memcpy(order.OrderNotes, notes.c_str(), notes.size() + 1);
            EXPECT_TRUE(Matching("tracking", {}, {order}).empty()) << at;
        }
    }
    OrderRecord full = Order(1, "x");
    // The notes have no zero byte here, and the match lies in their very last three bytes.
    std::memset(full.OrderNotes, '.', sizeof full.OrderNotes);
    std::memcpy(full.OrderNotes + sizeof full.OrderNotes - 3, "end", 3);
    EXPECT_EQ(Matching("END", {}, {full}), std::vector<std::int32_t>{0});
}

TEST(OrderSearch, FindsEveryOrderOfACompanyByItsNameInFileOrder) {
    const std::vector<CompanyRecord> companies = {Company("Roe Supply", 7), Company("Acme Tools", 3)};
    const std::vector<OrderRecord> orders = {Order(3, "Hammer"), Order(7, "Nails"), Order(3, "Saw"),
                                             Order(7, "Screws")};
    EXPECT_EQ(Matching("rOE s", companies, orders), (std::vector<std::int32_t>{1, 3}));
    // Orders 0 and 2 match through Acme Tools and order 1 through Nails. Order 3 has no "a" in its
    // description, its status or its company's name.
    EXPECT_EQ(Matching("a", companies, orders), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_TRUE(Matching("drill", companies, orders).empty());
}

TEST(OrderSearch, LettersBeyondAsciiMatchTheirOtherCase) {
    const std::vector<CompanyRecord> companies = {Company("Caf\xC9 \x8A\xD6", 1)}; // CAFÉ ŠÖ
    // É is \xC9 and é is \xE9, a distance of 0x20. Š and š, \x8A and \x9A, are only 0x10 apart, so
    // one fixed distance does not cover the letters.
    EXPECT_EQ(Matching("caf\xE9", companies, {Order(1, "x")}), std::vector<std::int32_t>{0});
    EXPECT_EQ(Matching("\x9A\xF6", companies, {Order(1, "x")}), std::vector<std::int32_t>{0});
    EXPECT_EQ(Matching("\xFF", {}, {Order(1, "Ma\x9F")}), std::vector<std::int32_t>{0}); // Ÿ and ÿ
    // These are the signs × and ÷, which lie 0x20 apart as many letter pairs do but are not
    // letters. The stored text is written in two pieces because the 4 would otherwise become part
    // of the hexadecimal escape.
    EXPECT_TRUE(Matching("\xF7", {},
                         {Order(1, "3\xD7"
                                   "4")})
                    .empty())
        << "\xD7 and \xF7 are no pair";
    EXPECT_TRUE(Matching("cafe", companies, {Order(1, "x")}).empty()) << "an accent is not left off";
}

TEST(OrderSearch, TheFirstCompanyWithAnIdentifierGivesTheNameAndThePosition) {
    OrderSearch search("nails");
    // The positions are passed in by the caller; two companies share identifier 5, and the one
    // added first must win.
    search.AddCompany(Company("Other", 2), 0);
    search.AddCompany(Company("Acme Tools", 5), 1);
    search.AddCompany(Company("Later Acme", 5), 2);
    search.AddOrder(Order(5, "Nails"), 0);
    search.AddOrder(Order(9, "Nails"), 1); // no company has 9
    ASSERT_EQ(search.Found().size(), 2u);
    const FoundOrder& found = search.Found()[0];
    EXPECT_EQ(found.companyName, "Acme Tools");
    EXPECT_EQ(found.companyPosition, 1);
    EXPECT_EQ(found.orderPosition, 0);
    EXPECT_EQ(found.description, "Nails");
    EXPECT_EQ(found.orderDate, "03/14/95");
    EXPECT_EQ(found.status, "Shipped");
    EXPECT_EQ(FoundOrderLine(found), "Acme Tools - Nails - 03/14/95 - Shipped");
    // Empty parts are left out together with their separator, and the order number is not part of
    // the line even when it is there.
    EXPECT_EQ(FoundOrderLine({0, -1, "Acme Tools", "", "A-1", "", "03/14/95", ""}), "Acme Tools - 03/14/95");
    // An order without a company is still found by its own text, with an empty name and position
    // -1.
    EXPECT_EQ(search.Found()[1].companyName, "");
    EXPECT_EQ(search.Found()[1].companyPosition, -1);
    OrderSearch byName("later");
    byName.AddCompany(Company("Acme Tools", 5), 0);
    byName.AddCompany(Company("Later Acme", 5), 1);
    byName.AddOrder(Order(5, "Nails"), 0);
    EXPECT_TRUE(byName.Found().empty()) << "a second company with the identifier owns no order";
}

TEST(OrderSearch, AnyBytesInTheTextAreSafe) {
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end.
    const std::string bytes("\0\x01\xFF%s\r\n\t", 8);
    OrderSearch search(bytes);
    OrderRecord order = Order(1, "x");
    // Nine bytes without a terminator; the rest of the zeroed notes ends the text.
    std::memcpy(order.OrderNotes, "a\x01\xFF%s\r\n\tb", 9);
    search.AddOrder(order, 0);
    EXPECT_TRUE(search.Found().empty()) << "a zero byte is in no text";
    // The same bytes without the leading zero are found, so the percent sign, the line break and
    // the tab count as ordinary characters.
    EXPECT_EQ(Matching("\x01\xFF%s\r\n\t", {}, {order}), std::vector<std::int32_t>{0});
    // The description is a single "x", so a text that merely begins the same way must not match.
    EXPECT_EQ(Matching(std::string(5000, 'x').c_str(), {}, {order}), std::vector<std::int32_t>{});
}

} // namespace
