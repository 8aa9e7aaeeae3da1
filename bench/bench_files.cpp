// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the benchmarks' company and order files into a folder, for the
// whole-process benchmarks (the report command, start-up):
//
//     bench_files FOLDER COMPANIES ORDERS
//
// gives FOLDER/company.db with COMPANIES companies and FOLDER/order.db with
// ORDERS orders scattered over them, as a windows folder holds them.
#include "bench/record_generator.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool ReadCount(const char* text, long long& count) {
    const char* end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, count);
    return result.ec == std::errc() && result.ptr == end && count >= 0;
}

} // namespace

int main(int argc, char** argv) {
    long long companies = 0;
    long long orders = 0;
    constexpr long long Most = 2'000'000'000;
    if (argc != 4 || !ReadCount(argv[2], companies) || !ReadCount(argv[3], orders) || companies < 1 ||
        companies > Most || orders > Most) {
        std::fprintf(stderr, "usage: bench_files FOLDER COMPANIES ORDERS\n");
        return 2;
    }
    const std::string folder = argv[1];
    // The orders go to companies whose identifiers are positive 16-bit numbers.
    const auto idCompanies = static_cast<std::int16_t>(companies > 32767 ? 32767 : companies);
    if (!WriteCompanyFile(folder + "/company.db", static_cast<std::int32_t>(companies)) ||
        !WriteOrderFile(folder + "/order.db", static_cast<std::int32_t>(orders), idCompanies, {})) {
        std::fprintf(stderr, "bench_files: could not write the files in %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
