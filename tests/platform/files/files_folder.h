// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh windows folder for the file and profile tests, with no window and no
// application object: these calls need neither.
#pragma once

#include <gtest/gtest.h>

#include <string>

class FilesFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::string& Folder() const { return folder_; }
    std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

    static std::string ReadWholeFile(const std::string& path);
    static void WriteWholeFile(const std::string& path, const std::string& bytes);
    static bool FileExists(const std::string& path);
    // The names in the folder, sorted.
    std::vector<std::string> FolderEntries() const;

private:
    std::string folder_;
    std::string savedWindowsFolder_;
    bool hadWindowsFolder_ = false;
};
