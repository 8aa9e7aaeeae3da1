// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/found_orders.h"

#include <algorithm>
#include <utility>

FoundOrders::Iterator& FoundOrders::Iterator::operator++() {
    if (++index_ == (*pieces_)[piece_].size()) {
        ++piece_;
        index_ = 0;
    }
    return *this;
}

void FoundOrders::Append(std::vector<FoundOrder> piece) {
    if (piece.empty())
        return;
    starts_.push_back(size_);
    size_ += piece.size();
    pieces_.push_back(std::move(piece));
}

const FoundOrder& FoundOrders::operator[](std::size_t index) const {
    // The last piece that starts at or before the index.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
    const auto piece = static_cast<std::size_t>(after - starts_.begin()) - 1;
    return pieces_[piece][index - starts_[piece]];
}

void FoundOrders::clear() {
    pieces_.clear();
    starts_.clear();
    size_ = 0;
}
