// SPDX-License-Identifier: GPL-3.0-or-later
// A windows folder made and filled, then copied elsewhere: the copy reads its
// own files, whether the original is gone or still there, and also when its
// settings hold the full paths earlier versions wrote.
#include "app/app_state.h"
#include "app/sample_data.h"
#include "platform/profile.h"
#include "store/data_file_location.h"
#include "tests/support/run_program.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr LocalDate SampleDay = {2026, 3, 15};

class MovedFolderTest : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        original_ = PathOf("original");
        copy_ = PathOf("copy");
        setenv("VANTREL_WINDIR", original_.c_str(), 1);
        std::filesystem::create_directory(original_);
        std::strcpy(Store.SettingsFileName, "VANTREL.INI");
        LocateDataFiles();
        ASSERT_TRUE(WriteSampleData(SampleDay));
    }

    // The order report of the first months of 2026 from the folder.
    static ProgramRun ReportOf(const std::string& folder) {
        return RunProgram(VANTREL_EXECUTABLE, {"report", "orders", "1/1/26", "6/30/26"}, {{"VANTREL_WINDIR", folder}});
    }

    void CopyTheOriginal() const { std::filesystem::copy(original_, copy_, std::filesystem::copy_options::recursive); }

    std::string original_;
    std::string copy_;
};

TEST_F(MovedFolderTest, ACopyWhoseOriginalIsGoneGivesTheSameReport) {
    struct Case {
        const char* settings;
        bool fullPaths; // as earlier versions wrote them
    } cases[] = {{"as this version keeps them", false}, {"with full paths", true}};
    for (const Case& c : cases) {
        if (c.fullPaths) {
            WritePrivateProfileString("Vantrel", "CompanyFile", Store.CompanyFilePath.c_str(), "VANTREL.INI");
            WritePrivateProfileString("Vantrel", "OrderFile", Store.OrderFilePath.c_str(), "VANTREL.INI");
        }
        const ProgramRun before = ReportOf(original_);
        ASSERT_EQ(before.exitCode, 0) << before.err;
        ASSERT_NE(before.out.find("BW-48812"), std::string::npos) << before.out;

        CopyTheOriginal();
        const std::string kept = copy_ + "-kept";
        std::filesystem::rename(original_, kept);
        const ProgramRun after = ReportOf(copy_);
        EXPECT_EQ(after.exitCode, 0) << c.settings << ": " << after.err;
        EXPECT_EQ(after.out, before.out) << c.settings;
        EXPECT_EQ(after.err, "") << c.settings;

        std::filesystem::rename(kept, original_);
        std::filesystem::remove_all(copy_);
    }
}

// The fault this mends: every copy of a folder read the original's files.
TEST_F(MovedFolderTest, ACopyReadsItsOwnFilesWhileTheOriginalIsStillThere) {
    const ProgramRun before = ReportOf(original_);
    ASSERT_EQ(before.exitCode, 0) << before.err;
    CopyTheOriginal();
    std::filesystem::resize_file(Store.OrderFilePath, 0); // the original's orders are gone

    const ProgramRun copied = ReportOf(copy_);
    EXPECT_EQ(copied.exitCode, 0) << copied.err;
    EXPECT_EQ(copied.out, before.out);
    EXPECT_NE(ReportOf(original_).out, before.out);
}

} // namespace
