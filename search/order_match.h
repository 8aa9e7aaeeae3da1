// SPDX-License-Identifier: GPL-3.0-or-later
// The rule of Find Order: the text is part of one of an order's text fields
// or of its company's name, without regard to case. Pure: records and texts
// in, positions and lines out, in the order the records were given.
#pragma once

#include "store/records.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A Windows-1252 byte in lower case: A to Z and the accented capitals with
// their small letters (Š, Œ, Ž, Ÿ, À to Þ but ×). Every other byte is itself.
unsigned char FoldedLetter(unsigned char byte);

// The search text, folded once. Any bytes, any length; an empty text is
// refused before a search, so it is never looked for.
class OrderSearchText {
public:
    explicit OrderSearchText(std::string_view ansiText);
    bool Empty() const { return folded_.empty(); }
    // True when the text is part of the field, whatever the case of either.
    bool FoundIn(std::string_view ansiField) const;

private:
    std::string folded_;
};

// Description, the order, invoice, PO, RMA and ship numbers, ship via,
// status, pay by, the three dates and the notes: every text the order holds.
bool OrderTextMatches(const OrderRecord& order, const OrderSearchText& text);

// One order that matched, with what its line shows (Windows-1252).
struct FoundOrder {
    std::int32_t orderPosition;
    std::int32_t companyPosition; // -1 when no company carries the order's CompanyID
    std::string companyName;
    std::string description;
    std::string orderNumber;
    std::string poNumber;
    std::string orderDate;
    std::string status;
};

// The same as views into the records and the search's names, valid while
// both are.
struct FoundOrderView {
    std::int32_t orderPosition;
    std::int32_t companyPosition;
    std::string_view companyName;
    std::string_view description;
    std::string_view orderNumber;
    std::string_view poNumber;
    std::string_view orderDate;
    std::string_view status;
};

// The search over the company records and then the order records, each in
// file order. A company's name is looked up by CompanyID, the first record
// with an identifier winning, as a search from the start of the file finds it.
class OrderSearch {
public:
    explicit OrderSearch(std::string_view ansiText);
    void AddCompany(const CompanyRecord& company, std::int32_t position);
    // The same for a company's identifier and name (Windows-1252) alone.
    void AddCompanyName(std::int16_t companyID, std::string_view name, std::int32_t position);
    void AddOrder(const OrderRecord& order, std::int32_t position);
    // What AddOrder does in two steps, changing nothing: once every company
    // is in, several threads may match orders at once.
    bool Matches(const OrderRecord& order) const;
    FoundOrder FoundOf(const OrderRecord& order, std::int32_t position) const;
    FoundOrderView ViewOf(const OrderRecord& order, std::int32_t position) const;
    const std::vector<FoundOrder>& Found() const { return found_; }
    std::vector<FoundOrder> TakeFound() { return std::move(found_); }

private:
    struct CompanySlot {
        std::int32_t position = -1;
        std::uint32_t nameOffset = 0;
        std::uint8_t nameLength = 0;
        bool nameMatches = false;
    };
    const CompanySlot& SlotOf(std::int16_t companyID) const;
    std::string_view NameOf(const CompanySlot& slot) const;

    OrderSearchText text_;
    std::vector<CompanySlot> slots_;
    std::string names_;
    std::vector<FoundOrder> found_;
};

// The line of the results list: company, description, order date and status,
// those that are not empty, separated by " - ".
std::string FoundOrderLine(const FoundOrder& order);
