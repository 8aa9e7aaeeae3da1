// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the late-orders report: the orders late today (late/
// expected_arrival.h) whose Order Date lies in the range, one line each in
// the order file's order, then their count and their total. A pure function
// of the order records, the company names, the range, today's date and the
// transit times, built as the order report is (report_text.h): order by
// order, or in runs made apart and added in file order.
//
// Its lines fit the 94 characters a printed line holds: the order report's
// columns in its order, the description cut to 19 characters (not 28), the
// company to 12 (not 15) and the method of payment to 8, without the
// outstanding marker, which every late order would carry, the Order Date as
// MM/DD/YY where it reads as a date; then the expected date and the days
// late, five digits of them for an order forgotten for decades:
//
//                                                                                               Days
//     Ord.Date Order#     Order Description      Company   Status     Amount Pay By   Expected  late
//
// Only an amount of a million dollars or more makes a line longer.
#pragma once

#include "late/transit_times.h"
#include "platform/clock.h"
#include "reports/date_key.h"
#include "reports/money_sum.h"
#include "reports/report_text.h"

#include <span>
#include <string>

class LateReportBuilder {
public:
    // Without `blocks`, Finish gives the whole text.
    LateReportBuilder(const char* fromText, const char* toText, const LocalDate& today, TransitTimes times,
                      ReportBlocks blocks = {});
    void Expect(std::size_t orders);
    void Add(const OrderRecord& order, const CompanyNameLookup& companyName);
    // Add in two halves, as the order report has them.
    void MakeLines(const OrderRecord& order, const CompanyNameLookup& companyName, ReportLines& lines) const;
    void AddLines(const ReportLines& lines);
    // The text not handed to the blocks yet.
    std::string Finish();

private:
    // The order's line into `text` when it is listed; whether it was, and
    // whether its dates could not be read.
    struct Judged {
        bool listed;
        bool unreadable;
    };
    Judged MakeLine(const OrderRecord& order, const CompanyNameLookup& companyName, std::string& text) const;

    ReportRange range_;
    LocalDate today_;
    TransitTimes times_;
    ReportWriter out_;
    MoneySum total_;
    std::size_t count_ = 0;
    std::size_t unreadable_ = 0; // outstanding, not Lost, in the range, its date unreadable
};

// The characters of a line of the report, the most a printed line holds.
constexpr std::size_t LateReportWidth = 94;

std::string BuildLateReportText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                                const char* fromText, const char* toText, const LocalDate& today,
                                const TransitTimes& times);
