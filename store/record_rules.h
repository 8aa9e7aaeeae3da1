// SPDX-License-Identifier: GPL-3.0-or-later
// The pure rules of the record store: no file, no window.
#pragma once

#include "store/records.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The identifier a new company gets: `next` (NextCompanyID) when it is above
// every stored identifier, else one past the largest stored. When that would
// pass 32767, the smallest positive identifier no stored company carries.
std::int16_t ChooseCompanyID(int next, std::span<const std::int16_t> storedIds);
// The identifiers `count` new companies get one after another, as that many
// ChooseCompanyID calls give them, each taking the ones before as stored;
// empty when fewer than `count` are free.
std::vector<std::int16_t> ChooseCompanyIDs(int next, std::span<const std::int16_t> storedIds, std::int64_t count);

// What a rewrite for deletion keeps.
inline bool KeepAllBut(std::int32_t position, std::int32_t removed) {
    return position != removed;
}
inline bool KeepOrderNotOf(const OrderRecord& order, std::int16_t companyId) {
    return order.CompanyID != companyId;
}

// The order list's text of an order: the description, in square brackets once
// the order has arrived.
std::string OrderListText(const OrderRecord& order);
