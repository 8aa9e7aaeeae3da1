// SPDX-License-Identifier: GPL-3.0-or-later
// ListCompanies at 10,000 and 100,000 companies, each beside one plain read
// of the same company file measured in the same run. Targets: at most 1.5
// and 2 times the read (x_plain), and the cost per row at 100,000 within 1.2
// times that at 10,000 (the lines printed at the end); the same on one core
// (run it under taskset -c 0).
//
// Under callgrind (valgrind --tool=callgrind --toggle-collect='ListCompanies*'
// list_bench --benchmark_filter=ListCompanies) the instruction counts of
// the two sizes tell the same without the noise of a shared machine.
#include "app/app_state.h"
#include "app/record_lists.h"
#include "bench/bench_support.h"
#include "bench/record_generator.h"
#include "platform/files.h"
#include "platform/seams.h"
#include "platform/windows.h"
#include "resources/resource_ids.h"
#include "store/record_store.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

std::string folder;

const ControlTemplate ListControls[] = {
    {IDC_COMPANYLIST, ControlClass::ListBox, "", WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY, 5, 5, 100, 80},
};
const DialogTemplate ListTemplate = {"BENCHLIST", WS_POPUP | WS_CAPTION, 0, 0, 110, 90, "List", "", "MS Sans Serif",
                                     8,           ListControls,          1};
const DialogTemplate* const Templates[] = {&ListTemplate};
const ModuleObject ListModule = {"Vantrel", Templates, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

LRESULT ListProcedure(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

std::string CompanyFileOf(std::int64_t companies) {
    return folder + "/company-" + std::to_string(companies) + ".db";
}

// The per-row cost of each size, and its time beside the plain read, for the lines at the end.
std::map<std::int64_t, double>& RowMicroseconds() {
    static std::map<std::int64_t, double> rows;
    return rows;
}
std::map<std::int64_t, double>& Ratios() {
    static std::map<std::int64_t, double> ratios;
    return ratios;
}

void BM_ListCompanies(benchmark::State& state) {
    const std::int64_t companies = state.range(0);
    const std::string path = CompanyFileOf(companies);
    Store.CompanyFilePath = path;
    // The read and the listing in turn, so both see the same machine; the
    // median of each.
    std::vector<double> plain;
    std::vector<double> listed;
    for (auto _ : state) {
        state.PauseTiming();
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PlainRead(Store.CompanyFilePath.c_str()));
        plain.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        state.ResumeTiming();
        start = std::chrono::steady_clock::now();
        ListCompanies(App.MainWindow);
        listed.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double plainMs = median(plain);
    const double listMs = median(listed);
    state.counters["ms"] = listMs;
    state.counters["plain_ms"] = plainMs;
    state.counters["x_plain"] = listMs / plainMs;
    state.counters["us_per_row"] = listMs * 1000.0 / static_cast<double>(companies);
    RowMicroseconds()[companies] = listMs * 1000.0 / static_cast<double>(companies);
    Ratios()[companies] = listMs / plainMs;
}

BENCHMARK(BM_ListCompanies)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(15);

bool Prepare() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-list-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return false;
    folder = pattern;
    EnterTestMode(folder.c_str());
    ResetApplicationState();
    for (const std::int32_t companies : {10'000, 100'000})
        if (!WriteCompanyFile(CompanyFileOf(companies), companies))
            return false;
    App.MainWindow = CreateDialog(&ListModule, "BENCHLIST", nullptr, ListProcedure);
    return App.MainWindow != nullptr;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    if (!Prepare()) {
        std::fprintf(stderr, "Could not prepare the files\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto& rows = RowMicroseconds();
    for (const auto& [companies, target] : {std::pair{10'000, 1.5}, std::pair{100'000, 2.0}})
        if (const auto found = Ratios().find(companies); found != Ratios().end())
            std::printf("ListCompanies, %d companies: %.2f x a plain read (target <= %.1f)\n", companies, found->second,
                        target);
    if (rows.count(10'000) != 0 && rows.count(100'000) != 0)
        std::printf("per-row cost at 100,000 / at 10,000: %.2f (target <= 1.2)\n", rows.at(100'000) / rows.at(10'000));
    DestroyWindow(App.MainWindow);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
