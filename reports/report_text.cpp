#include "reports/report_text.h"

#include "store/record_store.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr std::size_t DescriptionWidth = 28;
constexpr std::size_t CompanyNameWidth = 15;
constexpr std::size_t StatusWidth = 8;
constexpr std::size_t OrderNumberWidth = 8;

void AppendFormat(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

void AppendFormat(std::string& text, const char* format, ...) {
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length < 0)
        return;
    if (static_cast<std::size_t>(length) < sizeof line) {
        text.append(line, static_cast<std::size_t>(length));
        return;
    }
    std::string longer(static_cast<std::size_t>(length) + 1, '\0');
    va_start(arguments, format);
    std::vsnprintf(longer.data(), longer.size(), format, arguments);
    va_end(arguments);
    text.append(longer.data(), static_cast<std::size_t>(length));
}

template <std::size_t N>
int CutLength(const char (&field)[N], std::size_t width) {
    std::size_t length = 0;
    while (length < N && length < width && field[length] != '\0')
        ++length;
    return static_cast<int>(length);
}

template <std::size_t N>
int FieldLength(const char (&field)[N]) {
    return CutLength(field, N);
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

void AppendTitle(std::string& text, const char* label, const ReportRange& range, int gap, std::string_view today) {
    AppendFormat(text, "%s %02i/%02i/%02i %s %02i/%02i/%02i%*sReport Date: %.*s\r\n", label, range.from.month,
                 range.from.day, range.from.year, "to", range.to.month, range.to.day, range.to.year, gap, "",
                 static_cast<int>(today.size()), today.data());
}

void AppendRule(std::string& text, char c, std::size_t width, bool lineEnd) {
    text.append(width, c);
    if (lineEnd)
        text.append("\r\n");
}

void AppendTotal(std::string& text, float total) {
    AppendFormat(text, "%s %s% 5.2f\r\n", "Total:", "$", static_cast<double>(total));
}

void AppendSubtotal(std::string& text, std::string_view method, float subtotal) {
    AppendFormat(text, "\r\n Subtotal of orders paid by: %.*s: $%8.2f\r\n", static_cast<int>(method.size()),
                 method.data(), static_cast<double>(subtotal));
}

const char MarkerLine[] = "Outstanding orders marked with \"*\"\r\n";

} // namespace

float OrderAmount(const OrderRecord& order) {
    float amount = order.OrderCost;
    amount += order.ShipCost;
    amount += order.Tax;
    amount += order.Misc;
    return amount;
}

void AppendOrderLine(std::string& text, const OrderRecord& order, std::string_view companyName, bool withPayBy) {
    const char* marker = IsOutstanding(order) ? "*" : " ";
    const int companyLength = static_cast<int>(std::min(companyName.size(), CompanyNameWidth));
    const double amount = static_cast<double>(OrderAmount(order));
    if (withPayBy)
        AppendFormat(text, "%s%8.*s %-8.*s %28.*s %15.*s %8.*s $%9.2f %.*s\r\n", marker, FieldLength(order.OrderDate),
                     order.OrderDate, CutLength(order.OrderNumber, OrderNumberWidth), order.OrderNumber,
                     CutLength(order.Description, DescriptionWidth), order.Description, companyLength,
                     companyName.data(), CutLength(order.Status, StatusWidth), order.Status, amount,
                     FieldLength(order.PayBy), order.PayBy);
    else
        AppendFormat(text, "%s%8.*s %-8.*s %28.*s %15.*s %8.*s $%9.2f\r\n", marker, FieldLength(order.OrderDate),
                     order.OrderDate, CutLength(order.OrderNumber, OrderNumberWidth), order.OrderNumber,
                     CutLength(order.Description, DescriptionWidth), order.Description, companyLength,
                     companyName.data(), CutLength(order.Status, StatusWidth), order.Status, amount);
}

// ---- order report -------------------------------------------------------------------

OrderReportBuilder::OrderReportBuilder(const char* fromText, const char* toText, std::string_view today)
    : range_(MakeReportRange(fromText, toText)) {
    AppendTitle(text_, "Order Report for", range_, 33, today);
    text_.append(MarkerLine);
    AppendRule(text_, '-', 93, true);
    text_.append("\r\n");
    text_.append(" Ord.Date  Order#       Order Description          Company       Status    Amount    Pay By\r\n");
    text_.append(" -------- -------- ---------------------------- --------------- -------- ---------- --------\r\n");
}

void OrderReportBuilder::Add(const OrderRecord& order, const CompanyNameLookup& companyName) {
    if (!range_.Holds(DateKey(FieldText(order.OrderDate).c_str())))
        return;
    total_ += OrderAmount(order);
    AppendOrderLine(text_, order, companyName(order.CompanyID), true);
}

std::string OrderReportBuilder::Finish() {
    AppendRule(text_, '=', 93, true);
    AppendTotal(text_, total_);
    return std::move(text_);
}

// ---- payment report -------------------------------------------------------------------

PaymentReportBuilder::PaymentReportBuilder(const char* fromText, const char* toText, std::string_view today)
    : range_(MakeReportRange(fromText, toText)) {
    AppendTitle(text_, "Payment Report for", range_, 24, today);
    text_.append(MarkerLine);
    AppendRule(text_, '-', 84, true);
}

void PaymentReportBuilder::Add(const OrderRecord& order, const CompanyNameLookup& companyName) {
    std::string name = FieldText(order.PayBy);
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(), LowerAscii);
    const auto [found, isNew] = methodIndex_.try_emplace(std::move(key), methods_.size());
    if (isNew)
        methods_.push_back(Method{std::move(name), {}, {}});
    Method& method = methods_[found->second];
    if (!range_.Holds(DateKey(FieldText(order.OrderDate).c_str())))
        return;
    method.amounts.push_back(OrderAmount(order));
    AppendOrderLine(method.lines, order, companyName(order.CompanyID), false);
}

std::string PaymentReportBuilder::Finish() {
    float total = 0.0f;
    float subtotal = 0.0f;
    for (std::size_t w = 0; w < methods_.size(); ++w) {
        if (w > 0) {
            AppendRule(text_, '-', 84, false);
            AppendSubtotal(text_, methods_[w - 1].name, subtotal);
        }
        subtotal = 0.0f;
        const Method& method = methods_[w];
        AppendFormat(text_, "\r\n Orders paid by: %s\r\n", method.name.c_str());
        text_.append(" Ord.Date  Order#       Order Description          Company       Status    Amount\r\n");
        text_.append(" -------- -------- ---------------------------- --------------- -------- ----------\r\n");
        for (const float amount : method.amounts) {
            total += amount;
            subtotal += amount;
        }
        text_.append(method.lines);
    }
    // The last group is closed even when there is none: its name is then empty.
    AppendRule(text_, '-', 84, false);
    AppendSubtotal(text_, methods_.empty() ? std::string_view() : std::string_view(methods_.back().name), subtotal);
    text_.append("\r\n");
    AppendRule(text_, '=', 84, true);
    AppendTotal(text_, total);
    return std::move(text_);
}

// ---- whole reports from records in memory ----------------------------------------------------

std::string BuildOrderReportText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                                 const char* fromText, const char* toText, std::string_view today) {
    OrderReportBuilder builder(fromText, toText, today);
    const CompanyNameLookup lookup = [&companies](std::int16_t id) { return companies.NameOf(id); };
    for (const OrderRecord& order : orders)
        builder.Add(order, lookup);
    return builder.Finish();
}

std::string BuildPaymentReportText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                                   const char* fromText, const char* toText, std::string_view today) {
    PaymentReportBuilder builder(fromText, toText, today);
    const CompanyNameLookup lookup = [&companies](std::int16_t id) { return companies.NameOf(id); };
    for (const OrderRecord& order : orders)
        builder.Add(order, lookup);
    return builder.Finish();
}
