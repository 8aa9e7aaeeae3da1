// SPDX-License-Identifier: GPL-3.0-or-later
// A fuzz target over its seeds and over every crasher kept from its runs, one
// test per file, under the test build's sanitizers. A target without seeds
// fails as a suite with no tests.
#include "fuzz/fuzz_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> Inputs() {
    std::vector<std::filesystem::path> inputs;
    for (const char* folder : {VANTREL_FUZZ_SEEDS, VANTREL_FUZZ_REGRESSIONS}) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
                inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

class FuzzReplay : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(FuzzReplay, RunsWithoutAFault) {
    std::ifstream in(GetParam(), std::ios::binary);
    ASSERT_TRUE(in) << GetParam();
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
}

// Test names from the target, the folder and the file, unique across the
// targets: "settings_corpus_empty_ini", "records_regressions_crash_3f2a".
std::string NameOf(const ::testing::TestParamInfo<std::filesystem::path>& info) {
    const std::filesystem::path& file = info.param;
    std::string name = file.parent_path().filename().string() + "_" +
                       file.parent_path().parent_path().filename().string() + "_" + file.filename().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzReplay, ::testing::ValuesIn(Inputs()), NameOf);

} // namespace
