// SPDX-License-Identifier: GPL-3.0-or-later
// Both reports over 10,000 companies and 200,000 orders, beside one plain
// sequential read of both files. Target: each report within 3 times the read
// (the counter times_plain_read).
#include "app/app_state.h"
#include "bench/bench_support.h"
#include "platform/files.h"
#include "reports/report_files.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int CompanyCount = 10000;
constexpr int OrderCount = 200000;

// The files are built by the first call and shared by every later one. Code that uses the paths in
// Store calls this first, since nothing else here prepares them.
BenchDataFiles& TheFiles() {
    static BenchDataFiles files("vantrel-reports-bench", CompanyCount, OrderCount);
    return files;
}

// The best of five reads is kept in a static, so both reports are divided by the same figure. The
// minimum is taken because other activity on the machine can only lengthen a read.
double PlainReadSeconds() {
    static const double seconds = [] {
        TheFiles();
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(PlainRead(Store.CompanyFilePath.c_str()) + PlainRead(Store.OrderFilePath.c_str()));
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    }();
    return seconds;
}

void BM_PlainReadOfBothFiles(benchmark::State& state) {
    TheFiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainRead(Store.CompanyFilePath.c_str()) + PlainRead(Store.OrderFilePath.c_str()));
}

void RunReport(benchmark::State& state, ReportChoice choice) {
    // Fetched before the loop, so that building the files and the five plain reads stay out of the
    // timed iterations.
    const double plain = PlainReadSeconds();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ReportFromFiles report =
            BuildReportFromFiles(choice, "00/00/00", "99/99/99", "12/22/26", [](const std::string&) {});
        benchmark::DoNotOptimize(report.text.data());
        // The clock is read while the report still exists, so freeing it is not part of this
        // total.
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Mean seconds per report over the plain read: 10 iterations taking 2 s in total, against a
    // plain read of 0.1 s, give 2 / 10 / 0.1 = 2.
    state.counters["times_plain_read"] = total / static_cast<double>(state.iterations()) / plain;
}

void BM_OrderReport(benchmark::State& state) {
    RunReport(state, ReportChoice::Orders);
}

void BM_PaymentReport(benchmark::State& state) {
    RunReport(state, ReportChoice::Payment);
}

BENCHMARK(BM_PlainReadOfBothFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaymentReport)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
