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

// One order line: "*" or " ", the order date, number, description, company,
// status and amount in their columns, then the method of payment when asked.
void AppendOrderLine(std::string& text, const OrderRecord& order, std::string_view companyName, bool withPayBy);

class OrderReportBuilder {
public:
    OrderReportBuilder(const char* fromText, const char* toText, std::string_view today);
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
    void Add(const OrderRecord& order, const CompanyNameLookup& companyName);
    std::string Finish();

private:
    // A method of payment in the form first met, with its listed lines.
    struct Method {
        std::string name;
        std::string lines;
        std::vector<float> amounts;
    };
    ReportRange range_;
    std::string text_;
    std::vector<Method> methods_;
    std::unordered_map<std::string, std::size_t> methodIndex_; // key: the name in lower case
};

std::string BuildOrderReportText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                                 const char* fromText, const char* toText, std::string_view today);
std::string BuildPaymentReportText(std::span<const OrderRecord> orders, const CompanyNames& companies,
                                   const char* fromText, const char* toText, std::string_view today);
