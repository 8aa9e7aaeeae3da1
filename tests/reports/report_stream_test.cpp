// SPDX-License-Identifier: GPL-3.0-or-later
// Reports handed on in blocks as they are made, as the report command writes
// them: the same text as the whole report, given before the report is done,
// and the payment report's lines through their temporary file.
#include "platform/seams.h"
#include "reports/grouped_lines.h"
#include "reports/report_text.h"
#include "tests/reports/report_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace {

const char* const Methods[] = {"Visa", "Check", "visa", "Amex"};

// The `index`-th order of a long file: four methods in turn, one order in
// five outside March 1995, descriptions long enough to fill the column.
OrderRecord LongFileOrder(int index) {
    char number[16];
    std::snprintf(number, sizeof number, "N%07d", index);
    const char* date = index % 5 == 4 ? "04/02/95" : "03/15/95";
    return MakeOrder({date, number, "A description of twenty-eight", static_cast<std::int16_t>(1 + index % 3),
                      index % 2 == 0 ? "Arrived" : "Shipped", Methods[index % 4],
                      1.25f + static_cast<float>(index % 7)});
}

const CompanyNameLookup Names = [](std::int16_t id) {
    return id == 1 ? std::string_view("Acme Supply") : std::string_view("Bits and Bytes");
};

struct Streamed {
    std::string text;
    std::size_t blocksBeforeFinish = 0;
    bool linesLost = false;
};

// A streamed payment report holds this many bytes of lines here, the rest
// in its temporary file.
constexpr std::size_t LinesHeld = 100'000;

template <typename Builder>
Builder StreamingBuilder(const ReportBlocks& blocks) {
    if constexpr (std::is_same_v<Builder, PaymentReportBuilder>)
        return Builder("03/01/95", "03/31/95", "03/31/95", blocks, LinesHeld);
    else
        return Builder("03/01/95", "03/31/95", "03/31/95", blocks);
}

template <typename Builder>
Streamed Stream(int orders) {
    Streamed streamed;
    Builder builder = StreamingBuilder<Builder>([&streamed](std::string_view block) { streamed.text.append(block); });
    for (int i = 0; i < orders; ++i) {
        builder.Add(LongFileOrder(i), Names);
        streamed.blocksBeforeFinish = streamed.text.size();
    }
    streamed.text += builder.Finish();
    if constexpr (requires { builder.LinesLost(); })
        streamed.linesLost = builder.LinesLost();
    return streamed;
}

template <typename Builder>
std::string Whole(int orders) {
    Builder builder("03/01/95", "03/31/95", "03/31/95");
    for (int i = 0; i < orders; ++i)
        builder.Add(LongFileOrder(i), Names);
    return builder.Finish();
}

TEST(StreamedReport, TheOrderReportComesInBlocksAsItIsMade) {
    constexpr int Orders = 3000; // about four blocks of lines
    const Streamed streamed = Stream<OrderReportBuilder>(Orders);
    EXPECT_EQ(streamed.text, Whole<OrderReportBuilder>(Orders));
    EXPECT_GE(streamed.blocksBeforeFinish, 2 * ReportBlockBytes) << "blocks are handed on before the report ends";
}

// Beyond the lines it holds, the payment report keeps them in a temporary
// file until their method's turn: the text is the same.
TEST(StreamedReport, ThePaymentReportThroughItsTemporaryFileIsTheWholeReport) {
    constexpr int Orders = 5000; // about 300 KB of lines waiting for their method
    const Streamed streamed = Stream<PaymentReportBuilder>(Orders);
    EXPECT_FALSE(streamed.linesLost);
    const std::string whole = Whole<PaymentReportBuilder>(Orders);
    EXPECT_EQ(streamed.text.size(), whole.size());
    EXPECT_EQ(streamed.text, whole);
}

// Lines made apart in runs of orders (as a block's lines are on a reader's
// thread) and added run by run go to the temporary file where line after
// line would have gone: the same blocks are handed on, whatever the bound
// and the runs, with methods first met late in the file.
TEST(StreamedReport, ThePaymentReportOfRunsOfLinesHandsOnTheBlocksOfLineAfterLine) {
    constexpr int Orders = 6000; // about 500 KB of lines
    const auto order = [](int i) {
        OrderRecord made = LongFileOrder(i);
        if (i % 97 == 96)
            std::snprintf(made.PayBy, sizeof made.PayBy, "Rare %d", i / 500);
        return made;
    };
    for (const std::size_t held : {std::size_t{300}, std::size_t{5000}, LinesHeld}) {
        std::vector<std::string> expected;
        PaymentReportBuilder oneByOne(
            "03/01/95", "03/31/95", "03/31/95", [&](std::string_view block) { expected.emplace_back(block); }, held);
        for (int i = 0; i < Orders; ++i)
            oneByOne.Add(order(i), Names);
        expected.push_back(oneByOne.Finish());
        for (const int run : {1, 7, 50}) {
            std::vector<std::string> handed;
            PaymentReportBuilder inRuns(
                "03/01/95", "03/31/95", "03/31/95", [&](std::string_view block) { handed.emplace_back(block); }, held);
            ReportLines lines;
            for (int from = 0; from < Orders; from += run) {
                lines.Clear();
                for (int i = from; i < std::min(from + run, Orders); ++i)
                    inRuns.MakeLines(order(i), Names, lines);
                inRuns.AddLines(lines);
            }
            handed.push_back(inRuns.Finish());
            EXPECT_FALSE(inRuns.LinesLost());
            EXPECT_EQ(handed, expected) << held << " bytes held, runs of " << run;
        }
    }
}

TEST(StreamedReport, APaymentReportWhoseTemporaryFileCannotBeReadBackSaysSo) {
    constexpr int Orders = 5000;
    PaymentReportBuilder builder(
        "03/01/95", "03/31/95", "03/31/95", [](std::string_view) {}, LinesHeld);
    for (int i = 0; i < Orders; ++i)
        builder.Add(LongFileOrder(i), Names);
    FailFileCallOf("_lread", 1, EIO);
    builder.Finish();
    ClearFileFaults();
    EXPECT_TRUE(builder.LinesLost());
}

// Lines of three groups, interleaved: each group's lines come back in the
// order they came, with the sum of their amounts, whether they went to the
// file or not.
std::vector<std::pair<std::string, MoneySum>> Groups(GroupedLines& lines) {
    std::vector<std::pair<std::string, MoneySum>> groups(3);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        EXPECT_TRUE(lines.Visit(g, [&](std::string_view text) { groups[g].first.append(text); }));
        groups[g].second = lines.Sum(g);
    }
    return groups;
}

void AddInterleaved(GroupedLines& lines, int count) {
    for (int i = 0; i < count; ++i) {
        const auto amount = static_cast<float>(i);
        lines.Add(static_cast<std::size_t>(i % 3), "line " + std::to_string(i) + "\r\n", amount, CentsOfAmount(amount));
    }
}

TEST(GroupedLines, LinesComeBackByGroupInTheirOrderWhereverTheyWereKept) {
    GroupedLines inMemory(0);
    GroupedLines spilled(100); // to the file every few lines
    AddInterleaved(inMemory, 200);
    AddInterleaved(spilled, 200);
    const auto groups = Groups(inMemory);
    EXPECT_EQ(Groups(spilled), groups);
    EXPECT_TRUE(groups[1].first.starts_with("line 1\r\nline 4\r\nline 7\r\n"));
    EXPECT_TRUE(groups[2].first.ends_with("line 197\r\n"));
    EXPECT_EQ(groups[0].second.Cents(), 663300); // 0 + 3 + ... + 198 dollars
    EXPECT_EQ(groups[2].second.Cents(), 656700); // 2 + 5 + ... + 197
    EXPECT_EQ(spilled.Sum(3), MoneySum());       // a group never made
}

// The write that fails may be a spill's first, or one after groups of the
// same spill went to the file.
TEST(GroupedLines, LinesThatCannotGoToTheFileStayInMemory) {
    GroupedLines inMemory(0);
    AddInterleaved(inMemory, 40);
    AddInterleaved(inMemory, 160);
    const auto expected = Groups(inMemory);
    for (const int nth : {1, 2, 3}) {
        GroupedLines spilled(100);
        AddInterleaved(spilled, 40);
        FailFileCallOf("_lwrite", nth, ENOSPC, true);
        AddInterleaved(spilled, 160);
        ClearFileFaults();
        EXPECT_EQ(Groups(spilled), expected) << "write " << nth << " failed";
    }
}

TEST(GroupedLines, NoTemporaryFileMeansMemory) {
    FailFileCallOf("CreateUniqueFile", 1, EACCES, true);
    GroupedLines spilled(100);
    AddInterleaved(spilled, 200);
    ClearFileFaults();
    GroupedLines inMemory(0);
    AddInterleaved(inMemory, 200);
    EXPECT_EQ(Groups(spilled), Groups(inMemory));
}

} // namespace
