// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the order report and of the payment report: pure functions of
// the order records, the company names, the date range and today's date.
//
// Every line ends with CR LF. Amounts, subtotals and the total are 32-bit
// floats added up in the order the lines are listed. The builders take one
// order at a time in file order, so a report of any size is built in one pass
// over the order file.
#pragma once

#include "reports/company_names.h"
#include "reports/date_key.h"
#include "store/records.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The name of the company with that identifier; asked only for listed orders.
using CompanyNameLookup = std::function<std::string_view(std::int16_t companyID)>;

// The amount of an order: the sum of its four costs.
float OrderAmount(const OrderRecord& order);

// "%.2f" of a single-precision amount into `digits` (64 bytes); the length.
std::size_t FormatAmount(float amount, char* digits);

// One order line: "*" or " ", the order date, number, description, company,
// status and amount in their columns, then the method of payment when asked.
void AppendOrderLine(std::string& text, const OrderRecord& order, std::string_view companyName, bool withPayBy);

class OrderReportBuilder {
public:
    OrderReportBuilder(const char* fromText, const char* toText, std::string_view today);
    // Room for the lines of that many orders, as a hint.
    void Expect(std::size_t orders);
    void Add(const OrderRecord& order, const CompanyNameLookup& companyName);
    std::string Finish();

private:
    ReportRange range_;
    std::string text_;
    float total_ = 0.0f;
};

class PaymentReportBuilder {
public:
    PaymentReportBuilder(const char* fromText, const char* toText, std::string_view today);
    void Expect(std::size_t orders);
    void Add(const OrderRecord& order, const CompanyNameLookup& companyName);
    std::string Finish();

private:
    // A listed order line: where it lies in lines_, and its amount.
    struct ListedLine {
        std::size_t begin;
        std::size_t length;
        float amount;
    };
    // A method of payment in the form first met, with its listed lines.
    struct Method {
        std::string name;
        std::vector<ListedLine> lines;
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

    ReportRange range_;
    std::string text_;
    std::string lines_; // every listed line, in file order
    std::size_t MethodOf(std::string_view name);

    std::vector<Method> methods_;
    std::vector<MethodKey> keys_; // of methods_, in the same order
    std::unordered_map<MethodKey, std::size_t, MethodKeyHash> methodIndex_;
};

std::string BuildOrderReportText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                                 const char* fromText, const char* toText, std::string_view today);
std::string BuildPaymentReportText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                                   const char* fromText, const char* toText, std::string_view today);
