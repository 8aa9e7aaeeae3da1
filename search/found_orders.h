// SPDX-License-Identifier: GPL-3.0-or-later
// The orders a search found, in file order. They are kept in the pieces the
// search's readers made them in, one piece a block of the order file, so
// that none is moved again once made: with every order of a large file
// found, gathering them into one list would cost as much as the search.
#pragma once

#include "search/order_match.h"

#include <cstddef>
#include <vector>

class FoundOrders {
public:
    class Iterator {
    public:
        const FoundOrder& operator*() const { return (*pieces_)[piece_][index_]; }
        const FoundOrder* operator->() const { return &**this; }
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return piece_ == other.piece_ && index_ == other.index_; }

    private:
        friend class FoundOrders;
        Iterator(const std::vector<std::vector<FoundOrder>>* pieces, std::size_t piece)
            : pieces_(pieces), piece_(piece) {}
        const std::vector<std::vector<FoundOrder>>* pieces_;
        std::size_t piece_;
        std::size_t index_ = 0;
    };

    // The orders of `piece` come after every order appended before.
    void Append(std::vector<FoundOrder> piece);
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const FoundOrder& operator[](std::size_t index) const;
    Iterator begin() const { return Iterator(&pieces_, 0); }
    Iterator end() const { return Iterator(&pieces_, pieces_.size()); }
    void clear();

private:
    std::vector<std::vector<FoundOrder>> pieces_; // none empty
    std::vector<std::size_t> starts_;             // the index of each piece's first order
    std::size_t size_ = 0;
};
