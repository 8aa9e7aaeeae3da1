// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share. Each target is one LLVMFuzzerTestOneInput over
// one reader of outside input. The same source runs under libFuzzer in the
// fuzz build (fuzz/CMakeLists.txt, clang) and over the seeds and the kept
// crashers in the test build (tests/fuzz), so every case found stays a test.
#pragma once

#include "store/records.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Once per process: a private home (HOME, XDG folders, windows folder,
// runtime folder) unless the test run made one, and the headless platform in
// test mode, where message boxes are recorded and answered at once.
void PrepareFuzzProcess();

// A path in the windows folder.
std::string FuzzFilePath(const char* name);
void WriteFuzzFile(const std::string& path, std::string_view bytes);
std::string ReadFuzzFile(const std::string& path);

// A property of the code under test that does not hold: says which, then
// aborts, which libFuzzer and the replay both take as a crash.
[[noreturn]] void FuzzFailure(const char* file, int line, const char* what);
#define FUZZ_CHECK(condition) ((condition) ? static_cast<void>(0) : FuzzFailure(__FILE__, __LINE__, #condition))

// The data files an input stands for. An input that starts with "#" lists
// records, one a line, its fields separated by "|" (many records from a short
// input, so sorting and grouping see many entries):
//
//     C|CompanyName|CompanyID
//     O|CompanyID|OrderDate|Status|PayBy|Description|OrderNumber|OrderCost|ShipCost|Tax|Misc
//
// Texts are cut to their field (a field filled whole has no terminator);
// numbers are read as strtol and strtof read them (so "nan" and "inf" too);
// other lines are skipped. Any other input is the bytes of both files as they
// are, a partial record at the end included.
struct FuzzDataFiles {
    std::string companyFile;
    std::string orderFile;
};
FuzzDataFiles DataFilesOf(std::string_view input);

// The whole records of a data file's bytes.
std::vector<CompanyRecord> CompaniesOf(std::string_view fileBytes);
std::vector<OrderRecord> OrdersOf(std::string_view fileBytes);

// The text up to the first line end, and what follows it.
struct FirstLine {
    std::string_view line;
    std::string_view rest;
};
FirstLine SplitFirstLine(std::string_view input);
