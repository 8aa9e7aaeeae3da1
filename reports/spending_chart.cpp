// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/spending_chart.h"

#include "reports/report_text.h"
#include "store/record_store.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// Numbers months so that neighbours differ by one even across a year end: a year read as 1999
// gives December 1999 * 12 + 11 = 23999, and January 2000 gives 24000. A month outside 1 to 12 has
// no number, which sends an order to undated_ and leaves that end of a range open.
std::optional<std::int32_t> MonthIndex(const DateParts& date) {
    if (date.month < 1 || date.month > 12)
        return std::nullopt;
    return CenturyYear(date.year) * 12 + (date.month - 1);
}

// Stops at the first NUL, or after all N characters when there is none, so a completely filled
// field is not read past its end. The view points into the record and must not outlive it.
template <std::size_t N>
std::string_view Whole(const char (&field)[N]) {
    return std::string_view(field, std::find(field, field + N, '\0') - field);
}

std::string MonthLabel(int year, int month) {
    char label[32];
    std::snprintf(label, sizeof label, "%02d/%04d", month, year);
    return label;
}

// Largest first; then by name, then by identifier, so the order is the same every time.
bool Precedes(const MoneySum& a, const MoneySum& b) {
    // Cents are compared only when both sums are exact; one inexact sum puts both on Value(). Only
    // amounts are compared here; the sort in Chart breaks ties by name and identifier.
    if (a.Exact() && b.Exact())
        return a.Cents() > b.Cents();
    return a.Value() > b.Value();
}

} // namespace

void SpendingTally::Sums::Add(float amount, std::optional<std::uint64_t> cents, bool isOutstanding) {
    // The parameter hides the member of the same name, hence this->.
    this->amount.Add(amount, cents);
    if (isOutstanding)
        outstanding.Add(amount, cents);
    ++orders;
}

void SpendingTally::Sums::Add(const Sums& other) {
    amount.Add(other.amount);
    outstanding.Add(other.outstanding);
    orders += other.orders;
}

// Keeps months_ without gaps from firstMonth_ on. With 24000 to 24002 held, month 23998 puts two
// empty entries in front and moves firstMonth_ to 23998, while month 24005 would instead grow the
// vector to six entries. The reference holds only until the next call, since growing can move the
// entries.
SpendingTally::Sums& SpendingTally::MonthSums(std::int32_t month) {
    if (months_.empty()) {
        firstMonth_ = month;
        months_.resize(1);
    } else if (month < firstMonth_) {
        months_.insert(months_.begin(), static_cast<std::size_t>(firstMonth_ - month), Sums());
        firstMonth_ = month;
    } else if (const auto at = static_cast<std::size_t>(month - firstMonth_); at >= months_.size()) {
        months_.resize(at + 1);
    }
    return months_[static_cast<std::size_t>(month - firstMonth_)];
}

// An order in the range goes into one month (or undated_) and into one company with the same
// amount and cents, which is why both groups of bars add up to the same total. The range is tested
// on the date key, so an order without a valid month can still be listed.
void SpendingTally::Add(const OrderRecord& order) {
    const DateParts date = ReadDateText(Whole(order.OrderDate));
    if (!range_.Holds(DateKeyOf(date)))
        return;
    ++listed_;
    const float amount = OrderAmount(order);
    const std::optional<std::uint64_t> cents = CentsOfAmount(amount);
    const bool isOutstanding = IsOutstanding(order);
    const std::optional<std::int32_t> month = MonthIndex(date);
    (month ? MonthSums(*month) : undated_).Add(amount, cents, isOutstanding);
    // The identifier's bits serve as an unsigned index, so -1 lands at 65535 and the vector never
    // exceeds 65536 entries. Chart casts the index back to the signed identifier.
    const auto company = static_cast<std::uint16_t>(order.CompanyID);
    if (company >= companies_.size())
        companies_.resize(static_cast<std::size_t>(company) + 1);
    companies_[company].Add(amount, cents, isOutstanding);
}

void SpendingTally::Add(const SpendingTally& other) {
    for (std::size_t i = 0; i < other.months_.size(); ++i) {
        // Empty months are passed over so that they do not widen this tally's span. The index is
        // turned back into a month number because the two tallies may start at different months.
        if (other.months_[i].orders != 0)
            MonthSums(other.firstMonth_ + static_cast<std::int32_t>(i)).Add(other.months_[i]);
    }
    undated_.Add(other.undated_);
    listed_ += other.listed_;
    if (other.companies_.size() > companies_.size())
        companies_.resize(other.companies_.size());
    for (std::size_t i = 0; i < other.companies_.size(); ++i)
        companies_[i].Add(other.companies_[i]);
}

SpendingChart SpendingTally::Chart(const CompanyNames& companies) const {
    SpendingChart chart;
    chart.range = range_;
    // Leaves year, month and other at their defaults; the callers set them where they apply.
    const auto bar = [](std::string label, const Sums& sums) {
        SpendingBar made;
        made.label = std::move(label);
        made.amount = sums.amount;
        made.outstanding = sums.outstanding;
        made.orders = sums.orders;
        return made;
    };

    if (undated_.orders != 0)
        chart.months.push_back(bar(UndatedBarLabel, undated_));
    // The months of the orders listed: the first and the last that hold one.
    std::optional<std::int32_t> first;
    std::optional<std::int32_t> last;
    for (std::size_t i = 0; i < months_.size(); ++i) {
        if (months_[i].orders == 0)
            continue;
        const std::int32_t month = firstMonth_ + static_cast<std::int32_t>(i);
        first = first ? std::min(*first, month) : month;
        last = last ? std::max(*last, month) : month;
    }
    // The range's ends can only widen the span: a range from March to May with orders in April
    // alone still gives three bars. An end without a month leaves the span at the orders' own, and
    // if either end is still unknown after this, no month bars are made.
    const std::optional<std::int32_t> from = MonthIndex(range_.from);
    const std::optional<std::int32_t> to = MonthIndex(range_.to);
    if (from)
        first = first ? std::min(*first, *from) : *from;
    if (to)
        last = last ? std::max(*last, *to) : *to;
    if (first && last) {
        for (std::int32_t month = *first; month <= *last; ++month) {
            // The range may reach outside months_, on either side, or months_ may be empty; such a
            // month gets the empty sums.
            const std::int32_t at = month - firstMonth_;
            const Sums none;
            const Sums& sums =
                at >= 0 && static_cast<std::size_t>(at) < months_.size() ? months_[static_cast<std::size_t>(at)] : none;
            // Floor division: a year before 0 still has its months 1 to 12.
            const std::int32_t year = month >= 0 ? month / 12 : -((-month + 11) / 12);
            // Month 24000 gives year 2000 and month 1; month -1 gives year -1 and month 12.
            const int monthOfYear = static_cast<int>(month - year * 12) + 1;
            SpendingBar made = bar(MonthLabel(year, monthOfYear), sums);
            made.year = year;
            made.month = monthOfYear;
            chart.months.push_back(std::move(made));
        }
    }

    std::vector<std::size_t> known;
    Sums other;
    for (std::size_t id = 0; id < companies_.size(); ++id) {
        const Sums& sums = companies_[id];
        // The vector is indexed by identifier, so identifiers without a listed order leave empty
        // entries.
        if (sums.orders == 0)
            continue;
        chart.total.Add(sums.amount);
        chart.outstanding.Add(sums.outstanding);
        chart.orders += sums.orders;
        if (companies.Knows(static_cast<std::int16_t>(id)))
            known.push_back(id);
        else
            other.Add(sums);
    }
    std::sort(known.begin(), known.end(), [&](std::size_t a, std::size_t b) {
        const MoneySum& x = companies_[a].amount;
        const MoneySum& y = companies_[b].amount;
        // Neither preceding the other means equal amounts. The identifier decides last, so two
        // companies of one name and amount still have a fixed order.
        if (Precedes(x, y) || Precedes(y, x))
            return Precedes(x, y);
        const std::string_view nameA = companies.NameOf(static_cast<std::int16_t>(a));
        const std::string_view nameB = companies.NameOf(static_cast<std::int16_t>(b));
        return nameA != nameB ? nameA < nameB : a < b;
    });
    for (std::size_t k = 0; k < known.size(); ++k) {
        const std::size_t id = known[k];
        // Companies past the tenth join the ones without a record in a single bar, so there are at
        // most eleven.
        if (k < SpendingCompanyBars)
            chart.companies.push_back(
                bar(std::string(companies.NameOf(static_cast<std::int16_t>(id))), companies_[id]));
        else
            other.Add(companies_[id]);
    }
    if (other.orders != 0) {
        chart.companies.push_back(bar(OtherBarLabel, other));
        chart.companies.back().other = true;
    }
    return chart;
}

SpendingChart SpendingChartOf(const std::vector<OrderRecord>& orders, const CompanyNames& companies,
                              const char* fromText, const char* toText) {
    SpendingTally tally(MakeReportRange(fromText, toText));
    for (const OrderRecord& order : orders)
        tally.Add(order);
    return tally.Chart(companies);
}

std::string SpendingText(const SpendingChart& chart) {
    std::string text;
    const auto line = [&text](const SpendingBar& bar) {
        text += bar.label;
        text += '\t';
        text += bar.amount.Text();
        text += '\n';
    };
    for (const SpendingBar& bar : chart.months)
        line(bar);
    text += '\n';
    for (const SpendingBar& bar : chart.companies)
        line(bar);
    return text;
}
