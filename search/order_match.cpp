// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/order_match.h"

#include <array>
#include <cstring>

namespace {

// Finds the orders whose own texts, or whose company's name, contain the search text in any case.
// The search text is folded once through a byte table, and fields are folded byte by byte as they
// are compared. Companies must be added before orders are matched, since each name is tested on
// arrival and leaves a flag in the slot of its identifier. Matching an order then reads that flag
// first and its own fields after, and a match is returned as views or as a copy.
constexpr std::array<unsigned char, 256> FoldTable = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b)
        table[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b + 0x20);
    // Stops before 0xDF: ß plus 0x20 would be 0xFF, which is ÿ.
    for (int b = 0xC0; b <= 0xDE; ++b) {
        // × plus 0x20 is 0xF7, the division sign, so folding it would make × match ÷.
        if (b != 0xD7) // ×
            table[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b + 0x20);
    }
    table[0x8A] = 0x9A; // Š
    table[0x8C] = 0x9C; // Œ
    table[0x8E] = 0x9E; // Ž
    table[0x9F] = 0xFF; // Ÿ
    return table;
}();

std::string Folded(std::string_view text) {
    std::string folded(text);
    // Indexed as unsigned char, because a plain char may be signed and an accented letter would
    // then give a negative index.
    for (char& c : folded)
        c = static_cast<char>(FoldTable[static_cast<unsigned char>(c)]);
    return folded;
}

template <std::size_t N>
std::string_view FieldView(const char (&field)[N]) {
    // A text that fills its array has no ending zero, so the length stops at N.
    return std::string_view(field, strnlen(field, N));
}

constexpr std::size_t IdentifierCount = 1u << 16;

std::size_t SlotIndex(std::int16_t companyID) {
    // Negative identifiers go to the upper half, -1 to slot 65535, so each 16-bit value has a slot
    // of its own within slots_.
    return static_cast<std::uint16_t>(companyID);
}

} // namespace

unsigned char FoldedLetter(unsigned char byte) {
    return FoldTable[byte];
}

OrderSearchText::OrderSearchText(std::string_view ansiText) : folded_(Folded(ansiText)) {}

bool OrderSearchText::FoundIn(std::string_view field) const {
    const std::size_t m = folded_.size();
    // An empty text counts as found and one longer than the field does not. This also keeps the
    // unsigned subtraction for `last` from wrapping.
    if (m == 0 || m > field.size())
        return m == 0;
    const auto* hay = reinterpret_cast<const unsigned char*>(field.data());
    const auto* needle = reinterpret_cast<const unsigned char*>(folded_.data());
    const unsigned char first = needle[0];
    const std::size_t last = field.size() - m;
    // For "ac" in "xAbAC", last is 3: position 1 fits the first letter but fails on b, and
    // position 3 matches both.
    for (std::size_t i = 0; i <= last; ++i) {
        if (FoldTable[hay[i]] != first)
            continue;
        std::size_t k = 1;
        while (k < m && FoldTable[hay[i + k]] == needle[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

bool OrderTextMatches(const OrderRecord& order, const OrderSearchText& text) {
    return text.FoundIn(FieldView(order.Description)) || text.FoundIn(FieldView(order.OrderNumber)) ||
           text.FoundIn(FieldView(order.InvoiceNumber)) || text.FoundIn(FieldView(order.PONumber)) ||
           text.FoundIn(FieldView(order.RMANumber)) || text.FoundIn(FieldView(order.ShipNumber)) ||
           text.FoundIn(FieldView(order.ShipVia)) || text.FoundIn(FieldView(order.Status)) ||
           text.FoundIn(FieldView(order.PayBy)) || text.FoundIn(FieldView(order.OrderDate)) ||
           text.FoundIn(FieldView(order.ShipDate)) || text.FoundIn(FieldView(order.ArrivedOn)) ||
           text.FoundIn(FieldView(order.OrderNotes));
}

OrderSearch::OrderSearch(std::string_view ansiText) : text_(ansiText), slots_(IdentifierCount) {}

void OrderSearch::AddCompany(const CompanyRecord& company, std::int32_t position) {
    AddCompanyName(company.CompanyID, FieldView(company.CompanyName), position);
}

void OrderSearch::AddCompanyName(std::int16_t companyID, std::string_view name, std::int32_t position) {
    CompanySlot& slot = slots_[SlotIndex(companyID)];
    // Position -1 marks a free slot, so a company's real position must never be -1. A later record
    // with the same identifier stops here and adds nothing to names_.
    if (slot.position != -1)
        return;
    slot.position = position;
    // An offset and not a pointer, since names_ may move its bytes as it grows. For the same
    // reason a view from ViewOf does not outlive the adding of another company.
    slot.nameOffset = static_cast<std::uint32_t>(names_.size());
    slot.nameLength = static_cast<std::uint8_t>(name.size());
    slot.nameMatches = text_.FoundIn(name);
    names_.append(name);
}

const OrderSearch::CompanySlot& OrderSearch::SlotOf(std::int16_t companyID) const {
    return slots_[SlotIndex(companyID)];
}

std::string_view OrderSearch::NameOf(const CompanySlot& slot) const {
    return std::string_view(names_).substr(slot.nameOffset, slot.nameLength);
}

void OrderSearch::AddOrder(const OrderRecord& order, std::int32_t position) {
    if (Matches(order))
        found_.push_back(FoundOf(order, position));
}

bool OrderSearch::Matches(const OrderRecord& order) const {
    // An identifier without a company has a slot whose flag is false, so such an order is judged
    // by its own texts alone.
    return SlotOf(order.CompanyID).nameMatches || OrderTextMatches(order, text_);
}

FoundOrder OrderSearch::FoundOf(const OrderRecord& order, std::int32_t position) const {
    const FoundOrderView view = ViewOf(order, position);
    return FoundOrder{view.orderPosition,
                      view.companyPosition,
                      std::string(view.companyName),
                      std::string(view.description),
                      std::string(view.orderNumber),
                      std::string(view.poNumber),
                      std::string(view.orderDate),
                      std::string(view.status)};
}

FoundOrderView OrderSearch::ViewOf(const OrderRecord& order, std::int32_t position) const {
    // For an unknown company this is an untouched slot: position -1 and a name of length 0 at
    // offset 0, which is valid even while names_ is empty.
    const CompanySlot& company = SlotOf(order.CompanyID);
    return FoundOrderView{position,
                          company.position,
                          NameOf(company),
                          FieldView(order.Description),
                          FieldView(order.OrderNumber),
                          FieldView(order.PONumber),
                          FieldView(order.OrderDate),
                          FieldView(order.Status)};
}

std::string FoundOrderLine(const FoundOrder& order) {
    std::string line;
    for (const std::string* part : {&order.companyName, &order.description, &order.orderDate, &order.status}) {
        if (part->empty())
            continue;
        // The separator goes in only once something stands before it: company A, no description,
        // date D and status S give "A - D - S".
        if (!line.empty())
            line += " - ";
        line += *part;
    }
    return line;
}
