// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of `vantrel late`: one for each order late on the day given
// (late/expected_arrival.h), in the order file's order, with five fields
// separated by tabs: the expected date (MM/DD/YY), the days late, the
// company's name, the order number and the description. A tab or a line
// break inside a field becomes a blank. Windows-1252, each line ended by LF.
// Built as the reports are (report_text.h): order by order, or in runs made
// apart and added in file order.
#pragma once

#include "late/transit_times.h"
#include "platform/clock.h"
#include "reports/report_text.h"

#include <span>
#include <string>

class LateListBuilder {
public:
    LateListBuilder(const LocalDate& today, TransitTimes times) : today_(today), times_(std::move(times)) {}
    void Expect(std::size_t) {}
    void Add(const OrderRecord& order, const CompanyNameLookup& companyName);
    void MakeLines(const OrderRecord& order, const CompanyNameLookup& companyName, ReportLines& lines) const;
    void AddLines(const ReportLines& lines);
    // The whole text.
    std::string Finish() { return std::move(text_); }
    // The late orders listed so far.
    std::size_t Count() const { return count_; }

private:
    bool MakeLine(const OrderRecord& order, const CompanyNameLookup& companyName, std::string& text) const;

    LocalDate today_;
    TransitTimes times_;
    std::string text_;
    std::size_t count_ = 0;
};

std::string BuildLateListText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                              const LocalDate& today, const TransitTimes& times);
