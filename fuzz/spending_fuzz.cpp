// SPDX-License-Identifier: GPL-3.0-or-later
// The spending chart's numbers over any order file and company file and any
// two date texts: every listed order counted once in a month and once in a
// company, the months one after another, the bars adding up to the order
// report's total; the same from the data files, by one reader and by several.
#include "app/app_state.h"
#include "fuzz/fuzz_support.h"
#include "reports/report_text.h"
#include "reports/spending_chart.h"
#include "reports/spending_files.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// The number of lines of the text form: the months, an empty line, the companies.
std::size_t LineCount(const std::string& text) {
    std::size_t lines = 0;
    for (const char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzProcess();
    // The first line holds the range as "from|to"; the rest stands for the files.
    const FirstLine first = SplitFirstLine(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto bar = first.line.find('|');
    const std::string from(first.line.substr(0, bar));
    const std::string to(bar == std::string_view::npos ? std::string_view() : first.line.substr(bar + 1));
    const FuzzDataFiles files = DataFilesOf(first.rest);
    const std::vector<OrderRecord> orders = OrdersOf(files.orderFile);
    CompanyNames names;
    for (const CompanyRecord& company : CompaniesOf(files.companyFile))
        names.Add(company);

    const SpendingChart chart = SpendingChartOf(orders, names, from.c_str(), to.c_str());
    const ReportRange range = MakeReportRange(from.c_str(), to.c_str());
    std::int64_t listed = 0;
    for (const OrderRecord& order : orders)
        listed += range.Holds(DateKey(FieldText(order.OrderDate))) ? 1 : 0;
    FUZZ_CHECK(chart.orders == listed);

    // The months follow one another; "undated" comes first, if at all.
    std::int64_t inMonths = 0;
    MoneySum months;
    for (std::size_t i = 0; i < chart.months.size(); ++i) {
        const SpendingBar& month = chart.months[i];
        inMonths += month.orders;
        months.Add(month.amount);
        if (month.month == 0) {
            FUZZ_CHECK(i == 0 && month.label == UndatedBarLabel);
            continue;
        }
        FUZZ_CHECK(month.month >= 1 && month.month <= 12);
        if (i > 0 && chart.months[i - 1].month != 0) {
            const SpendingBar& before = chart.months[i - 1];
            FUZZ_CHECK(month.year * 12 + month.month == before.year * 12 + before.month + 1);
        }
    }
    // At most ten companies, the largest first, then Other.
    std::int64_t inCompanies = 0;
    MoneySum companies;
    FUZZ_CHECK(chart.companies.size() <= SpendingCompanyBars + 1);
    for (std::size_t i = 0; i < chart.companies.size(); ++i) {
        const SpendingBar& company = chart.companies[i];
        inCompanies += company.orders;
        companies.Add(company.amount);
        FUZZ_CHECK(company.orders > 0);
        FUZZ_CHECK(!company.other || i + 1 == chart.companies.size());
        if (i > 0 && !company.other && company.amount.Exact() && chart.companies[i - 1].amount.Exact())
            FUZZ_CHECK(chart.companies[i - 1].amount.Cents() >= company.amount.Cents());
    }
    FUZZ_CHECK(inMonths == listed && inCompanies == listed);
    // In whole cents both add up to the order report's total.
    if (chart.total.Exact()) {
        const std::string report = BuildOrderReportText(orders, names, from.c_str(), to.c_str(), "03/15/26");
        FUZZ_CHECK(report.ends_with(TotalText(chart.total) + "\r\n"));
        FUZZ_CHECK(months == chart.total && companies == chart.total);
    }
    const std::string text = SpendingText(chart);
    FUZZ_CHECK(LineCount(text) == chart.months.size() + 1 + chart.companies.size());

    // The files give what the records in memory give, by one reader and by several.
    Store.CompanyFilePath = FuzzFilePath("company.db");
    Store.OrderFilePath = FuzzFilePath("order.db");
    WriteFuzzFile(Store.CompanyFilePath, files.companyFile);
    WriteFuzzFile(Store.OrderFilePath, files.orderFile);
    const auto noFailure = [](const std::string& message) { FuzzFailure(__FILE__, __LINE__, message.c_str()); };
    for (const unsigned threads : {1u, 3u}) {
        const SpendingFromFiles fromFiles = BuildSpendingFromFiles(from.c_str(), to.c_str(), noFailure, threads);
        FUZZ_CHECK(fromFiles.filesRead);
        FUZZ_CHECK(SpendingText(fromFiles.chart) == text);
    }
    return 0;
}
