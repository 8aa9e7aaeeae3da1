// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/late_list.h"

#include "late/expected_arrival.h"
#include "reports/line_buffer.h"

namespace {

// A field's text with its tabs and line breaks made blanks.
void AppendField(std::string& text, std::string_view field) {
    for (const char c : field)
        text += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
}

} // namespace

// Judges before it appends: for an order that is not late, `text` stays as it was. Callers can
// therefore pass the text gathered so far and need take nothing back.
bool LateListBuilder::MakeLine(const OrderRecord& order, const CompanyNameLookup& companyName,
                               std::string& text) const {
    const ArrivalJudgement judgement = JudgeArrival(ArrivalFactsOf(order), times_, today_);
    if (!IsLate(judgement))
        return false;
    text += ShortDate(judgement.expected);
    text += '\t';
    text += std::to_string(judgement.daysLate);
    text += '\t';
    AppendField(text, companyName(order.CompanyID));
    text += '\t';
    AppendField(text, Whole(order.OrderNumber));
    text += '\t';
    AppendField(text, Whole(order.Description));
    text += '\n';
    return true;
}

void LateListBuilder::Add(const OrderRecord& order, const CompanyNameLookup& companyName) {
    if (MakeLine(order, companyName, text_))
        ++count_;
}

void LateListBuilder::MakeLines(const OrderRecord& order, const CompanyNameLookup& companyName,
                                ReportLines& lines) const {
    // Set for an order that is not late too: it tells that the run saw an order, not that it has a
    // line.
    lines.anyOrder = true;
    // The size after appending is where this line ends within the run: lines of 40 and 35 bytes
    // give 40 and 75. The amount stays zero, as this list adds up no money.
    if (MakeLine(order, companyName, lines.text))
        lines.lines.push_back(ListedLine{static_cast<std::uint32_t>(lines.text.size()), 0.0f, 0});
}

// Each entry stands for one late order, so the count matches what Add gives. The text is only
// appended, so runs must come in file order.
void LateListBuilder::AddLines(const ReportLines& lines) {
    count_ += lines.lines.size();
    text_ += lines.text;
}

std::string BuildLateListText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                              const LocalDate& today, const TransitTimes& times) {
    LateListBuilder builder(today, times);
    const CompanyNameLookup lookup = [&companies](std::int16_t id) { return companies.NameOf(id); };
    for (const OrderRecord& order : orders)
        builder.Add(order, lookup);
    return builder.Finish();
}
