// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/found_orders.h"

#include <algorithm>
#include <utility>

// Packs matched orders into pieces and hands them back as one sequence. Adding an order joins its
// six texts onto the piece's single string and keeps the start and the six lengths, so reading
// must cut the texts in the order they were added. Appended pieces are numbered through by the
// total count before each, which indexing searches. Each access builds a new order with its own
// copies of the texts.
void FoundOrderPiece::Reserve(std::size_t orders, std::size_t textBytes) {
    entries_.reserve(orders);
    texts_.reserve(textBytes);
}

void FoundOrderPiece::Add(const FoundOrderView& order) {
    Entry entry{order.orderPosition, order.companyPosition, texts_.size(), {}};
    const std::string_view texts[TextCount] = {order.companyName, order.description, order.orderNumber,
                                               order.poNumber,    order.orderDate,   order.status};
    for (std::size_t k = 0; k < TextCount; ++k) {
        // The length is kept in 16 bits, so a text is cut at 65535 bytes to keep length and stored
        // bytes equal.
        const std::string_view text = texts[k].substr(0, UINT16_MAX);
        entry.lengths[k] = static_cast<std::uint16_t>(text.size());
        texts_.append(text);
    }
    entries_.push_back(entry);
}

FoundOrder FoundOrderPiece::operator[](std::size_t index) const {
    const Entry& entry = entries_[index];
    std::string texts[TextCount];
    std::size_t at = entry.textStart;
    for (std::size_t k = 0; k < TextCount; ++k) {
        texts[k] = texts_.substr(at, entry.lengths[k]);
        at += entry.lengths[k];
    }
    return FoundOrder{entry.orderPosition, entry.companyPosition, std::move(texts[0]), std::move(texts[1]),
                      std::move(texts[2]), std::move(texts[3]),   std::move(texts[4]), std::move(texts[5])};
}

FoundOrders::Iterator& FoundOrders::Iterator::operator++() {
    // Past the last order this gives index 0 of the piece after the last, which is what end()
    // holds.
    if (++index_ == (*pieces_)[piece_].size()) {
        ++piece_;
        index_ = 0;
    }
    return *this;
}

void FoundOrders::Append(FoundOrderPiece piece) {
    // operator++ and operator* expect an order at index 0 of every piece.
    if (piece.empty())
        return;
    starts_.push_back(size_);
    size_ += piece.size();
    pieces_.push_back(std::move(piece));
}

FoundOrder FoundOrders::operator[](std::size_t index) const {
    // The last piece that starts at or before the index.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
    // With pieces of 3 and 2 orders starts_ is {0, 3}, and index 3 gives piece 1, order 0.
    const auto piece = static_cast<std::size_t>(after - starts_.begin()) - 1;
    return pieces_[piece][index - starts_[piece]];
}

void FoundOrders::clear() {
    pieces_.clear();
    starts_.clear();
    size_ = 0;
}
