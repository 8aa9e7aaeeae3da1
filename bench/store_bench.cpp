// SPDX-License-Identifier: GPL-3.0-or-later
// The record store on files of realistic size: 10,000 companies and 200,000
// orders. Beside each figure stands the time of one plain sequential read (or,
// for deletions, one copy) of the same file, measured in the same run; the
// target is at most 3 times that.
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
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t Companies = 10'000;
constexpr std::int32_t Orders = 200'000;
constexpr std::int16_t OrderCompanies = 2'000;
// Companies of the order file with a fixed number of orders.
const std::vector<FixedOrderCount> FixedCounts = {{1, 100}, {2, 1}, {3, 5'000}};

// Prepare fills these five before the benchmarks run; until then the times are zero. The order
// file in use is a copy of pristineOrders, which stays untouched so that the deletions can be
// undone from it.
std::string folder;
std::string pristineOrders;
double plainCompanyReadMs = 0;
double plainOrderReadMs = 0;
double orderCopyMs = 0;

// A list that does not sort itself, to tell the sorting's share of the list
// box's time from the rest.
constexpr int UnsortedList = IDC_ORDERLIST + 1;

// The first two lists carry the ids that the program's own listing code fills, and they sort. The
// third differs in style only by lacking LBS_SORT. The count at the end of ListsTemplate must
// match the number of entries here.
const ControlTemplate ListControls[] = {
    {IDC_COMPANYLIST, ControlClass::ListBox, "", WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY, 5, 5, 100, 80},
    {IDC_ORDERLIST, ControlClass::ListBox, "", WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY, 110, 5, 100, 80},
    {UnsortedList, ControlClass::ListBox, "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 215, 5, 100, 80},
};
const DialogTemplate ListsTemplate = {
    "BENCHLISTS", WS_POPUP | WS_CAPTION, 0, 0, 320, 90, "Lists", "", "MS Sans Serif", 8, ListControls, 3};
const DialogTemplate* const Templates[] = {&ListsTemplate};
const ModuleObject ListsModule = {"Vantrel", Templates, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

// Answers FALSE to every message, so the dialog adds no work of its own to the measured times.
LRESULT ListsProcedure(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Returns the shortest of three runs in milliseconds. The first run replaces the huge starting
// value, and a single slow run, such as one on a cold file cache, does not count.
template <typename F>
double BestOfThree(F f) {
    double best = 1e300;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(best, Milliseconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

// Runs `operation` once per iteration and reports its time beside the plain figure.
template <typename F>
void Measure(benchmark::State& state, double plainMs, F operation) {
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        totalMs += Milliseconds(std::chrono::steady_clock::now() - start);
    }
    const double perRun = totalMs / static_cast<double>(state.iterations());
    state.counters["ms"] = perRun;
    state.counters["plain_ms"] = plainMs;
    // With 10 iterations taking 50 ms and a plain figure of 2 ms, perRun is 5 and x_plain is 2.5.
    // A plain figure of zero gives 0 instead of a division by zero.
    state.counters["x_plain"] = plainMs > 0 ? perRun / plainMs : 0;
}

void BM_CountCompanies(benchmark::State& state) {
    Measure(state, plainCompanyReadMs, [] { benchmark::DoNotOptimize(CountCompanies()); });
}

void BM_CountOrders(benchmark::State& state) {
    Measure(state, plainOrderReadMs, [] { benchmark::DoNotOptimize(CountOrders()); });
}

void BM_ReadCompanyByPosition(benchmark::State& state) {
    std::int32_t position = 0;
    CompanyInMemory company{};
    Measure(state, plainCompanyReadMs, [&] {
        ReadCompany(position, company);
        // The step shares no factor with 10,000, so every position is visited once before any
        // repeats: 0, 7919, 5838, 3757 and so on. The jumps keep the reads from running through
        // the file in order.
        position = (position + 7919) % Companies;
    });
}

void BM_ReadOrderByPosition(benchmark::State& state) {
    std::int32_t position = 0;
    OrderInMemory order{};
    Measure(state, plainOrderReadMs, [&] {
        ReadOrder(position, order);
        // As with the companies, the step shares no factor with 200,000: 0, 104729, 9458, 114187.
        // The sum stays below 304,729, well within 32 bits.
        position = (position + 104729) % Orders;
    });
}

void BM_ListCompanies(benchmark::State& state) {
    Measure(state, plainCompanyReadMs, [] { ListCompanies(App.MainWindow); });
}

// ListCompanies and the turn of the event loop after it, in which the list's
// view catches up with its new entries.
void BM_ListCompaniesShown(benchmark::State& state) {
    Measure(state, plainCompanyReadMs, [] {
        ListCompanies(App.MainWindow);
        PumpMessages();
    });
}

// The file's share of ListCompanies: every name read, no list box.
void BM_ScanCompanyNames(benchmark::State& state) {
    Measure(state, plainCompanyReadMs, [] {
        std::size_t letters = 0;
        ForEachCompany([&](const CompanyInMemory& company) {
            letters += FieldText(company.record.CompanyName).size();
            return true;
        });
        // The sum is handed over so that the compiler cannot drop the reading of the names as
        // unused work.
        benchmark::DoNotOptimize(letters);
    });
}

// The list box's share of ListCompanies: the company file's names, read
// beforehand, put into a list the way ListCompanies puts them. Arguments: the
// list (sorted or not), whether each item gets its item data, whether the
// names come in file order or already sorted, and how many of them (the cost
// per item grows with the list's length).
enum NameOrder { FileOrder, SortedOrder };

void BM_ListBoxOnly(benchmark::State& state) {
    const int list = static_cast<int>(state.range(0));
    const bool withItemData = state.range(1) != 0;
    // The names are collected before Measure starts, which leaves the file reading out of the
    // time.
    std::vector<std::string> names;
    ForEachCompany([&](const CompanyInMemory& company) {
        names.push_back(FieldText(company.record.CompanyName));
        return true;
    });
    // The smaller of the two sizes is taken, so a short file never gets padded with empty names.
    // Cutting comes before sorting: a count of 1,000 means the first 1,000 names of the file in
    // either order.
    names.resize(std::min<std::size_t>(names.size(), static_cast<std::size_t>(state.range(3))));
    if (state.range(2) == SortedOrder)
        std::sort(names.begin(), names.end());
    Measure(state, plainCompanyReadMs, [&] {
        // Emptying the list is part of the timed operation. From the second iteration on it
        // includes removing the entries of the one before.
        SendDlgItemMessage(App.MainWindow, list, LB_RESETCONTENT, 0, 0);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The list answers with the index where the string landed. In a sorting list that is
            // often not i, so the item data has to be set at the returned index or it would go to
            // another entry.
            const LRESULT at =
                SendDlgItemMessage(App.MainWindow, list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names[i].c_str()));
            if (withItemData)
                SendDlgItemMessage(App.MainWindow, list, LB_SETITEMDATA, static_cast<WPARAM>(at),
                                   static_cast<LPARAM>(i));
        }
    });
    // Milliseconds for the whole list turned into microseconds per name: 40 ms for 10,000 names is
    // 4 us each.
    state.counters["us_per_item"] = state.counters["ms"] * 1000.0 / static_cast<double>(names.size());
}

void BM_ListOrders(benchmark::State& state) {
    // Company 1 has exactly 100 orders by FixedCounts, so the length of the resulting list is
    // known while the file holds 200,000.
    Measure(state, plainOrderReadMs, [] { benchmark::DoNotOptimize(ListOrders(1, App.MainWindow)); });
}

void BM_FullScanOfOrders(benchmark::State& state) {
    // Visits the orders of all companies and adds up the outstanding costs, which gives the cost
    // of a pass that has to look into every record.
    Measure(state, plainOrderReadMs, [] {
        double total = 0;
        ForEachOrder([&](const OrderInMemory& order) {
            if (IsOutstanding(order.record))
                total += order.record.OrderCost;
            return true;
        });
        benchmark::DoNotOptimize(total);
    });
}

// Each deletion needs a full file again, so every iteration first restores it with the timing
// paused. The total is kept by hand here because Measure would count the restoring copy too.
void BM_DeleteCompanyOrders(benchmark::State& state) {
    const auto company = static_cast<std::int16_t>(state.range(0));
    double totalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CopyWholeFile(pristineOrders.c_str(), Store.OrderFilePath.c_str());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        DeleteCompanyOrders(company);
        totalMs += Milliseconds(std::chrono::steady_clock::now() - start);
    }
    const double perRun = totalMs / static_cast<double>(state.iterations());
    // Looks up how many orders the deletion removes, for the report only. A company absent from
    // FixedCounts would show 0.
    std::int32_t orders = 0;
    for (const auto& fixed : FixedCounts)
        if (fixed.companyId == company)
            orders = fixed.orders;
    state.counters["orders_removed"] = orders;
    state.counters["ms"] = perRun;
    state.counters["copy_ms"] = orderCopyMs;
    state.counters["x_copy"] = perRun / orderCopyMs;
    // The last iteration leaves the file without this company's orders; this puts them back for
    // whatever runs next.
    CopyWholeFile(pristineOrders.c_str(), Store.OrderFilePath.c_str());
}

BENCHMARK(BM_CountCompanies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountOrders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadCompanyByPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadOrderByPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListCompanies)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ListCompaniesShown)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ScanCompanyNames)->Unit(benchmark::kMillisecond)->Iterations(10);
// Neighbouring rows differ in one argument, so their difference is the cost of the item data, or
// of the order in which names arrive. The rows with a tenth of the companies, 1,000, show how the
// cost per item changes with length.
BENCHMARK(BM_ListBoxOnly)
    ->ArgNames({"list", "itemdata", "sorted_names", "count"})
    ->Args({IDC_COMPANYLIST, 1, FileOrder, Companies})
    ->Args({IDC_COMPANYLIST, 0, FileOrder, Companies})
    ->Args({IDC_COMPANYLIST, 0, SortedOrder, Companies})
    ->Args({UnsortedList, 0, FileOrder, Companies})
    ->Args({IDC_COMPANYLIST, 1, FileOrder, Companies / 10})
    ->Args({UnsortedList, 0, FileOrder, Companies / 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_ListOrders)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FullScanOfOrders)->Unit(benchmark::kMillisecond)->Iterations(10);
// Companies 2, 1 and 3 have 1, 100 and 5,000 orders, so the runs go from the smallest deletion to
// the largest.
BENCHMARK(BM_DeleteCompanyOrders)->Arg(2)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

// Sets up everything the benchmarks share and returns false at the first step that fails. The
// order matters: the paths are set after the application state is reset, the files are written
// before the window is made, and the plain times are taken last, from the finished files.
bool Prepare() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's in place, so it needs the string's own
    // buffer; folder is taken from it afterwards.
    if (!mkdtemp(pattern.data()))
        return false;
    folder = pattern;
    EnterTestMode(folder.c_str());
    ResetApplicationState();
    Store.CompanyFilePath = folder + "/company.db";
    Store.OrderFilePath = folder + "/order.db";
    pristineOrders = folder + "/order.pristine";
    std::fprintf(stderr, "Writing %d companies and %d orders in %s\n", Companies, Orders, folder.c_str());
    if (!WriteCompanyFile(Store.CompanyFilePath.c_str(), Companies) ||
        !WriteOrderFile(pristineOrders, Orders, OrderCompanies, FixedCounts) ||
        !CopyWholeFile(pristineOrders.c_str(), Store.OrderFilePath.c_str()))
        return false;
    // The listing functions fill controls of the window they are given, so this small dialog
    // stands in as the main window.
    App.MainWindow = CreateDialog(&ListsModule, "BENCHLISTS", nullptr, ListsProcedure);
    if (!App.MainWindow)
        return false;
    const std::string scratch = folder + "/copy.db";
    plainCompanyReadMs = BestOfThree([] { benchmark::DoNotOptimize(PlainRead(Store.CompanyFilePath.c_str())); });
    plainOrderReadMs = BestOfThree([] { benchmark::DoNotOptimize(PlainRead(Store.OrderFilePath.c_str())); });
    // Copies to a scratch file, the same kind of work that the deletions are compared with, and
    // leaves the order file as it is.
    orderCopyMs = BestOfThree([&] { CopyWholeFile(Store.OrderFilePath.c_str(), scratch.c_str()); });
    std::remove(scratch.c_str());
    std::fprintf(stderr, "Plain read: company file %.1f ms, order file %.1f ms; copy of the order file %.1f ms\n",
                 plainCompanyReadMs, plainOrderReadMs, orderCopyMs);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Set before any window is created, because Qt reads it when it starts. The offscreen platform
    // needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Takes the benchmark library's own options out of the arguments before the slow preparation
    // begins.
    benchmark::Initialize(&argc, argv);
    if (!Prepare()) {
        std::fprintf(stderr, "Could not prepare the files\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyWindow(App.MainWindow);
    std::error_code ignored;
    // The form with an error code does not throw, so a folder that cannot be removed does not
    // change the exit code.
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
