// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bench_support.h"

#include "app/app_state.h"
#include "bench/record_generator.h"
#include "platform/files.h"

#include <filesystem>
#include <vector>

// The division is done in double, so parts of a millisecond survive: 1,500,000 ns gives 1.5.
double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::int64_t PlainRead(const char* path) {
    const HFILE file = _lopen(path, OF_READ);
    std::vector<char> block(1 << 20);
    std::int64_t total = 0;
    // The loop ends at 0, the end of the file, or at a negative result; after a read error the
    // total is what came before it.
    for (long got; (got = _lread(file, block.data(), static_cast<long>(block.size()))) > 0;)
        total += got;
    _lclose(file);
    return total;
}

BenchDataFiles::BenchDataFiles(const char* folderName, std::int32_t companies, std::int32_t orders)
    : folder_((std::filesystem::temp_directory_path() / folderName).string()) {
    std::filesystem::create_directories(folder_);
    WriteCompanyFile(folder_ + "/company.db", companies);
    // Identifiers are 16-bit here, so companies has to stay at or below 32767.
    WriteOrderFile(folder_ + "/order.db", orders, static_cast<std::int16_t>(companies), {});
    Store.CompanyFilePath = folder_ + "/company.db";
    Store.OrderFilePath = folder_ + "/order.db";
}

BenchDataFiles::~BenchDataFiles() {
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder_, ignored);
}
