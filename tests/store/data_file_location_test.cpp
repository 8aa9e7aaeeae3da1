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

// Puts a path setting into the VANTREL.INI of a temporary windows folder, lets LocateDataFile
// resolve it, and compares the path handed back, the file on disk and the setting written back.
// LocateDataFile gets the default file name in its string argument and replaces it with the
// resolved path. DataFilePathOf must give the same path without that argument being changed. The
// two table tests near the end call the conversions ResolveDataFilePath and StoredDataFileValue
// directly on plain strings. StoredKey reads a setting back and gives "<missing>" for an absent
// key, so that absent and empty stay apart.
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
    // Both keys hold the same "~". Which file it means comes from the default name passed together
    // with the key.
    EXPECT_EQ(StoredKey("CompanyFile"), "~");
    EXPECT_EQ(StoredKey("OrderFile"), "~");
}

// Files inside the windows folder are kept as "~" or a name relative to it,
// so that the folder can move; files elsewhere by their full path.
TEST_F(DataFileLocation, FilesInsideTheWindowsFolderAreKeptRelativeToItAndPathsKeepTheirCase) {
    const std::string inside = PathOf("Other Folder");
    // A sibling whose path begins with the text of the windows folder's own path, so comparing
    // prefixes without a separator would take its files for files inside.
    const std::string elsewhere = Folder() + "-elsewhere";
    // LocateDataFile creates a missing file but not a missing folder, so both folders must be
    // there before the cases run.
    std::filesystem::create_directory(inside);
    std::filesystem::create_directory(elsewhere);
    // Here stored is the setting before the call and storedAfter the one the call leaves. "Other
    // Folder/../Mine.db" resolves to Mine.db in the windows folder and is written back in that
    // short form. A file whose own name starts with a tilde keeps "./" in front, or it would be
    // read back as the default file.
    struct Case {
        std::string stored;
        std::string expected;
        std::string storedAfter;
    } cases[] = {
        {"~", PathOf("company.db"), "~"},
        {"~anything/at all", PathOf("company.db"), "~"},
        {PathOf("company.db"), PathOf("company.db"), "~"}, // as earlier versions wrote it
        {"Other Folder/my company.db", inside + "/my company.db", "Other Folder/my company.db"},
        {inside + "/MixedCase.DB", inside + "/MixedCase.DB", "Other Folder/MixedCase.DB"},
        {"Other Folder/../Mine.db", PathOf("Mine.db"), "Mine.db"},
        {"./~tilde.db", PathOf("~tilde.db"), "./~tilde.db"},
        {PathOf("company.db.old"), PathOf("company.db.old"), "company.db.old"},
        {"../" + std::filesystem::path(elsewhere).filename().string() + "/up.db", elsewhere + "/up.db",
         elsewhere + "/up.db"},
        {elsewhere + "/Company.db", elsewhere + "/Company.db", elsewhere + "/Company.db"},
    };
    for (const auto& c : cases) {
        WritePrivateProfileString("Vantrel", "CompanyFile", c.stored.c_str(), "VANTREL.INI");
        std::string path = "company.db";
        LocateDataFile(path, "CompanyFile");
        EXPECT_EQ(path, c.expected) << c.stored;
        EXPECT_TRUE(FileExists(c.expected)) << c.stored;
        EXPECT_EQ(StoredKey("CompanyFile"), c.storedAfter) << c.stored;
        // The setting has been rewritten by now, so this shows that the written-back form leads to
        // the same path as the form before it.
        EXPECT_EQ(DataFilePathOf("CompanyFile", "company.db"), c.expected) << c.stored;
    }
    // Where file names differ by case, this shows that the file was not created under a name in
    // capitals.
    EXPECT_FALSE(FileExists(inside + "/MY COMPANY.DB"));
    // This folder lies beside the fixture's folder and not in it, so TearDown would leave it
    // behind.
    std::filesystem::remove_all(elsewhere);
}

// A full path into a windows folder that is gone (the folder was copied or
// moved, the original removed) stands for the file of that name here; a path
// whose folder is there keeps its own file.
TEST_F(DataFileLocation, AFullPathIntoAFolderThatIsGoneUsesTheFileOfThatNameHere) {
    // Neither this folder nor its parent is created at any point in the test.
    const std::string gone = Folder() + "-gone/windows";
    const std::string other = PathOf("other");
    std::filesystem::create_directory(other);
    // Each file gets its own letter, so the checks after the loop can tell an untouched file from
    // one that was emptied or mixed up.
    WriteWholeFile(PathOf("company.db"), std::string(2644, 'c'));
    WriteWholeFile(PathOf("mine.db"), std::string(2644, 'm'));
    struct Case {
        std::string stored;
        std::string expected;
        std::string storedAfter;
    } cases[] = {
        {gone + "/company.db", PathOf("company.db"), "~"},
        {gone + "/mine.db", PathOf("mine.db"), "mine.db"},
        {gone + "/absent.db", gone + "/absent.db", gone + "/absent.db"},    // nothing here by that name
        {other + "/company.db", other + "/company.db", "other/company.db"}, // its folder is there
    };
    for (const auto& c : cases) {
        WritePrivateProfileString("Vantrel", "CompanyFile", c.stored.c_str(), "VANTREL.INI");
        // Asked before LocateDataFile rewrites the setting, so DataFilePathOf has to find the file
        // here by name on its own.
        EXPECT_EQ(DataFilePathOf("CompanyFile", "company.db"), c.expected) << c.stored;
        std::string path = "company.db";
        LocateDataFile(path, "CompanyFile");
        EXPECT_EQ(path, c.expected) << c.stored;
        EXPECT_EQ(StoredKey("CompanyFile"), c.storedAfter) << c.stored;
    }
    EXPECT_EQ(ReadWholeFile(PathOf("company.db")), std::string(2644, 'c'));
    EXPECT_EQ(ReadWholeFile(other + "/company.db"), "") << "made empty in its own folder";
    // The case with absent.db keeps its path into the missing folder, and LocateDataFile must not
    // make that folder to create the file.
    EXPECT_FALSE(std::filesystem::exists(Folder() + "-gone"));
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
    // None of these errors means that the file is missing, so none of them may lead to its
    // creation.
    for (const int error : {EIO, EINTR, EACCES, EMFILE}) {
        WriteWholeFile(PathOf("company.db"), std::string(2644 * 3, 'c'));
        FailFileCallOf("_lopen", 2, error); // the first reads the settings
        std::string path = "company.db";
        LocateDataFile(path, "CompanyFile");
        // Cleared before the checks, because StoredKey reads the settings file again and must not
        // meet a fault.
        ClearFileFaults();
        EXPECT_EQ(path, PathOf("company.db")) << error;
        EXPECT_EQ(ReadWholeFile(PathOf("company.db")), std::string(2644 * 3, 'c')) << error;
        EXPECT_EQ(StoredKey("CompanyFile"), "~") << error;
    }
}

TEST_F(DataFileLocation, AFileThatCannotBeCreatedIsStillUsedAndWrittenBack) {
    const std::string missing = PathOf("no such folder/company.db");
    WritePrivateProfileString("Vantrel", "CompanyFile", missing.c_str(), "VANTREL.INI");
    std::string path = "company.db";
    LocateDataFile(path, "CompanyFile");
    EXPECT_EQ(path, missing);
    EXPECT_FALSE(FileExists(missing));
    // The setting went in as a full path and comes back relative, although neither the file nor
    // its folder exists: the place named by the path decides the form.
    EXPECT_EQ(StoredKey("CompanyFile"), "no such folder/company.db");
}

// The folder "/" already ends in a separator, so "~" gives "/company.db" and not "//company.db".
// Both "~" and "~x" stand for the default name, a full path ignores the folder, and an empty value
// stays empty instead of turning into the folder.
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
        {"sub/Company.DB", "/data", "/data/sub/Company.DB"},
        {"mine.db", "/", "/mine.db"},
        {"", "/data", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveDataFilePath(c.value, c.folder, "company.db"), c.expected) << c.value << " in " << c.folder;
}

// This is the opposite direction to ResolveDataFilePath. "/database/company.db" shares its first
// letters with "/data" but lies outside it and stays whole, as does "/data", which leaves no name
// behind the folder. Case counts: "/data/company.db" is the default file and becomes "~", while
// "/data/Company.db" is kept by name.
TEST(DataFilePath, AFileIsKeptAsTildeRelativeOrWhole) {
    struct Case {
        const char* path;
        const char* folder;
        const char* stored;
    } cases[] = {
        {"/data/company.db", "/data", "~"},
        {"/company.db", "/", "~"},
        {"/data/./company.db", "/data", "~"},
        {"/data/sub/company.db", "/data", "sub/company.db"},
        {"/data/Company.db", "/data", "Company.db"},
        {"/data/~old", "/data", "./~old"},
        {"/database/company.db", "/data", "/database/company.db"},
        {"/data", "/data", "/data"},
        {"/elsewhere/company.db", "/data", "/elsewhere/company.db"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredDataFileValue(c.path, c.folder, "company.db"), c.stored) << c.path << " in " << c.folder;
}

TEST_F(DataFileLocation, WindowsFolderAtTheRoot) {
    // Replaces the folder set by SetUp. TearDown still removes the temporary folder, since it goes
    // by folder_ and not by this variable.
    setenv("VANTREL_WINDIR", "/", 1);
    // Only the path is checked here: LocateDataFile would create the file at the root.
    EXPECT_EQ(ResolveDataFilePath("~", WindowsFolderPath(), "order.db"), "/order.db");
}

} // namespace
