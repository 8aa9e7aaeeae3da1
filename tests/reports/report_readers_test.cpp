// SPDX-License-Identifier: GPL-3.0-or-later
// Reports of an order file read on several threads, block by block, beside
// the same report made by one reader, order after order: the same text, the
// same blocks handed on and the same failures, whatever the blocks and the
// readers, for every range.
#include "late/transit_times.h"
#include "platform/files.h"
#include "platform/seams.h"
#include "reports/report_files.h"
#include "reports/report_text.h"
#include "tests/reports/report_files_fixture.h"
#include "tests/reports/report_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Dates of every form the date key reads, two centuries and no date at all.
const char* const Dates[] = {"03/15/95", "3/5/95",   "12/31/99", "01/01/00", "1/5/1995", "06/30/96", "",
                             "02/29/04", "11/11/11", "ab/cd/ef", "7/4/76",   "03/31/95", "10/10/90"};
// Methods in several spellings of one, one with a Windows-1252 letter, none.
const char* const Methods[] = {"Visa", "Check", "visa", "Net 30", "VISA", "Amex", "Ch\xE8que", "", "COD", "check"};
const char* const Statuses[] = {"Arrived", "Shipped", "arrived", "", "On order"};

// Order i of a file of many blocks: methods first met far into the file, more
// than a few of them, amounts of every size and sign, companies that exist
// twice or not at all, texts with letters beyond ASCII.
OrderRecord GeneratedOrder(int i) {
    char number[24];
    std::snprintf(number, sizeof number, i % 13 == 0 ? "LONG-NUMBER-%07d" : "N%d", i);
    std::string method = Methods[(i * 7) % 10];
    if (i % 97 == 96)
        method = "Rare " + std::to_string(i / 97);
    const float cents = static_cast<float>((i * 7919) % 100000) / 100.0f;
    OrderRecord order = MakeOrder({Dates[(i * 5) % 13], number,
                                   i % 11 == 0 ? "Caf\xE9 cr\xE8me, a description longer than its column" : "Parts",
                                   static_cast<std::int16_t>(i % 41 == 0 ? 999 : 1 + i % 37), Statuses[i % 5], method,
                                   i % 17 == 0 ? -cents : cents, i % 23 == 0 ? 1.0e7f : 0.1f,
                                   0.07f * static_cast<float>(i % 9), i % 29 == 0 ? -0.005f : 0.0f});
    // A method that fills its field, without a terminator, in two cases.
    if (i % 89 == 5 || i % 89 == 6)
        std::memcpy(order.PayBy, i % 89 == 5 ? "ELEVENBYTES" : "elevenBytes", sizeof order.PayBy);
    return order;
}

std::vector<OrderRecord> GeneratedOrders(int count) {
    std::vector<OrderRecord> orders;
    for (int i = 0; i < count; ++i)
        orders.push_back(GeneratedOrder(i));
    return orders;
}

std::vector<CompanyRecord> GeneratedCompanies() {
    std::vector<CompanyRecord> companies;
    for (std::int16_t id = 1; id <= 37; ++id)
        companies.push_back(MakeCompany(id, "Company " + std::to_string(id) + (id % 5 == 0 ? " \xC6gir" : "")));
    companies.push_back(MakeCompany(3, "A second company 3"));
    return companies;
}

struct Range {
    const char* from;
    const char* to;
};

const Range Ranges[] = {
    {"00/00/00", "99/99/99"}, {"03/01/95", "03/31/95"}, {"01/01/80", "01/01/80"}, {"12/01/99", "01/31/00"},
    {"01/01/90", "12/31/99"}, {"01/01/00", "12/31/11"}, {"03/15/95", "03/15/95"}, {"99/99/99", "00/00/00"},
    {"00/00/00", "00/00/00"}, {"06/30/96", "02/29/04"},
};

// One reader, order after order: what the reports were before the readers.
const BlockScanSplit OneReader{81, 1, 1};
// Blocks of one, a few and many orders, on two to eight readers.
const BlockScanSplit Splits[] = {{1, 3, 1}, {7, 2, 1}, {50, 8, 1}};

// What a streamed report handed on, block by block, with its failures where they came.
struct Handed {
    std::vector<std::string> events;
    bool read = false;
};

class ReportReadersTest : public ReportFilesTest {
protected:
    void SetUp() override {
        ReportFilesTest::SetUp();
        WriteCompanies(GeneratedCompanies());
        WriteOrders(GeneratedOrders(OrderCount));
    }
    void TearDown() override {
        ClearFileFaults();
        ReportFilesTest::TearDown();
    }
    static constexpr int OrderCount = 1500;

    static std::pair<ReportFromFiles, std::vector<std::string>> Whole(ReportChoice choice, const Range& range,
                                                                      BlockScanSplit split) {
        std::vector<std::string> failures;
        ReportFromFiles report = BuildReportFromFiles(
            choice, range.from, range.to, "03/31/95", [&](const std::string& m) { failures.push_back(m); }, split);
        return {std::move(report), failures};
    }
    static Handed Streamed(ReportChoice choice, const Range& range, BlockScanSplit split) {
        Handed handed;
        handed.read = StreamReportFromFiles(
            choice, range.from, range.to, "03/31/95",
            [&](const std::string& message) { handed.events.push_back("failure: " + message); },
            [&](std::string_view block) { handed.events.push_back("block: " + std::string(block)); }, split);
        return handed;
    }
    // Every range, both reports, whole and streamed, each split beside one reader.
    static void ExpectTheSameAsOneReader(const std::string& what) {
        for (const ReportChoice choice : {ReportChoice::Orders, ReportChoice::Payment}) {
            for (const Range& range : Ranges) {
                const auto [expected, expectedFailures] = Whole(choice, range, OneReader);
                const Handed expectedHanded = Streamed(choice, range, OneReader);
                for (const BlockScanSplit& split : Splits) {
                    const std::string where = what + (choice == ReportChoice::Orders ? ", orders " : ", payment ") +
                                              range.from + "-" + range.to + ", " +
                                              std::to_string(split.recordsPerBlock) + " a block, " +
                                              std::to_string(split.threads) + " readers";
                    const auto [report, failures] = Whole(choice, range, split);
                    EXPECT_EQ(report.text, expected.text) << where;
                    EXPECT_EQ(report.filesRead, expected.filesRead) << where;
                    EXPECT_EQ(failures, expectedFailures) << where;
                    const Handed handed = Streamed(choice, range, split);
                    EXPECT_EQ(handed.read, expectedHanded.read) << where;
                    EXPECT_EQ(handed.events, expectedHanded.events) << where;
                }
            }
        }
    }
};

TEST_F(ReportReadersTest, SeveralReadersMakeTheReportOneReaderMakesForEveryRange) {
    // The file's blocks make reports of more than one handed-on block.
    const Handed all = Streamed(ReportChoice::Orders, Ranges[0], OneReader);
    ASSERT_GE(all.events.size(), 3u);
    ExpectTheSameAsOneReader("both files");
}

TEST_F(ReportReadersTest, AMissingCompanyFileIsToldOnceWhereOneReaderTellsIt) {
    std::filesystem::remove(CompanyPath());
    ExpectTheSameAsOneReader("no company file");
}

TEST_F(ReportReadersTest, AFileWithAPartialTailOrNoOrdersIsReadAsByOneReader) {
    WriteWholeFile(OrderPath(), ReadWholeFile(OrderPath()) + std::string(700, 'x'));
    ExpectTheSameAsOneReader("a partial tail");
    WriteOrders({});
    ExpectTheSameAsOneReader("no orders");
}

// A block that cannot be read ends the report after the blocks before it,
// whichever reader met the failure. (No company file: every read is one of
// the order file.)
TEST_F(ReportReadersTest, AFailedReadEndsTheReportAfterTheBlocksBeforeIt) {
    std::filesystem::remove(CompanyPath());
    const std::vector<OrderRecord> orders = GeneratedOrders(OrderCount);
    const BlockScanSplit split{7, 4, 1};
    for (const int nth : {1, 10, 100}) {
        FailFileCallOf("_lread", nth, EIO);
        const auto [report, failures] = Whole(ReportChoice::Orders, Ranges[0], split);
        ClearFileFaults();
        EXPECT_FALSE(report.filesRead) << nth;
        // The company file is looked for at the first listed order, if one was read.
        ASSERT_GE(failures.size(), 1u) << nth;
        ASSERT_LE(failures.size(), 2u) << nth;
        if (failures.size() == 2)
            EXPECT_EQ(failures[0], "Error, could not open (for reading)\nthe Company file: " + CompanyPath());
        EXPECT_EQ(failures.back().rfind("Error, could not read\nthe Order file: ", 0), 0u) << failures.back();
        bool found = false;
        for (std::size_t kept = 0; kept * split.recordsPerBlock <= orders.size() && !found; ++kept) {
            const std::span<const OrderRecord> before(orders.data(), kept * split.recordsPerBlock);
            found =
                report.text == BuildOrderReportText(before, CompanyNames(), Ranges[0].from, Ranges[0].to, "03/31/95");
        }
        EXPECT_TRUE(found) << "read " << nth << " failed: no report of the blocks before it";
    }
}

// A failure as the report told it, with the error FileError() gave then.
struct Told {
    std::string message;
    int error;
    bool operator==(const Told&) const = default;
    friend void PrintTo(const Told& told, std::ostream* out) {
        *out << "\"" << told.message << "\" with " << std::strerror(told.error);
    }
};

// A failure met on a reader's thread, the company file's at the first order
// that needs a name or an order block's, is told on the report's own thread
// with the error of the call that failed, not with whatever that thread met
// before (ENOTDIR here) or with none.
TEST_F(ReportReadersTest, EachFailureIsToldWithTheErrorOfTheCallThatFailedOnAReadersThread) {
    const std::string companyOpen = "Error, could not open (for reading)\nthe Company file: " + CompanyPath();
    const std::string orderRead = "Error, could not read\nthe Order file: " + OrderPath();
    struct Case {
        const char* what;
        bool companyFile;
        const char* failingCall; // "_lopen" 2 is the company file's (1, the order file's)
        int nth;
        int error;
        std::vector<Told> told; // for the order report
    };
    const Case cases[] = {
        {"no company file", false, nullptr, 0, 0, {{companyOpen, ENOENT}}},
        {"the company file refused", true, "_lopen", 2, EACCES, {{companyOpen, EACCES}}},
        {"a block unread, no company file", false, "_lread", 40, EIO, {{companyOpen, ENOENT}, {orderRead, EIO}}},
    };
    const BlockScanSplit split{7, 4, 1};
    const auto run = [&](const Case& c, const std::function<void(const ReportFailure&)>& report) {
        if (!c.companyFile)
            std::filesystem::remove(CompanyPath());
        std::vector<Told> told;
        SetFileError(ENOTDIR);
        if (c.failingCall != nullptr)
            FailFileCallOf(c.failingCall, c.nth, c.error);
        report([&](const std::string& message) { told.push_back({message, FileError()}); });
        ClearFileFaults();
        WriteCompanies(GeneratedCompanies());
        return told;
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c,
                      [&](const ReportFailure& failure) {
                          BuildReportFromFiles(ReportChoice::Orders, "00/00/00", "99/99/99", "03/31/95", failure,
                                               split);
                      }),
                  c.told)
            << c.what << ", the order report";
        EXPECT_EQ(run(c,
                      [&](const ReportFailure& failure) {
                          StreamReportFromFiles(
                              ReportChoice::Orders, "00/00/00", "99/99/99", "03/31/95", failure,
                              [](std::string_view) {}, split);
                      }),
                  c.told)
            << c.what << ", the order report streamed";
        EXPECT_EQ(run(c,
                      [&](const ReportFailure& failure) {
                          BuildLateReportFromFiles("00/00/00", "99/99/99", {1995, 3, 31}, BuiltInTransitTimes(),
                                                   failure, split);
                      }),
                  c.told)
            << c.what << ", the late report";
    }
}

} // namespace
