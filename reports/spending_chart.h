// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers behind the spending chart: for the orders the order report
// lists for a range (by Order Date, the reports' century rule), the amount
// spent in each calendar month and with each company, and how much of it is
// on orders that have not arrived.
//
// The months run from the range's first month to its last, empty months
// included; an end that names no month ("00/00/00", "99/99/99") is the month
// of the earliest or latest order listed, and a listed order whose day
// carries it outside the range's months widens them. Orders whose Order Date
// names no month (an empty date under All orders, month 13) have a bar of
// their own, "undated", before the months. The companies are the ten with
// the largest totals, largest first (equal totals by name), then "Other" for
// the rest and for orders whose company is in no record, when there are any.
//
// Every bar adds up the amounts as the order report's lines show them, in
// whole cents (money_sum.h): the months add up to the report's total, and so
// do the companies, to the cent. A tally takes the orders one at a time in
// any order; tallies of parts of the file add up to the tally of the whole.
#pragma once

#include "reports/company_names.h"
#include "reports/date_key.h"
#include "reports/money_sum.h"
#include "store/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SpendingBar {
    std::string label; // Windows-1252: "MM/YYYY", "undated", a company's name or "Other"
    MoneySum amount;
    MoneySum outstanding; // of the orders not arrived
    std::int64_t orders = 0;
    int year = 0; // of a month's bar, as the century rule reads it; else 0
    int month = 0;
    bool other = false; // the bar of the other companies
};

struct SpendingChart {
    ReportRange range;
    std::vector<SpendingBar> months;
    std::vector<SpendingBar> companies;
    MoneySum total;
    MoneySum outstanding;
    std::int64_t orders = 0;
};

constexpr int SpendingCompanyBars = 10;
inline constexpr const char* UndatedBarLabel = "undated";
inline constexpr const char* OtherBarLabel = "Other";

class SpendingTally {
public:
    explicit SpendingTally(const ReportRange& range) : range_(range) {}
    // An order outside the range is passed over.
    void Add(const OrderRecord& order);
    void Add(const SpendingTally& other);
    SpendingChart Chart(const CompanyNames& companies) const;
    // Whether some order was in the range.
    bool Listed() const { return listed_ != 0; }

private:
    struct Sums {
        MoneySum amount;
        MoneySum outstanding;
        std::int64_t orders = 0;
        // `cents` is CentsOfAmount(amount), worked out once for every sum the order goes into.
        void Add(float amount, std::optional<std::uint64_t> cents, bool isOutstanding);
        void Add(const Sums& other);
    };
    Sums& MonthSums(std::int32_t month);

    ReportRange range_;
    std::int32_t firstMonth_ = 0; // the month of months_[0]: year * 12 + month - 1
    std::vector<Sums> months_;
    Sums undated_;
    std::vector<Sums> companies_; // by the identifier's 16 bits
    std::int64_t listed_ = 0;
};

// The chart of orders in memory, for tests and small files.
SpendingChart SpendingChartOf(const std::vector<OrderRecord>& orders, const CompanyNames& companies,
                              const char* fromText, const char* toText);

// The numbers as text: one line "MM/YYYY<TAB>amount" a month (and "undated"
// first when there is such a bar), an empty line, one line
// "company<TAB>amount" a company's bar, "Other" last. Lines end with LF;
// the text is Windows-1252.
std::string SpendingText(const SpendingChart& chart);
