// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/windows_folder.h"

#include "platform/seams.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

// Gives each test a temporary folder of its own: SetUp creates it and passes its path to
// EnterTestMode, and TearDown resets the seams before it deletes the folder with all it holds. The
// file helpers work in binary mode, so line ends and zero bytes are compared as stored.
void WindowsFolderTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a writable buffer; folder_ then keeps a
    // copy.
    char* made = mkdtemp(pattern.data());
    ASSERT_NE(made, nullptr);
    folder_ = made;
    EnterTestMode(folder_.c_str());
}

void WindowsFolderTest::TearDown() {
    ResetTestSeams();
    // With an error_code, remove_all does not throw for a file it cannot delete.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string WindowsFolderTest::ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WindowsFolderTest::WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool WindowsFolderTest::FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}
