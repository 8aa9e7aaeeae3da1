// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_text.h"

#include "reports/field_words.h"
#include "reports/line_buffer.h"
#include "reports/money_sum.h"
#include "reports/order_line.h"
#include "store/record_store.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

// The attribute has the compiler check the arguments of a call against its format: 2 is the place
// of `format`, 3 that of the first value.
void AppendFormat(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

void AppendFormat(std::string& text, const char* format, ...) {
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length < 0)
        return;
    // vsnprintf returns the length the whole text needs, not what it stored: 511 characters still
    // fit beside the closing zero, while from 512 on `line` holds a cut text and the second pass
    // is needed.
    if (static_cast<std::size_t>(length) < sizeof line) {
        text.append(line, static_cast<std::size_t>(length));
        return;
    }
    std::string longer(static_cast<std::size_t>(length) + 1, '\0');
    // The first pass used up the argument list, so it has to be started again. The extra byte of
    // `longer` takes the closing zero and is not appended.
    va_start(arguments, format);
    std::vsnprintf(longer.data(), longer.size(), format, arguments);
    va_end(arguments);
    text.append(longer.data(), static_cast<std::size_t>(length));
}

} // namespace

std::size_t FormatAmount(float amount, char* digits) {
    // Values too large for 64-bit hundredths, and those that are not finite, go the long way.
    if (const std::optional<std::uint64_t> cents = CentsOfAmount(amount))
        return FormatCents(*cents, std::signbit(amount), digits);
    const auto result = std::to_chars(digits, digits + 63, static_cast<double>(amount), std::chars_format::fixed, 2);
    return static_cast<std::size_t>(result.ptr - digits);
}

namespace {

// The empty string printed with "%*s" yields `gap` blanks, which push the date of the report to
// the right. `today` is printed by its length and needs no closing zero.
void AppendTitle(std::string& text, const char* label, const ReportRange& range, int gap, std::string_view today) {
    AppendFormat(text, "%s %02i/%02i/%02i %s %02i/%02i/%02i%*sReport Date: %.*s\r\n", label, range.from.month,
                 range.from.day, range.from.year, "to", range.to.month, range.to.day, range.to.year, gap, "",
                 static_cast<int>(today.size()), today.data());
}

// Without `lineEnd` the rule stays open, for AppendSubtotal, whose text begins with the CR LF that
// ends it.
void AppendRule(std::string& text, char c, std::size_t width, bool lineEnd) {
    text.append(width, c);
    if (lineEnd)
        text.append("\r\n");
}

void AppendTotal(std::string& text, const MoneySum& total) {
    text += TotalText(total);
    text += "\r\n";
}

// "%8.2f".
void AppendSubtotal(std::string& text, std::string_view method, const MoneySum& subtotal) {
    AppendFormat(text, "\r\n Subtotal of orders paid by: %.*s: $%8s\r\n", static_cast<int>(method.size()),
                 method.empty() ? "" : method.data(), subtotal.Text().c_str());
}

const char MarkerLine[] = "Outstanding orders marked with \"*\"\r\n";

} // namespace

std::string TotalText(const MoneySum& total) {
    // "% 5.2f": a blank before a sum that is not negative, at least 5 characters.
    const std::string number = (total.Negative() ? "" : " ") + total.Text();
    std::string text = "Total: $";
    if (number.size() < 5)
        text.append(5 - number.size(), ' ');
    return text + number;
}

void AppendOrderLine(std::string& text, const OrderRecord& order, std::string_view companyName, bool withPayBy) {
    char line[OrderLineRoom];
    text.append(line, FormatOrderLine(line, order, companyName, withPayBy));
}

void ReportLines::Clear() {
    text.clear();
    lines.clear();
    methods.clear();
    methodKeys.clear();
    for (std::string& lines : byMethod)
        lines.clear();
    anyOrder = false;
    unjudged = 0;
}

std::uint32_t ReportLines::MethodOf(const OrderRecord& order) {
    const auto key = PaymentReportBuilder::KeyOf(order);
    // A block's orders have few methods: they are looked at in turn, the last met first.
    for (std::size_t i = methods.size(); i-- > 0;) {
        if (methodKeys[2 * i] == key.low && methodKeys[2 * i + 1] == key.high)
            return static_cast<std::uint32_t>(i);
    }
    methods.emplace_back(Whole(order.PayBy));
    methodKeys.push_back(key.low);
    methodKeys.push_back(key.high);
    return static_cast<std::uint32_t>(methods.size() - 1);
}

void ReportWriter::PutLines(std::string_view text, std::span<const ListedLine> lines, std::uint32_t base) {
    if (!blocks_) {
        text_.append(text);
        return;
    }
    // The text up to the end of the first line that fills the block goes on
    // with the block, as line after line would have.
    std::size_t from = 0;
    std::size_t line = 0;
    while (line < lines.size()) {
        const std::size_t wanted = ReportBlockBytes > text_.size() ? ReportBlockBytes - text_.size() : 0;
        while (line < lines.size() && lines[line].end - base - from < wanted)
            ++line;
        if (line == lines.size())
            break;
        const std::size_t to = lines[line].end - base;
        text_.append(text.substr(from, to - from));
        from = to;
        ++line;
        HandOn();
    }
    text_.append(text.substr(from));
}

void ReportWriter::Put(std::string_view text) {
    // A long run goes on as it is, without a copy into the block.
    if (blocks_ && text.size() >= ReportBlockBytes) {
        // What was made earlier has to go first, or the blocks would arrive out of order.
        if (!text_.empty())
            HandOn();
        blocks_(text);
        return;
    }
    text_.append(text);
    BlockDone();
}

// ---- order report -------------------------------------------------------------------

OrderReportBuilder::OrderReportBuilder(const char* fromText, const char* toText, std::string_view today,
                                       ReportBlocks blocks)
    : range_(MakeReportRange(fromText, toText)), out_(std::move(blocks)) {
    // `text` is the writer's own string, so what is appended here is already part of the report;
    // range_ is set by now and can be printed in the title.
    std::string& text = out_.Text();
    AppendTitle(text, "Order Report for", range_, 33, today);
    text.append(MarkerLine);
    AppendRule(text, '-', 93, true);
    text.append("\r\n");
    text.append(" Ord.Date  Order#       Order Description          Company       Status    Amount    Pay By\r\n");
    text.append(" -------- -------- ---------------------------- --------------- -------- ---------- --------\r\n");
}

// Room that is reserved is only touched as lines fill it.
constexpr std::size_t ExpectedLineLength = 96;

void OrderReportBuilder::Expect(std::size_t orders) {
    std::string& text = out_.Text();
    // When streaming, the text is emptied at about each block, so room for one block is enough
    // however many orders come. Otherwise 1000 orders reserve 96400 bytes beyond the present text.
    text.reserve(text.size() + (out_.Streams() ? ReportBlockBytes : orders * ExpectedLineLength) + 400);
}

void OrderReportBuilder::AddListed(const OrderRecord& order, std::string_view companyName) {
    char line[OrderLineRoom];
    LineAmount amount;
    out_.Text().append(line, FormatOrderLine(line, order, companyName, true, amount));
    total_.Add(amount.amount, amount.cents);
    out_.BlockDone();
}

void OrderReportBuilder::MakeListedLine(const OrderRecord& order, std::string_view companyName,
                                        ReportLines& lines) const {
    char line[OrderLineRoom];
    LineAmount amount;
    lines.text.append(line, FormatOrderLine(line, order, companyName, true, amount));
    lines.lines.push_back(ListedLine{static_cast<std::uint32_t>(lines.text.size()), amount.amount, 0, amount.cents});
}

void OrderReportBuilder::AddLines(const ReportLines& lines) {
    for (const ListedLine& line : lines.lines)
        total_.Add(line.amount, line.cents);
    out_.PutLines(lines.text, lines.lines, 0);
}

// With blocks, the text returned is the tail that was not handed on; the caller has to put it
// after the last block. The text is moved out, so the builder is finished after this.
std::string OrderReportBuilder::Finish() {
    AppendRule(out_.Text(), '=', 93, true);
    AppendTotal(out_.Text(), total_);
    return out_.Finish();
}

// ---- payment report -------------------------------------------------------------------

// Up to this many methods are searched in turn, more through the index.
constexpr std::size_t FewMethods = 32;

PaymentReportBuilder::PaymentReportBuilder(const char* fromText, const char* toText, std::string_view today,
                                           ReportBlocks blocks, std::size_t linesHeld)
    : range_(MakeReportRange(fromText, toText)), out_(std::move(blocks)), lines_(out_.Streams() ? linesHeld : 0) {
    // lines_ is set up by asking out_ whether it streams, so out_ must stay declared before lines_
    // in the class. The column headings are left to PutHeading, which writes them again for each
    // method.
    std::string& text = out_.Text();
    AppendTitle(text, "Payment Report for", range_, 24, today);
    text.append(MarkerLine);
    AppendRule(text, '-', 84, true);
}

std::size_t PaymentReportBuilder::MethodKeyHash::operator()(const MethodKey& key) const {
    // A name of up to 8 bytes has a zero `high`. Multiplying by an odd number loses nothing modulo
    // 2^64, so different short names still give different values to the hash.
    return std::hash<std::uint64_t>()(key.low * 0x9E3779B97F4A7C15ull ^ key.high);
}

// ASCII letters A to Z of the eight bytes in lower case, other bytes as they are.
std::uint64_t LowerAsciiWord(std::uint64_t word) {
    constexpr std::uint64_t High = 0x8080808080808080ull;
    // With the top bits cleared, no byte's sum exceeds 0xBE, so nothing carries into its
    // neighbour.
    const std::uint64_t low7 = word & ~High;
    const std::uint64_t atLeastA = low7 + 0x3F3F3F3F3F3F3F3Full; // high bit: byte >= 'A'
    const std::uint64_t pastZ = low7 + 0x2525252525252525ull;    // high bit: byte > 'Z'
    // Only a byte from 'A' to 'Z' passes the first test and not the second; ~word drops bytes that
    // had their top bit set. 'P' is 0x50: the sums are 0x8F and 0x75, so 0x80 is left, which
    // shifted by 2 is the 0x20 that makes 'p'. For '[' both sums have the top bit and nothing
    // changes.
    const std::uint64_t upper = (atLeastA ^ pastZ) & ~word & High;
    return word | (upper >> 2);
}

PaymentReportBuilder::MethodKey PaymentReportBuilder::KeyOf(std::string_view name) {
    // PayBy holds at most 11 bytes: they fit in two words.
    char bytes[16] = {};
    if (!name.empty())
        std::memcpy(bytes, name.data(), std::min(name.size(), sizeof bytes));
    return MethodKey{LowerAsciiWord(LoadWord(bytes)), LowerAsciiWord(LoadWord(bytes + 8))};
}

// The key of the order's PayBy as KeyOf gives it, read from the field by words.
PaymentReportBuilder::MethodKey PaymentReportBuilder::KeyOf(const OrderRecord& order) {
    static_assert(sizeof order.PayBy == 11 && offsetof(OrderRecord, PayBy) + 16 <= sizeof(OrderRecord));
    const char* payBy = reinterpret_cast<const char*>(&order) + offsetof(OrderRecord, PayBy);
    std::uint64_t low = LoadWord(payBy);
    std::uint64_t high = FirstBytes(LoadWord(payBy + 8), sizeof order.PayBy - 8);
    if (const std::size_t before = BeforeZero(low); before < 8) {
        low = FirstBytes(low, before);
        high = 0;
    } else {
        high = FirstBytes(high, BeforeZero(high));
    }
    return MethodKey{LowerAsciiWord(low), LowerAsciiWord(high)};
}

void PaymentReportBuilder::Expect(std::size_t orders) {
    std::string& text = out_.Text();
    text.reserve(text.size() + (out_.Streams() ? ReportBlockBytes : orders * ExpectedLineLength) + 400);
}

void PaymentReportBuilder::PutHeading(std::size_t method) {
    std::string& text = out_.Text();
    AppendFormat(text, "\r\n Orders paid by: %s\r\n", methods_[method].name.c_str());
    text.append(" Ord.Date  Order#       Order Description          Company       Status    Amount\r\n");
    text.append(" -------- -------- ---------------------------- --------------- -------- ----------\r\n");
}

std::size_t PaymentReportBuilder::MethodOf(std::string_view name) {
    const MethodKey key = KeyOf(name);
    const std::optional<std::size_t> found = FindMethod(key);
    return found ? *found : NewMethod(key, name);
}

// The name is made only for a method not met before.
std::size_t PaymentReportBuilder::MethodOf(const OrderRecord& order) {
    const char* payBy = reinterpret_cast<const char*>(&order) + offsetof(OrderRecord, PayBy);
    const std::uint64_t low = LoadWord(payBy);
    const std::uint64_t high = FirstBytes(LoadWord(payBy + 8), sizeof order.PayBy - 8);
    // Two places a field may be kept in, so that two fields whose first place is the same both stay.
    const std::uint64_t hash = (low ^ high * 0xC2B2AE3D27D4EB4Full) * 0x9E3779B97F4A7C15ull;
    FieldMethod& first = fieldMethods_[hash >> 58];
    if (first.method != SIZE_MAX && first.low == low && first.high == high)
        return first.method;
    FieldMethod& second = fieldMethods_[(hash >> 52) & 63];
    if (second.method != SIZE_MAX && second.low == low && second.high == high)
        return second.method;
    FieldMethod& met = first.method == SIZE_MAX || second.method != SIZE_MAX ? first : second;
    met = FieldMethod{low, high, MethodOfKey(order)};
    return met.method;
}

std::size_t PaymentReportBuilder::MethodOfKey(const OrderRecord& order) {
    const MethodKey key = KeyOf(order);
    if (keys_.size() <= FewMethods) {
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key)
                return i;
        return NewMethod(key, Whole(order.PayBy));
    }
    const std::optional<std::size_t> found = FindMethod(key);
    return found ? *found : NewMethod(key, Whole(order.PayBy));
}

// Few methods are searched in turn; many through the index.
std::optional<std::size_t> PaymentReportBuilder::FindMethod(const MethodKey& key) const {
    if (keys_.size() <= FewMethods) {
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key)
                return i;
    } else if (const auto found = methodIndex_.find(key); found != methodIndex_.end()) {
        return found->second;
    }
    return std::nullopt;
}

std::size_t PaymentReportBuilder::NewMethod(const MethodKey& key, std::string_view name) {
    methodIndex_.emplace(key, methods_.size());
    keys_.push_back(key);
    methods_.push_back(Method{std::string(name)});
    return methods_.size() - 1;
}

// The first order's method is the first group: its heading can go at once.
void PaymentReportBuilder::PutFirstHeading() {
    if (methods_.size() >= 1 && !firstHeadingPut_) {
        PutHeading(0);
        firstHeadingPut_ = true;
    }
}

void PaymentReportBuilder::AddListed(const OrderRecord& order, std::size_t method, std::string_view companyName) {
    char line[OrderLineRoom];
    LineAmount amount;
    const std::string_view text(line, FormatOrderLine(line, order, companyName, false, amount));
    if (method == 0) {
        // Its lines are listed in the order they come: no need to keep them.
        firstSubtotal_.Add(amount.amount, amount.cents);
        out_.Put(text);
    } else {
        lines_.Add(method, text, amount.amount, amount.cents);
    }
}

void PaymentReportBuilder::MakeListedLine(const OrderRecord& order, std::uint32_t method, std::string_view companyName,
                                          ReportLines& lines) const {
    char line[OrderLineRoom];
    LineAmount amount;
    if (method >= lines.byMethod.size())
        lines.byMethod.resize(method + 1);
    std::string& text = lines.byMethod[method];
    text.append(line, FormatOrderLine(line, order, companyName, false, amount));
    lines.lines.push_back(ListedLine{static_cast<std::uint32_t>(text.size()), amount.amount, method, amount.cents});
}

void PaymentReportBuilder::AddLines(const ReportLines& lines) {
    runMethods_.clear();
    for (const std::string& name : lines.methods)
        runMethods_.push_back(MethodOf(name));
    if (lines.anyOrder)
        PutFirstHeading();
    // The lines of the first method go out as they come; those of the others
    // join their groups, each method's lines taken at once up to where the
    // lines held would go past their bound, as line after line would have.
    counted_.assign(lines.methods.size(), 0);
    taken_.assign(lines.methods.size(), 0);
    firstLines_.clear();
    const auto takeCounted = [&] {
        for (std::size_t m = 0; m < lines.methods.size(); ++m) {
            if (runMethods_[m] != 0 && counted_[m] > taken_[m])
                lines_.Take(runMethods_[m],
                            std::string_view(lines.byMethod[m]).substr(taken_[m], counted_[m] - taken_[m]));
            taken_[m] = counted_[m];
        }
    };
    std::size_t room = lines_.Room();
    std::size_t counted = 0;
    for (const ListedLine& line : lines.lines) {
        const std::size_t group = runMethods_[line.method];
        if (group == 0) {
            firstSubtotal_.Add(line.amount, line.cents);
            firstLines_.push_back(line);
            continue;
        }
        lines_.Count(group, line.amount, line.cents);
        counted += line.end - counted_[line.method];
        counted_[line.method] = line.end;
        if (counted > room) {
            takeCounted();
            lines_.Spill();
            room = lines_.Room();
            counted = 0;
        }
    }
    takeCounted();
    if (!firstLines_.empty()) {
        const std::size_t first = firstLines_.front().method;
        out_.PutLines(lines.byMethod[first], firstLines_, 0);
    }
}

// The method's lines, and their sum, added up in their order as they were kept.
void PaymentReportBuilder::PutGroup(std::size_t method, MoneySum& subtotal) {
    subtotal = lines_.Sum(method);
    const bool whole = lines_.Visit(method, [&](std::string_view text) { out_.Put(text); });
    if (!whole)
        linesLost_ = true;
}

std::string PaymentReportBuilder::Finish() {
    if (!out_.Streams()) {
        std::string& text = out_.Text();
        text.reserve(text.size() + lines_.TextBytes() + methods_.size() * 400 + 400);
    }
    // The first group's lines are out already, added up as they came.
    MoneySum total = firstSubtotal_;
    MoneySum subtotal = firstSubtotal_;
    for (std::size_t w = 1; w < methods_.size(); ++w) {
        std::string& text = out_.Text();
        AppendRule(text, '-', 84, false);
        AppendSubtotal(text, methods_[w - 1].name, subtotal);
        subtotal = MoneySum();
        PutHeading(w);
        PutGroup(w, subtotal);
        total.Add(subtotal);
    }
    // The last group is closed even when there is none: its name is then empty.
    std::string& text = out_.Text();
    AppendRule(text, '-', 84, false);
    AppendSubtotal(text, methods_.empty() ? std::string_view() : std::string_view(methods_.back().name), subtotal);
    text.append("\r\n");
    AppendRule(text, '=', 84, true);
    AppendTotal(text, total);
    return out_.Finish();
}

// ---- whole reports from records in memory ----------------------------------------------------

std::string BuildOrderReportText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                                 const char* fromText, const char* toText, std::string_view today) {
    // No blocks are given, so Finish returns the whole report.
    OrderReportBuilder builder(fromText, toText, today);
    const CompanyNameLookup lookup = [&companies](std::int16_t id) { return companies.NameOf(id); };
    for (const OrderRecord& order : orders)
        builder.Add(order, lookup);
    return builder.Finish();
}

std::string BuildPaymentReportText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                                   const char* fromText, const char* toText, std::string_view today) {
    PaymentReportBuilder builder(fromText, toText, today);
    // The lookup refers to `companies` without copying it, which is enough because it is used only
    // within this call.
    const CompanyNameLookup lookup = [&companies](std::int16_t id) { return companies.NameOf(id); };
    for (const OrderRecord& order : orders)
        builder.Add(order, lookup);
    return builder.Finish();
}
