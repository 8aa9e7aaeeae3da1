// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh windows folder and application state for the settings and location
// tests, which need neither a window nor a message box.
#pragma once

#include <gtest/gtest.h>

#include <string>

class SettingsFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::string& Folder() const { return folder_; }
    std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
    std::string SettingsPath() const { return PathOf("VANTREL.INI"); }

    static std::string ReadWholeFile(const std::string& path);
    static void WriteWholeFile(const std::string& path, const std::string& bytes);
    static bool FileExists(const std::string& path);

private:
    std::string folder_;
};
