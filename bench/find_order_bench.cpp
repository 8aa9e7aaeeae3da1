// SPDX-License-Identifier: GPL-3.0-or-later
// Find Order over 10,000 companies and 200,000 orders, as the dialog and the
// find command run it (the company file for the names, then the order file),
// beside one scan of the order file measured in the same rounds: the record
// store's scan of every order (x_order_scan, the target: at most 1), that
// scan after one of the company file (x_both_scan, the least a search of
// both files can cost), and one plain read of the order file's bytes
// (x_plain_read). Texts: one that no order holds, one that a single order
// holds, one that a third of the orders hold by their Ship Via, and one that
// every order holds.
#include "app/app_state.h"
#include "bench/bench_support.h"
#include "bench/record_generator.h"
#include "platform/files.h"
#include "search/order_files.h"
#include "store/record_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t Companies = 10'000;
constexpr std::int32_t Orders = 200'000;

const char* const Texts[] = {"no order holds this", "SO-0123456", "ups", "/"};

BenchDataFiles& TheFiles() {
    static BenchDataFiles files("vantrel-find-order-bench", Companies, Orders);
    return files;
}

template <typename F>
double TimedMs(F f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return Milliseconds(std::chrono::steady_clock::now() - start);
}

// The record store's own scan of a data file: every record handed out, one
// byte of each looked at.
void Scan(const DataFile& file) {
    RecordScan scan(file);
    std::uint64_t sum = 0;
    while (const char* bytes = scan.Next())
        sum += static_cast<unsigned char>(bytes[0]);
    benchmark::DoNotOptimize(sum);
}

// Each round times the floors and then the search, one after the other, so
// that a change of the machine's load falls on all of them alike.
void BM_FindOrder(benchmark::State& state) {
    TheFiles();
    const char* text = Texts[state.range(0)];
    double plainMs = 0;
    double orderScanMs = 0;
    double bothScanMs = 0;
    double searchMs = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        plainMs += TimedMs([] { benchmark::DoNotOptimize(PlainRead(Store.OrderFilePath.c_str())); });
        orderScanMs += TimedMs([] { Scan(OrderDataFile()); });
        bothScanMs += TimedMs([] {
            Scan(CompanyDataFile());
            Scan(OrderDataFile());
        });
        searchMs += TimedMs([&] {
            const OrdersFound result = FindOrdersInFiles(
                text, [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); });
            found = result.orders.size();
        });
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["search_ms"] = searchMs / rounds;
    state.counters["order_scan_ms"] = orderScanMs / rounds;
    state.counters["x_order_scan"] = searchMs / orderScanMs;
    state.counters["x_both_scan"] = searchMs / bothScanMs;
    state.counters["x_plain_read"] = searchMs / plainMs;
    state.counters["found"] = static_cast<double>(found);
    state.SetLabel(text);
}

BENCHMARK(BM_FindOrder)->DenseRange(0, 3)->MinTime(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
