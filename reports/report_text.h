// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the order report and of the payment report: pure functions of
// the order records, the company names, the date range and today's date.
//
// Every line ends with CR LF. An order's amount is a 32-bit float; subtotals
// and the total add up the amounts as their lines show them (money_sum.h).
// The builders take one order at a time in file order, so a report of any
// size is built in one pass over the order file. They keep the whole text, or, given where to put it,
// hand it on in blocks as it grows, holding no more than a few blocks.
#pragma once

#include "reports/company_names.h"
#include "reports/date_key.h"
#include "reports/grouped_lines.h"
#include "reports/money_sum.h"
#include "store/records.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The name of the company with that identifier; asked only for listed orders.
// The order and payment reports take any function of that form.
using CompanyNameLookup = std::function<std::string_view(std::int16_t companyID)>;

// Takes the report's text a block at a time, in order.
using ReportBlocks = std::function<void(std::string_view block)>;
// About the size of a block.
constexpr std::size_t ReportBlockBytes = 64 * 1024;

// The amount of an order: the sum of its four costs.
inline float OrderAmount(const OrderRecord& order) {
    float amount = order.OrderCost;
    amount += order.ShipCost;
    amount += order.Tax;
    amount += order.Misc;
    return amount;
}

// The total line without its line end: "Total: $ 95.25", "Total: $-12.50".
std::string TotalText(const MoneySum& total);

// "%.2f" of a single-precision amount into `digits` (64 bytes); the length.
std::size_t FormatAmount(float amount, char* digits);

// One order line (order_line.h): "*" or " ", the order date, number,
// description, company, status and amount in their columns, then the method
// of payment when asked.
void AppendOrderLine(std::string& text, const OrderRecord& order, std::string_view companyName, bool withPayBy);

// A listed line of lines made apart from the report: where it ends in their
// text, its amount, and (for the payment report) the number of its method
// among the methods met in those orders.
struct ListedLine {
    std::uint32_t end;
    float amount;
    std::uint32_t method;
    // CentsOfAmount(amount), where the order and payment reports keep it.
    std::optional<std::uint64_t> cents;
};

// The lines that a run of orders in file order (a block of the order file)
// gives a report, made apart from it, on any thread, and put into the report
// in file order afterwards: the same text as each order added in turn.
struct ReportLines {
    std::string text;
    std::vector<ListedLine> lines;
    // The methods of payment of every order of the run, listed or not, in
    // the form first met, in the order first met; the payment report only.
    std::vector<std::string> methods;
    std::vector<std::uint64_t> methodKeys; // two words for each method
    // The payment report's lines, in place of `text`: those of each method
    // one after another, in its number's place, their ends in there.
    std::vector<std::string> byMethod;
    bool anyOrder = false;
    // The late report only: the run's orders whose dates could not be read.
    std::uint32_t unjudged = 0;

    void Clear();
    // The run's number of the order's method, met now.
    std::uint32_t MethodOf(const OrderRecord& order);
};

// What the builders share: the text made so far, and where it goes.
class ReportWriter {
public:
    explicit ReportWriter(ReportBlocks blocks) : blocks_(std::move(blocks)) {}
    bool Streams() const { return static_cast<bool>(blocks_); }
    std::string& Text() { return text_; }
    // Hands the text made so far on once it fills a block.
    void BlockDone() {
        if (blocks_ && text_.size() >= ReportBlockBytes)
            HandOn();
    }
    // Text to go after what was made so far, handed on as it stands when it is large.
    void Put(std::string_view text);
    // Lines to go after what was made so far, as if each were put and the
    // text handed on once it fills a block, line after line; their ends lie
    // `base` bytes further on than in `text`.
    void PutLines(std::string_view text, std::span<const ListedLine> lines, std::uint32_t base);
    // The text not handed on yet: without blocks, the whole report.
    std::string Finish() { return std::move(text_); }

private:
    void HandOn() {
        blocks_(text_);
        text_.clear();
    }
    ReportBlocks blocks_;
    std::string text_;
};

class OrderReportBuilder {
public:
    // Without `blocks`, Finish gives the whole text.
    OrderReportBuilder(const char* fromText, const char* toText, std::string_view today, ReportBlocks blocks = {});
    // Room for the lines of that many orders, as a hint.
    void Expect(std::size_t orders);
    template <typename Lookup>
    void Add(const OrderRecord& order, const Lookup& companyName) {
        if (Lists(order))
            AddListed(order, companyName(order.CompanyID));
    }
    // What Add does in two halves: the order's line made apart into `lines`
    // (the builder is not changed, so any thread may make lines), then the
    // lines of a run of orders added, runs in file order.
    template <typename Lookup>
    void MakeLines(const OrderRecord& order, const Lookup& companyName, ReportLines& lines) const {
        lines.anyOrder = true;
        if (Lists(order))
            MakeListedLine(order, companyName(order.CompanyID), lines);
    }
    void AddLines(const ReportLines& lines);
    // The text not handed to the blocks yet.
    std::string Finish();

private:
    bool Lists(const OrderRecord& order) const { return range_.Holds(DateKeyOfField(order.OrderDate)); }
    void AddListed(const OrderRecord& order, std::string_view companyName);
    void MakeListedLine(const OrderRecord& order, std::string_view companyName, ReportLines& lines) const;

    ReportRange range_;
    ReportWriter out_;
    MoneySum total_;
};

class PaymentReportBuilder {
public:
    // Without `blocks`, Finish gives the whole text. With them, the listed
    // lines beyond `linesHeld` bytes wait in a temporary file for their
    // method's turn.
    PaymentReportBuilder(const char* fromText, const char* toText, std::string_view today, ReportBlocks blocks = {},
                         std::size_t linesHeld = 1 << 20);
    void Expect(std::size_t orders);
    template <typename Lookup>
    void Add(const OrderRecord& order, const Lookup& companyName) {
        const std::size_t method = MethodOf(order);
        PutFirstHeading();
        if (Lists(order))
            AddListed(order, method, companyName(order.CompanyID));
    }
    // Add in two halves, as the order report has them.
    template <typename Lookup>
    void MakeLines(const OrderRecord& order, const Lookup& companyName, ReportLines& lines) const {
        lines.anyOrder = true;
        const std::uint32_t method = lines.MethodOf(order);
        if (Lists(order))
            MakeListedLine(order, method, companyName(order.CompanyID), lines);
    }
    void AddLines(const ReportLines& lines);
    // The text not handed to the blocks yet.
    std::string Finish();
    // Lines were lost: their temporary file could not be read back.
    bool LinesLost() const { return linesLost_; }

private:
    // A method of payment in the form first met.
    struct Method {
        std::string name;
    };
    // A method's name in lower case, zero-padded, as two words.
    struct MethodKey {
        std::uint64_t low;
        std::uint64_t high;
        bool operator==(const MethodKey&) const = default;
    };
    struct MethodKeyHash {
        std::size_t operator()(const MethodKey& key) const;
    };
    static MethodKey KeyOf(std::string_view name);
    static MethodKey KeyOf(const OrderRecord& order);

    bool Lists(const OrderRecord& order) const { return range_.Holds(DateKeyOfField(order.OrderDate)); }
    void AddListed(const OrderRecord& order, std::size_t method, std::string_view companyName);
    void MakeListedLine(const OrderRecord& order, std::uint32_t method, std::string_view companyName,
                        ReportLines& lines) const;
    std::size_t MethodOf(std::string_view name);
    std::size_t MethodOf(const OrderRecord& order);
    std::size_t MethodOfKey(const OrderRecord& order);
    // The method's number, or none yet.
    std::optional<std::size_t> FindMethod(const MethodKey& key) const;
    std::size_t NewMethod(const MethodKey& key, std::string_view name);
    void PutFirstHeading();
    void PutHeading(std::size_t method);
    void PutGroup(std::size_t method, MoneySum& subtotal);

    ReportRange range_;
    ReportWriter out_;
    bool firstHeadingPut_ = false;
    MoneySum firstSubtotal_; // of the first method, whose lines go out as they come
    GroupedLines lines_;     // the listed lines of the other methods
    bool linesLost_ = false;

    std::vector<Method> methods_;
    std::vector<MethodKey> keys_; // of methods_, in the same order
    std::unordered_map<MethodKey, std::size_t, MethodKeyHash> methodIndex_;
    // AddLines: for each of the run's methods, the report's number of it,
    // and how far its lines were counted and taken into their group.
    std::vector<std::size_t> runMethods_;
    // The methods of PayBy fields as they lie in their records, bytes after
    // the terminator and all, where they were met: most orders find theirs
    // here without working out the key.
    struct FieldMethod {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::size_t method = SIZE_MAX;
    };
    std::array<FieldMethod, 64> fieldMethods_{};
    std::vector<std::uint32_t> counted_;
    std::vector<std::uint32_t> taken_;
    std::vector<ListedLine> firstLines_; // the run's lines of the first method

    friend struct ReportLines;
};

std::string BuildOrderReportText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                                 const char* fromText, const char* toText, std::string_view today);
std::string BuildPaymentReportText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                                   const char* fromText, const char* toText, std::string_view today);
