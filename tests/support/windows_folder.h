// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh windows folder for each test: the settings file, WIN.INI and the
// default data files of the test live there and nowhere else.
#pragma once

#include <gtest/gtest.h>

#include <string>

class WindowsFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder, without a trailing "/".
    const std::string& Folder() const { return folder_; }
    // A path inside the folder.
    std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

    // Whole-file helpers for checking what landed on disk.
    static std::string ReadWholeFile(const std::string& path);
    static void WriteWholeFile(const std::string& path, const std::string& bytes);
    static bool FileExists(const std::string& path);

private:
    std::string folder_;
};
