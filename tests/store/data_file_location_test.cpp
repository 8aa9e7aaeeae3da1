// SPDX-License-Identifier: GPL-3.0-or-later
// Where the data files live, resolved at start-up.
#include "app/app_state.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "store/data_file_location.h"
#include "tests/store/settings_folder.h"

#include <cerrno>
#include <filesystem>
#include <string>

namespace {

using DataFileLocation = SettingsFolderTest;

std::string StoredKey(const char* key) {
    char value[144];
    GetPrivateProfileString("Vantrel", key, "<missing>", value, sizeof value, "VANTREL.INI");
    return value;
}

TEST_F(DataFileLocation, FirstStartCreatesBothDefaultFilesAndWritesTheirPaths) {
    std::string company = "company.db";
    std::string order = "order.db";
    LocateDataFile(company, "CompanyFile");
    LocateDataFile(order, "OrderFile");
    EXPECT_EQ(std::string(company), PathOf("company.db"));
    EXPECT_EQ(std::string(order), PathOf("order.db"));
    EXPECT_EQ(ReadWholeFile(company), "");
    EXPECT_TRUE(FileExists(order));
    EXPECT_EQ(StoredKey("CompanyFile"), PathOf("company.db"));
    EXPECT_EQ(StoredKey("OrderFile"), PathOf("order.db"));
}

TEST_F(DataFileLocation, ATildeStandsForTheDefaultFileAndPathsKeepTheirCase) {
    const std::string other = PathOf("Other Folder");
    std::filesystem::create_directory(other);
    struct Case {
        std::string stored;
        std::string expected;
    } cases[] = {
        {"~", PathOf("company.db")},
        {"~anything/at all", PathOf("company.db")},
        {other + "/my company.db", other + "/my company.db"},
        {other + "/MixedCase.DB", other + "/MixedCase.DB"},
    };
    for (const auto& c : cases) {
        WritePrivateProfileString("Vantrel", "CompanyFile", c.stored.c_str(), "VANTREL.INI");
        std::string path = "company.db";
        LocateDataFile(path, "CompanyFile");
        EXPECT_EQ(path, c.expected) << c.stored;
        EXPECT_TRUE(FileExists(c.expected)) << c.stored;
        EXPECT_EQ(StoredKey("CompanyFile"), c.expected) << c.stored;
    }
    EXPECT_FALSE(FileExists(other + "/MY COMPANY.DB"));
}

TEST_F(DataFileLocation, AnExistingFileIsOpenedAndLeftUnchanged) {
    WriteWholeFile(PathOf("order.db"), std::string(1606 * 2, 'r'));
    std::string path = "order.db";
    LocateDataFile(path, "OrderFile");
    EXPECT_EQ(ReadWholeFile(path), std::string(1606 * 2, 'r'));
}

// Only a missing file is created: creating truncates, so an existing file
// whose opening failed for another reason keeps its records.
TEST_F(DataFileLocation, AnExistingFileThatFailsToOpenIsNotTruncated) {
    for (const int error : {EIO, EINTR, EACCES, EMFILE}) {
        WriteWholeFile(PathOf("company.db"), std::string(2644 * 3, 'c'));
        FailFileCallOf("_lopen", 2, error); // the first reads the settings
        std::string path = "company.db";
        LocateDataFile(path, "CompanyFile");
        ClearFileFaults();
        EXPECT_EQ(path, PathOf("company.db")) << error;
        EXPECT_EQ(ReadWholeFile(PathOf("company.db")), std::string(2644 * 3, 'c')) << error;
        EXPECT_EQ(StoredKey("CompanyFile"), PathOf("company.db")) << error;
    }
}

TEST_F(DataFileLocation, AFileThatCannotBeCreatedIsStillUsedAndWrittenBack) {
    const std::string missing = PathOf("no such folder/company.db");
    WritePrivateProfileString("Vantrel", "CompanyFile", missing.c_str(), "VANTREL.INI");
    std::string path = "company.db";
    LocateDataFile(path, "CompanyFile");
    EXPECT_EQ(path, missing);
    EXPECT_FALSE(FileExists(missing));
    EXPECT_EQ(StoredKey("CompanyFile"), missing);
}

TEST(DataFilePath, TheSeparatorIsAddedOnlyWhenTheFolderLacksOne) {
    struct Case {
        const char* value;
        const char* folder;
        const char* expected;
    } cases[] = {
        {"~", "/", "/company.db"},
        {"~", "/home/pat/.local/share/vantrel", "/home/pat/.local/share/vantrel/company.db"},
        {"~x", "/data/", "/data/company.db"},
        {"/elsewhere/Company.DB", "/data", "/elsewhere/Company.DB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveDataFilePath(c.value, c.folder, "company.db"), c.expected) << c.value << " in " << c.folder;
}

TEST_F(DataFileLocation, WindowsFolderAtTheRoot) {
    setenv("VANTREL_WINDIR", "/", 1);
    // Only the path is checked here: LocateDataFile would create the file at the root.
    EXPECT_EQ(ResolveDataFilePath("~", WindowsFolderPath(), "order.db"), "/order.db");
}

} // namespace
