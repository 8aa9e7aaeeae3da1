// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/late_report.h"

#include "late/expected_arrival.h"
#include "reports/line_buffer.h"

#include <cstdio>
#include <optional>

namespace {

// Builds the late report as text in fixed columns. The constructor writes the heading, listed
// orders add a line each, and Finish closes with the count and the total. MakeLine alone judges an
// order and lays out its line. Add puts that line straight into the writer, while MakeLines leaves
// the builder unchanged and gathers lines and tallies in a ReportLines for AddLines to take in.
// Both ways must keep the count, the total and the unreadable tally alike.
constexpr std::size_t DateWidth = 8;
constexpr std::size_t OrderNumberWidth = 8;
constexpr std::size_t DescriptionWidth = 19;
constexpr std::size_t CompanyNameWidth = 12;
constexpr std::size_t StatusWidth = 8;
constexpr std::size_t PayByWidth = 8;
constexpr std::size_t DaysLateWidth = 5;

const char SubtitleLine[] = "Orders not arrived and not Lost that were expected before the report date\r\n";
// The dashes are as wide as the columns of MakeLine, the ten under Amount being the dollar sign
// and nine characters. Columns take 86 characters and the blanks between them 8, which makes 94; a
// changed width must be changed here too.
const char HeaderLines[] =
    "                                                                                          Days\r\n"
    "Ord.Date Order#     Order Description      Company   Status     Amount Pay By   Expected  late\r\n"
    "-------- -------- ------------------- ------------ -------- ---------- -------- -------- -----\r\n";

// The Order Date as MM/DD/YY when it reads as a date, so that a four-digit
// year keeps the line within its width; else as stored.
std::string OrderDateShown(const OrderRecord& order) {
    const std::optional<LocalDate> date = ReadCalendarDate(Whole(order.OrderDate));
    return date ? ShortDate(*date) : std::string(Whole(order.OrderDate));
}

// `%*s` takes the 34 and the empty string and gives 34 blanks, so that number depends on the
// length of the words before it.
std::string Title(const ReportRange& range, const LocalDate& today) {
    char line[160];
    // Its "Report Date:" ends where the order report's does.
    std::snprintf(line, sizeof line, "Late Report for %02i/%02i/%02i to %02i/%02i/%02i%*sReport Date: %s\r\n",
                  range.from.month, range.from.day, range.from.year, range.to.month, range.to.day, range.to.year, 34,
                  "", ShortDate(today).c_str());
    return line;
}

} // namespace

LateReportBuilder::LateReportBuilder(const char* fromText, const char* toText, const LocalDate& today,
                                     TransitTimes times, ReportBlocks blocks)
    : range_(MakeReportRange(fromText, toText)), today_(today), times_(std::move(times)), out_(std::move(blocks)) {
    std::string& text = out_.Text();
    text += Title(range_, today_);
    text += SubtitleLine;
    text.append(LateReportWidth, '-');
    text += "\r\n\r\n";
    text += HeaderLines;
}

void LateReportBuilder::Expect(std::size_t) {
    // Few orders are late: the text is not sized by the order file.
    out_.Text().reserve(out_.Streams() ? ReportBlockBytes : 4096);
}

LateReportBuilder::Judged LateReportBuilder::MakeLine(const OrderRecord& order, const CompanyNameLookup& companyName,
                                                      std::string& text) const {
    // The range is tested first, so an order outside it is never counted as unreadable either.
    if (!range_.Holds(DateKeyOfField(order.OrderDate)))
        return {false, false};
    const ArrivalJudgement judgement = JudgeArrival(ArrivalFactsOf(order), times_, today_);
    // An order that is not late is reported as unreadable only when its dates were the obstacle;
    // at most one of the two flags is true.
    if (!IsLate(judgement))
        return {false, DatesUnreadable(judgement)};
    LineBuffer line;
    line.Right(OrderDateShown(order), DateWidth);
    line.Char(' ');
    line.Left(Cut(order.OrderNumber, OrderNumberWidth), OrderNumberWidth);
    line.Char(' ');
    line.Right(Cut(order.Description, DescriptionWidth), DescriptionWidth);
    line.Char(' ');
    // substr from 0 also takes a shorter or empty name, which Right then pads with blanks on the
    // left.
    line.Right(companyName(order.CompanyID).substr(0, CompanyNameWidth), CompanyNameWidth);
    line.Char(' ');
    line.Right(Cut(order.Status, StatusWidth), StatusWidth);
    line.Text(" $");
    // Six digits before the point fill the nine characters; 1000000.00 needs ten and pushes the
    // rest of the line one to the right, as Right never cuts.
    line.Amount(OrderAmount(order), 9);
    line.Char(' ');
    line.Left(Cut(order.PayBy, PayByWidth), PayByWidth);
    line.Char(' ');
    line.Text(ShortDate(judgement.expected));
    line.Char(' ');
    line.Right(std::to_string(judgement.daysLate), DaysLateWidth);
    line.Text("\r\n");
    text.append(line.View());
    return {true, false};
}

// The unreadable tally is taken before the early return, since such an order is never listed.
// BlockDone is called only after a whole line.
void LateReportBuilder::Add(const OrderRecord& order, const CompanyNameLookup& companyName) {
    const Judged judged = MakeLine(order, companyName, out_.Text());
    unreadable_ += judged.unreadable ? 1 : 0;
    if (!judged.listed)
        return;
    ++count_;
    total_.Add(OrderAmount(order));
    out_.BlockDone();
}

void LateReportBuilder::MakeLines(const OrderRecord& order, const CompanyNameLookup& companyName,
                                  ReportLines& lines) const {
    lines.anyOrder = true;
    const Judged judged = MakeLine(order, companyName, lines.text);
    lines.unjudged += judged.unreadable ? 1 : 0;
    // The amount travels with the end of its line, so that AddLines can add up the total without
    // the order record.
    if (judged.listed)
        lines.lines.push_back(ListedLine{static_cast<std::uint32_t>(lines.text.size()), OrderAmount(order), 0});
}

void LateReportBuilder::AddLines(const ReportLines& lines) {
    // The amounts go in one by one, each rounded to its cents, so the total is the one Add would
    // reach.
    for (const ListedLine& line : lines.lines)
        total_.Add(line.amount);
    count_ += lines.lines.size();
    unreadable_ += lines.unjudged;
    out_.PutLines(lines.text, lines.lines, 0);
}

std::string LateReportBuilder::Finish() {
    // `text` refers to the writer's own text, so the closing lines must be in it before
    // out_.Finish() is called.
    std::string& text = out_.Text();
    text.append(LateReportWidth, '=');
    text += "\r\nLate orders: " + std::to_string(count_) + "\r\n";
    text += TotalText(total_) + "\r\n";
    if (unreadable_ > 0)
        text += "Never counted late, their dates cannot be read: " + std::to_string(unreadable_) + "\r\n";
    return out_.Finish();
}

std::string BuildLateReportText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                                const char* fromText, const char* toText, const LocalDate& today,
                                const TransitTimes& times) {
    LateReportBuilder builder(fromText, toText, today, times);
    const CompanyNameLookup lookup = [&companies](std::int16_t id) { return companies.NameOf(id); };
    for (const OrderRecord& order : orders)
        builder.Add(order, lookup);
    return builder.Finish();
}
