// SPDX-License-Identifier: GPL-3.0-or-later
// The late-orders report, against orders built by hand, on 03/15/95 with the
// built-in transit times (UPS-Ground 5, USPS-Expr 1, Default 10, Handling 2).
#include "reports/late_report.h"

#include "reports/report_files.h"
#include "tests/reports/report_files_fixture.h"
#include "tests/reports/report_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the text of the late-orders report down to the character, first from records in memory
// and then from data files. LateOrders gives one record for each way an order can be late, not yet
// late or left out, and the expected lines are worked out from it for this day. The file tests
// take the text built from the records as their measure, so an error in the layout shows in the
// first tests and an error in reading or splitting in the later ones.
const LocalDate Today{1995, 3, 15};

OrderRecord Shipped(const OrderFields& fields, const char* shipDate, const char* shipVia) {
    OrderRecord order = MakeOrder(fields);
    SetFieldText(order.ShipDate, shipDate);
    SetFieldText(order.ShipVia, shipVia);
    return order;
}

// On 03/15 three of these are late. The rest are left out for different reasons: not due until
// 03/17, Lost, Arrived, a ship date that is no date, and an order date before the range although
// the ship date is inside it. "Pigeon" has no transit time of its own and takes the default;
// "usps-expr" must match USPS-Expr whatever its case. Company 99 does not exist, so its column
// stays blank.
std::vector<OrderRecord> LateOrders() {
    return {
        Shipped({"3/1/1995", "A1234567890", "Memory upgrade", 1, "Shipped", "Visa", 100.0f, 5.5f, 6.0f}, "03/02/95",
                "UPS-Ground"), // 03/07/95, 8 days
        Shipped({"03/05/95", "B-2", "Printer ribbons", 2, "Not Shipped", "MasterCard", 12.25f}, "", ""), // 03/17/95
        Shipped({"02/20/95", "C-3", "A description fifty characters long", 2, "Delayed", "Check", 20.0f, 1.5f},
                "02/21/95", "Pigeon"), // Default: 03/03/95, 12 days
        Shipped({"02/01/95", "L", "Lost parcel", 1, "Lost", "Visa", 9.0f}, "02/02/95", "UPS-Ground"),
        Shipped({"01/10/95", "R", "Arrived long ago", 1, "Arrived", "Visa", 9.0f}, "01/11/95", "UPS-Ground"),
        Shipped({"03/10/95", "U", "Undated shipment", 1, "Shipped", "Visa", 9.0f}, "soon", "UPS-Ground"),
        Shipped({"12/31/94", "OLD", "Before the range", 1, "Shipped", "Visa", 9.0f}, "01/02/95", "UPS-Ground"),
        Shipped({"03/12/95", "D-4", "Toner", 99, "Overdue", "MasterCard", -5.0f}, "03/13/95",
                "usps-expr"), // 03/14/95, 1 day, of no company
    };
}

std::vector<CompanyRecord> Companies() {
    return {MakeCompany(1, "Acme Supply"), MakeCompany(2, "Bits and Bytes Incorporated")};
}

// Made from the same list that the file tests write, so both ways to the report know the same
// companies.
CompanyNames Names() {
    CompanyNames names;
    for (const CompanyRecord& company : Companies())
        names.Add(company);
    return names;
}

const char Header[] =
    "Late Report for 01/01/95 to 03/31/95                                  Report Date: 03/15/95\r\n"
    "Orders not arrived and not Lost that were expected before the report date\r\n"
    "----------------------------------------------------------------------------------------------\r\n"
    "\r\n"
    "                                                                                          Days\r\n"
    "Ord.Date Order#     Order Description      Company   Status     Amount Pay By   Expected  late\r\n"
    "-------- -------- ------------------- ------------ -------- ---------- -------- -------- -----\r\n";

TEST(LateReport, ListsTheRangesLateOrdersWithTheirExpectedDateAndDaysLateThenCountAndTotal) {
    const std::string text =
        BuildLateReportText(LateOrders(), Names(), "1/1/95", "3/31/95", Today, BuiltInTransitTimes());
    // The amounts add up the parts of an order: 100.00 + 5.50 + 6.00 = 111.50 and 20.00 + 1.50 =
    // 21.50. With -5.00 the total is 128.00. Long texts are cut to their columns, and "3/1/1995"
    // is shown as 03/01/95.
    const std::string expected =
        std::string(Header) +
        "03/01/95 A1234567      Memory upgrade  Acme Supply  Shipped $   111.50 Visa     03/07/95     8\r\n"
        "02/20/95 C-3      A description fifty Bits and Byt  Delayed $    21.50 Check    03/03/95    12\r\n"
        "03/12/95 D-4                    Toner               Overdue $    -5.00 MasterCa 03/14/95     1\r\n"
        "==============================================================================================\r\n"
        "Late orders: 3\r\n"
        "Total: $ 128.00\r\n"
        "Never counted late, their dates cannot be read: 1\r\n";
    EXPECT_EQ(text, expected);
}

TEST(LateReport, NoLateOrderGivesTheFrameACountOfNoneAndAZeroTotal) {
    const std::string text =
        BuildLateReportText(LateOrders(), Names(), "1/1/95", "3/31/95", {1995, 1, 1}, BuiltInTransitTimes());
    // The last line does not depend on the report date: the shipment dated "soon" is counted even
    // when nothing is late.
    const std::string tail =
        "==============================================================================================\r\n"
        "Late orders: 0\r\n"
        "Total: $ 0.00\r\n"
        "Never counted late, their dates cannot be read: 1\r\n";
    EXPECT_EQ(text.substr(0, 28), "Late Report for 01/01/95 to ");
    EXPECT_TRUE(text.ends_with(tail)) << text;
    EXPECT_EQ(text.find("Memory"), std::string::npos);
}

TEST(LateReport, TheTransitTimesGivenAreTheOnesCounted) {
    TransitTimes times;
    // Only UPS-Ground is listed here, so the other carriers fall to the default of 0 days. The
    // handling time is not set and keeps its 2 days.
    times.entries = {{"UPS-Ground", 20}};
    times.defaultDays = 0;
    const std::string text = BuildLateReportText(LateOrders(), Names(), "1/1/95", "3/31/95", Today, times);
    EXPECT_EQ(text.find("Memory upgrade"), std::string::npos) << "03/22/95 now";
    // Counted from 02/21 with no days added, C-3 is 7 days late at the end of February and 22 on
    // 03/15.
    EXPECT_NE(
        text.find("02/20/95 C-3      A description fifty Bits and Byt  Delayed $    21.50 Check    02/21/95    22"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("Printer ribbons Bits and Byt Not Ship $    12.25 MasterCa 03/07/95     8"), std::string::npos)
        << "Handling 2 and Default 0 from the Order Date\n"
        << text;
}

// The widest texts every field can hold, a long-forgotten order and the
// largest amount under a million a float holds: still within the printed width.
TEST(LateReport, EveryLineFitsTheWidthAPrintedLineHolds) {
    std::vector<OrderRecord> orders;
    for (const char* date : {"1/5/70", "01/05/1970", "12/31/2069"}) {
        // 999999.9375 is the last float before 1000000 and shows as 999999.94, which with its
        // dollar sign fills the ten places of the amount column.
        OrderRecord order = Shipped({date, std::string(20, 'N'), std::string(50, 'D'), 2, std::string(20, 'S'),
                                     std::string(10, 'P'), 999999.9375f},
                                    "", std::string(30, 'V').c_str());
        orders.push_back(order);
    }
    const std::string text =
        BuildLateReportText(orders, Names(), "00/00/00", "99/99/99", {2069, 12, 31}, BuiltInTransitTimes());
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        // This has to stop the test: with no line break found, end + 2 would wrap around to 1 and
        // the loop would not finish.
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - at, LateReportWidth) << text.substr(at, end - at);
        at = end + 2;
        ++lines;
    }
    // The order date 01/05/70 plus 2 and 10 days is 01/17/70, and from there to 12/31/2069 are
    // 36508 days, which fill the five places of the last column.
    EXPECT_NE(
        text.find("01/05/70 NNNNNNNN DDDDDDDDDDDDDDDDDDD Bits and Byt SSSSSSSS $999999.94 PPPPPPPP 01/17/70 36508"),
        std::string::npos)
        << text;
    // Seven lines of heading, two late orders, and the rule, count and total. All the dates can be
    // read, so the line about unreadable ones is missing. The third order is expected on
    // 01/12/2070.
    EXPECT_EQ(lines, 7u + 2u + 3u) << "12/31/2069 is expected in 2070";
}

// Built from the data files, one reader or several, whole or in blocks: the
// same text as from the records.
class LateReportFiles : public ReportFilesTest {};

TEST_F(LateReportFiles, FromTheFilesItIsTheTextOfTheRecordsHoweverRead) {
    std::vector<OrderRecord> orders;
    // 300 copies of eight records make 2400 orders, of which 900 are late and 300 have no readable
    // date.
    for (int copy = 0; copy < 300; ++copy)
        for (const OrderRecord& order : LateOrders())
            orders.push_back(order);
    WriteCompanies(Companies());
    WriteOrders(orders);
    const std::string expected =
        BuildLateReportText(orders, Names(), "1/1/95", "3/31/95", Today, BuiltInTransitTimes());
    EXPECT_NE(expected.find("Late orders: 900\r\n"), std::string::npos);
    EXPECT_NE(expected.find("cannot be read: 300\r\n"), std::string::npos);
    // Any message from the readers fails the test, since both files are there and whole.
    const auto never = [](const std::string& message) { ADD_FAILURE() << message; };
    for (const int readers : {1, 4}) {
        BlockScanSplit split = ReportSplit();
        split.threads = static_cast<unsigned>(readers);
        // Blocks of 64 records cut the 2400 orders into 38 pieces, the last one half full. The
        // eight records repeat evenly in them, but with four readers the lines, count and total
        // still have to be joined in file order.
        split.recordsPerBlock = 64;
        split.blocksPerReader = 1;
        const ReportFromFiles built =
            BuildLateReportFromFiles("1/1/95", "3/31/95", Today, BuiltInTransitTimes(), never, split);
        EXPECT_TRUE(built.filesRead);
        EXPECT_EQ(built.text, expected) << readers << " readers";
        // The pieces are joined just as they come, so one that is out of order, missing or doubled
        // changes the text.
        std::string streamed;
        EXPECT_TRUE(StreamLateReportFromFiles(
            "1/1/95", "3/31/95", Today, BuiltInTransitTimes(), never,
            [&](std::string_view block) { streamed += block; }, split));
        EXPECT_EQ(streamed, expected) << readers << " readers, in blocks";
    }
}

TEST_F(LateReportFiles, AnOrderFileThatCannotBeReadIsToldAndTheReportIsEmpty) {
    // No order file is written in this test. The failure is told once through the callback, and
    // filesRead is what sets the result apart from a report with no late orders.
    WriteCompanies(Companies());
    std::vector<std::string> told;
    const ReportFromFiles built =
        BuildLateReportFromFiles("1/1/95", "3/31/95", Today, BuiltInTransitTimes(),
                                 [&](const std::string& message) { told.push_back(message); });
    EXPECT_FALSE(built.filesRead);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(built.text.find("Late orders: 0\r\n"), std::string::npos);
}

} // namespace
