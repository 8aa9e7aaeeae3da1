// SPDX-License-Identifier: GPL-3.0-or-later
// Find Order over the data files: the company file read once for the names,
// then the order file once, each on a few threads (store/block_scan.h). A file
// that cannot be read gives the record store's message to `failure`, and no
// order is found.
#pragma once

#include "search/found_orders.h"

#include <functional>
#include <string>
#include <string_view>

using SearchFailure = std::function<void(const std::string& message)>;

struct OrdersFound {
    FoundOrders orders;
    bool filesRead = true; // false when a failure was reported
};

OrdersFound FindOrdersInFiles(std::string_view ansiText, const SearchFailure& failure);
