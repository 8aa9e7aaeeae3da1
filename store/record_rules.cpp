// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_rules.h"

#include "store/record_store.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

// Picks identifiers for new companies and turns an order's status into its list text, working only
// on the arguments passed in. Both choosers go one past the larger of `next - 1` and the largest
// stored identifier, and fall back to the lowest gap once that exceeds 32767. With next 5 and
// stored 3 and 9, the choice is 10.
std::int16_t ChooseCompanyID(int next, std::span<const std::int16_t> storedIds) {
    int largest = 0;
    for (const std::int16_t id : storedIds)
        largest = std::max<int>(largest, id);
    const int chosen = next > largest ? next : largest + 1;
    if (chosen <= INT16_MAX)
        return static_cast<std::int16_t>(chosen);
    // One slot more than INT16_MAX, so that 32767 itself is a valid index.
    std::vector<bool> taken(INT16_MAX + 1, false);
    for (const std::int16_t id : storedIds)
        if (id > 0)
            taken[static_cast<size_t>(id)] = true;
    for (int id = 1; id <= INT16_MAX; ++id)
        if (!taken[static_cast<size_t>(id)])
            return static_cast<std::int16_t>(id);
    return 0; // every identifier is taken: 32,767 companies
}

std::vector<std::int16_t> ChooseCompanyIDs(int next, std::span<const std::int16_t> storedIds, std::int64_t count) {
    std::vector<bool> taken(INT16_MAX + 1, false);
    int largest = 0;
    for (const std::int16_t id : storedIds) {
        largest = std::max<int>(largest, id);
        if (id > 0)
            taken[static_cast<std::size_t>(id)] = true;
    }
    std::vector<std::int16_t> ids;
    // Never moves back: identifiers are only ever added to `taken`, so one pass over the range
    // serves the whole batch.
    int smallestFree = 1;
    for (std::int64_t i = 0; i < count; ++i) {
        int chosen = next > largest ? next : largest + 1;
        if (chosen > INT16_MAX) {
            while (smallestFree <= INT16_MAX && taken[static_cast<std::size_t>(smallestFree)])
                ++smallestFree;
            // Drops the identifiers already chosen, so the caller never gets a partial batch; a
            // count of zero also gives an empty result.
            if (smallestFree > INT16_MAX)
                return {};
            chosen = smallestFree;
        }
        taken[static_cast<std::size_t>(chosen)] = true;
        largest = std::max(largest, chosen);
        ids.push_back(static_cast<std::int16_t>(chosen));
        next = chosen + 1;
    }
    return ids;
}

bool IsOutstanding(const OrderRecord& order) {
    // The field as text, up to its first zero byte, without a copy: reports ask for every order.
    const char* const end = std::find(std::begin(order.Status), std::end(order.Status), '\0');
    const std::string_view status(order.Status, static_cast<std::size_t>(end - order.Status));
    static constexpr char Arrived[] = "arrived";
    // The length must match exactly, so "Arrived " with a trailing space still counts as
    // outstanding.
    if (status.size() != sizeof Arrived - 1)
        return true;
    for (size_t i = 0; i < status.size(); ++i) {
        char c = status[i];
        // Folds ASCII letters only, independent of the locale.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != Arrived[i])
            return true;
    }
    return false;
}

std::string OrderListText(const OrderRecord& order) {
    const std::string description = FieldText(order.Description);
    return IsOutstanding(order) ? description : "[" + description + "]";
}
