// SPDX-License-Identifier: GPL-3.0-or-later
// The orders a search found, in file order. They are kept in the pieces the
// search's readers made them in, one piece a block of the order file, each
// piece with the texts of all its orders side by side in one string: with
// every order of a large file found, gathering them into one list, or
// giving each order texts of its own, would cost as much as the search. An
// order is made whole (FoundOrder) when it is asked for.
#pragma once

#include "search/order_match.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FoundOrderPiece {
public:
    // Room for the orders, and for their texts (the sum of their lengths).
    void Reserve(std::size_t orders, std::size_t textBytes);
    void Add(const FoundOrderView& order);
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    FoundOrder operator[](std::size_t index) const;

private:
    static constexpr std::size_t TextCount = 6; // company, description, order #, PO #, order date, status
    struct Entry {
        std::int32_t orderPosition;
        std::int32_t companyPosition;
        std::size_t textStart;
        std::array<std::uint16_t, TextCount> lengths; // a record's fields are shorter
    };
    std::vector<Entry> entries_;
    std::string texts_;
};

class FoundOrders {
public:
    class Iterator {
    public:
        FoundOrder operator*() const { return (*pieces_)[piece_][index_]; }
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return piece_ == other.piece_ && index_ == other.index_; }

    private:
        friend class FoundOrders;
        Iterator(const std::vector<FoundOrderPiece>* pieces, std::size_t piece) : pieces_(pieces), piece_(piece) {}
        const std::vector<FoundOrderPiece>* pieces_;
        std::size_t piece_;
        std::size_t index_ = 0;
    };

    // The orders of `piece` come after every order appended before.
    void Append(FoundOrderPiece piece);
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    FoundOrder operator[](std::size_t index) const;
    Iterator begin() const { return Iterator(&pieces_, 0); }
    Iterator end() const { return Iterator(&pieces_, pieces_.size()); }
    void clear();

private:
    std::vector<FoundOrderPiece> pieces_; // none empty
    std::vector<std::size_t> starts_;     // the index of each piece's first order
    std::size_t size_ = 0;
};
