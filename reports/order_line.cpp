// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/order_line.h"

#include "reports/field_words.h"
#include "reports/money_sum.h"
#include "reports/report_text.h"
#include "store/record_store.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// The first `length` bytes of the word (eight at most) right-aligned, or
// left-aligned, in eight blanks.
std::uint64_t RightAligned(std::uint64_t word, std::size_t length) {
    if (length == 0)
        return BlankWord;
    if (length >= 8)
        return word;
    return (word << (8 * (8 - length))) | (BlankWord >> (8 * length));
}

std::uint64_t LeftAligned(std::uint64_t word, std::size_t length) {
    if (length >= 8)
        return word;
    const std::uint64_t kept = (std::uint64_t{1} << (8 * length)) - 1;
    return (word & kept) | (BlankWord & ~kept);
}

// Where each field starts in the record: the words read past a field's end
// stay inside the record.
const char* FieldOf(const OrderRecord& order, std::size_t offset) {
    return reinterpret_cast<const char*>(&order) + offset;
}
static_assert(offsetof(OrderRecord, Description) + 32 <= sizeof(OrderRecord));
static_assert(offsetof(OrderRecord, PayBy) + 16 <= sizeof(OrderRecord));
static_assert(sizeof(OrderRecord::OrderDate) == 11 && sizeof(OrderRecord::OrderNumber) >= 8 &&
              sizeof(OrderRecord::Status) >= 8 && sizeof(OrderRecord::Description) >= 32 &&
              sizeof(OrderRecord::PayBy) == 11);

} // namespace

// Every column is written whole, left to right, each by words that may run
// past its end into the columns after it, which are written afterwards.
std::size_t FormatOrderLine(char* line, const OrderRecord& order, std::string_view companyName, bool withPayBy,
                            LineAmount& amount) {
    line[0] = IsOutstanding(order) ? '*' : ' ';

    // The date in 8, or whole when it is longer (up to the field's 11).
    const char* date = FieldOf(order, offsetof(OrderRecord, OrderDate));
    const std::uint64_t dateWord = LoadWord(date);
    std::size_t dateLength = BeforeZero(dateWord);
    if (dateLength == 8)
        dateLength = date[8] == '\0' ? 8 : (date[9] == '\0' ? 9 : (date[10] == '\0' ? 10 : 11));
    char* q = line + 1 + std::max<std::size_t>(dateLength, 8);
    if (dateLength <= 8)
        StoreWord(line + 1, RightAligned(dateWord, dateLength));
    else
        std::memcpy(line + 1, date, dateLength);
    q[0] = ' ';

    const std::uint64_t number = LoadWord(FieldOf(order, offsetof(OrderRecord, OrderNumber)));
    StoreWord(q + 1, LeftAligned(number, BeforeZero(number)));
    q[9] = ' ';

    const char* description = FieldOf(order, offsetof(OrderRecord, Description));
    const std::size_t descriptionLength = TextLength(description, 28);
    StoreWord(q + 10, BlankWord);
    StoreWord(q + 18, BlankWord);
    StoreWord(q + 26, BlankWord);
    StoreWord(q + 30, BlankWord);
    std::memcpy(q + 38 - descriptionLength, description, 32);
    q[38] = ' ';

    const std::string_view company = companyName.substr(0, 15);
    StoreWord(q + 39, BlankWord);
    StoreWord(q + 46, BlankWord);
    CopyShort(q + 54 - company.size(), company.data(), company.size());
    q[54] = ' ';

    const std::uint64_t status = LoadWord(FieldOf(order, offsetof(OrderRecord, Status)));
    StoreWord(q + 55, RightAligned(status, BeforeZero(status)));
    q[63] = ' ';
    q[64] = '$';

    amount.amount = OrderAmount(order);
    amount.cents = CentsOfAmount(amount.amount);
    const bool negative = std::signbit(amount.amount);
    char* end = nullptr;
    if (amount.cents && *amount.cents < (negative ? 10'000'000u : 100'000'000u)) {
        // Nine characters at most: written from the column's end, blanks before them.
        StoreWord(q + 65, BlankWord);
        q[73] = ' ';
        PutCentsBefore(*amount.cents, negative, q + 74);
        end = q + 74;
    } else {
        // As FormatAmount writes it; a longer amount takes more room.
        char digits[64];
        const std::size_t amountLength =
            amount.cents ? FormatCents(*amount.cents, negative, digits) : FormatAmount(amount.amount, digits);
        if (amountLength <= 9) {
            StoreWord(q + 65, BlankWord);
            q[73] = ' ';
            std::memcpy(q + 74 - amountLength, digits, 16);
            end = q + 74;
        } else {
            std::memcpy(q + 65, digits, amountLength);
            end = q + 65 + amountLength;
        }
    }

    if (withPayBy) {
        const char* payBy = FieldOf(order, offsetof(OrderRecord, PayBy));
        end[0] = ' ';
        std::memcpy(end + 1, payBy, 16);
        end += 1 + TextLength(payBy, sizeof(OrderRecord::PayBy));
    }
    end[0] = '\r';
    end[1] = '\n';
    return static_cast<std::size_t>(end + 2 - line);
}

std::size_t FormatOrderLine(char* line, const OrderRecord& order, std::string_view companyName, bool withPayBy) {
    LineAmount amount;
    return FormatOrderLine(line, order, companyName, withPayBy, amount);
}
