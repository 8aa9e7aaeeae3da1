// SPDX-License-Identifier: GPL-3.0-or-later
// Both reports over 10,000 companies and 200,000 orders, beside one plain
// sequential read of both files. Target: each report within 3 times the read
// (the counter times_plain_read).
#include "app/app_state.h"
#include "bench/record_generator.h"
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

// A company file and an order file of the sizes above in a fresh folder, made
// by the record store's generator: every company has orders, scattered.
struct Files {
    std::string folder;
    Files() {
        folder = (std::filesystem::temp_directory_path() / "vantrel-reports-bench").string();
        std::filesystem::create_directories(folder);
        WriteCompanyFile(folder + "/company.db", CompanyCount);
        WriteOrderFile(folder + "/order.db", OrderCount, CompanyCount, {});
        App.CompanyFilePath = folder + "/company.db";
        App.OrderFilePath = folder + "/order.db";
    }
    ~Files() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

Files& TheFiles() {
    static Files files;
    return files;
}

std::int64_t ReadWhole(const char* path) {
    std::vector<char> block(1 << 20);
    HFILE file = _lopen(path, OF_READ);
    std::int64_t total = 0;
    for (long got; (got = _lread(file, block.data(), static_cast<long>(block.size()))) > 0;)
        total += got;
    _lclose(file);
    return total;
}

double PlainReadSeconds() {
    static const double seconds = [] {
        TheFiles();
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ReadWhole(App.CompanyFilePath.c_str()) + ReadWhole(App.OrderFilePath.c_str()));
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    }();
    return seconds;
}

void BM_PlainReadOfBothFiles(benchmark::State& state) {
    TheFiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadWhole(App.CompanyFilePath.c_str()) + ReadWhole(App.OrderFilePath.c_str()));
}

void RunReport(benchmark::State& state, ReportChoice choice) {
    const double plain = PlainReadSeconds();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ReportFromFiles report =
            BuildReportFromFiles(choice, "00/00/00", "99/99/99", "12/22/26", [](const std::string&) {});
        benchmark::DoNotOptimize(report.text.data());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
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
