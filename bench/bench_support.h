// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks share: the floor they measure against (one plain read
// of a file) and the data files of the generator in a folder of their own.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

double Milliseconds(std::chrono::steady_clock::duration d);

// One plain sequential read of the whole file in 1 MB blocks; the number of
// bytes read, to hand to benchmark::DoNotOptimize.
std::int64_t PlainRead(const char* path);

// A company file and an order file made by the generator in a fresh folder
// of the temporary folder, with the program's data-file paths set to them;
// the folder is removed with the object.
class BenchDataFiles {
public:
    BenchDataFiles(const char* folderName, std::int32_t companies, std::int32_t orders);
    ~BenchDataFiles();
    BenchDataFiles(const BenchDataFiles&) = delete;
    BenchDataFiles& operator=(const BenchDataFiles&) = delete;

private:
    std::string folder_;
};
