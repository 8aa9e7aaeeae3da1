// SPDX-License-Identifier: GPL-3.0-or-later
// The order report and the payment report over any order file and company
// file and any two date texts: built in memory and from the data files, as
// the listing and the report command build them, by one reader and by several.
#include "app/app_state.h"
#include "fuzz/fuzz_support.h"
#include "late/expected_arrival.h"
#include "reports/late_report.h"
#include "reports/report_files.h"
#include "reports/report_text.h"

#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::size_t Occurrences(std::string_view text, std::string_view what) {
    std::size_t count = 0;
    for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

template <std::size_t N>
bool HasLineBreak(const char (&field)[N]) {
    const std::string text = FieldText(field);
    return text.find_first_of("\r\n") != std::string::npos;
}

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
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
    const char today[] = "03/15/26";

    const std::string orderReport = BuildOrderReportText(orders, names, from.c_str(), to.c_str(), today);
    const std::string paymentReport = BuildPaymentReportText(orders, names, from.c_str(), to.c_str(), today);
    FUZZ_CHECK(orderReport.starts_with("Order Report for ") && orderReport.ends_with("\r\n"));
    FUZZ_CHECK(paymentReport.starts_with("Payment Report for ") && paymentReport.ends_with("\r\n"));
    const LocalDate lateDay{2026, 3, 15};
    const std::string lateReport =
        BuildLateReportText(orders, names, from.c_str(), to.c_str(), lateDay, BuiltInTransitTimes());
    FUZZ_CHECK(lateReport.starts_with("Late Report for ") && lateReport.ends_with("\r\n"));

    // Where no text of a listed order breaks its line, the lines can be counted:
    // the order report's frame has eight, each listed order one.
    const ReportRange range = MakeReportRange(from.c_str(), to.c_str());
    std::size_t listed = 0;
    std::size_t late = 0;
    std::size_t unreadable = 0;
    bool breaks = false;
    std::set<std::string> methods;
    for (const OrderRecord& order : orders) {
        methods.insert(LowerAscii(FieldText(order.PayBy)));
        breaks = breaks || HasLineBreak(order.PayBy);
        if (!range.Holds(DateKey(FieldText(order.OrderDate))))
            continue;
        ++listed;
        const ArrivalJudgement judgement = JudgeArrival(ArrivalFactsOf(order), BuiltInTransitTimes(), lateDay);
        late += IsLate(judgement) ? 1 : 0;
        unreadable += DatesUnreadable(judgement) ? 1 : 0;
        breaks = breaks || HasLineBreak(order.OrderDate) || HasLineBreak(order.OrderNumber) ||
                 HasLineBreak(order.Description) || HasLineBreak(order.Status) ||
                 std::string(names.NameOf(order.CompanyID)).find_first_of("\r\n") != std::string::npos;
    }
    if (!breaks) {
        FUZZ_CHECK(Occurrences(orderReport, "\r\n") == 8 + listed);
        // The late report's frame has ten, and one more when a date could not be read.
        FUZZ_CHECK(Occurrences(lateReport, "\r\n") == 10 + late + (unreadable > 0 ? 1 : 0));
        // One heading, header, column rule, rule and subtotal per method; each listed order one line.
        const std::size_t groups = methods.size();
        FUZZ_CHECK(Occurrences(paymentReport, "\r\n Orders paid by: ") == groups);
        FUZZ_CHECK(Occurrences(paymentReport, "\r\n Subtotal of orders paid by: ") == (groups == 0 ? 1 : groups));
    }

    // The files give what the records in memory give.
    Store.CompanyFilePath = FuzzFilePath("company.db");
    Store.OrderFilePath = FuzzFilePath("order.db");
    WriteFuzzFile(Store.CompanyFilePath, files.companyFile);
    WriteFuzzFile(Store.OrderFilePath, files.orderFile);
    const auto noFailure = [](const std::string& message) { FuzzFailure(__FILE__, __LINE__, message.c_str()); };
    const ReportFromFiles orderFromFiles =
        BuildReportFromFiles(ReportChoice::Orders, from.c_str(), to.c_str(), today, noFailure);
    FUZZ_CHECK(orderFromFiles.filesRead);
    FUZZ_CHECK(orderFromFiles.text == orderReport);
    const ReportFromFiles paymentFromFiles =
        BuildReportFromFiles(ReportChoice::Payment, from.c_str(), to.c_str(), today, noFailure);
    FUZZ_CHECK(paymentFromFiles.filesRead);
    FUZZ_CHECK(paymentFromFiles.text == paymentReport);
    FUZZ_CHECK(lateReport.find("\r\nLate orders: " + std::to_string(late) + "\r\n") != std::string::npos);
    const ReportFromFiles lateFromFiles =
        BuildLateReportFromFiles(from.c_str(), to.c_str(), lateDay, BuiltInTransitTimes(), noFailure);
    FUZZ_CHECK(lateFromFiles.filesRead && lateFromFiles.text == lateReport);

    // Read by several readers, a block of one order or of a few each, the files give the same.
    for (const BlockScanSplit split : {BlockScanSplit{1, 3, 1}, BlockScanSplit{5, 2, 1}}) {
        FUZZ_CHECK(BuildReportFromFiles(ReportChoice::Orders, from.c_str(), to.c_str(), today, noFailure, split).text ==
                   orderReport);
        FUZZ_CHECK(
            BuildReportFromFiles(ReportChoice::Payment, from.c_str(), to.c_str(), today, noFailure, split).text ==
            paymentReport);
        FUZZ_CHECK(
            BuildLateReportFromFiles(from.c_str(), to.c_str(), lateDay, BuiltInTransitTimes(), noFailure, split).text ==
            lateReport);
    }
    return 0;
}
