// SPDX-License-Identifier: GPL-3.0-or-later
// What crashes left is removed at start: the program's own temporary files
// beside the data files and of the settings, unfinished backup sets; only
// regular files of the user's, of its own name forms, that nobody has in use.
// A link, a FIFO, another name is left alone, and the odd kinds named once.
#include "platform/files.h"
#include "store/backups.h"
#include "store/data_upkeep.h"
#include "store/leftovers.h"
#include "tests/store/store_fixture.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class Leftovers : public StoreTest {
protected:
    std::vector<std::string> Entries(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(Leftovers, TheProgramsOwnAreRemovedAndNothingElse) {
    const std::vector<std::string> removed = {"company.db~Ab12Cd",          "order.db~9Zz8Yy",  "order.db.bak~Qw3Er4",
                                              "order.db.unfinished~X1y2Z3", "~VANTMPCa1B2c3",   "~VANTMPOzzzzzz",
                                              "VANTREL.INI.tmpQwErTy",      "WIN.INI.tmp000000"};
    for (const std::string& name : removed)
        WriteWholeFile(PathOf(name), "left by a crash");
    const std::vector<std::string> kept = {"company.db~", "company.db~Ab12", "company.db~Ab12Cd3",
                                           "notes.txt",   "order.db~Ab_2Cd", "other.db~Ab12Cd"};
    for (const std::string& name : kept)
        WriteWholeFile(PathOf(name), "the user's");
    fs::create_directories(PathOf("elsewhere"));
    WriteWholeFile(PathOf("elsewhere/kept"), "x");
    fs::create_symlink(PathOf("elsewhere/kept"), PathOf("order.db~LinkAb"));
    ASSERT_EQ(mkfifo(PathOf("company.db~Fifo01").c_str(), 0600), 0);
    std::string inUse;
    const HFILE open = CreateUniqueFile((CompanyPath() + "~").c_str(), inUse);
    ASSERT_NE(open, HFILE_ERROR);

    const std::string told = SettleDataFiles();
    for (const std::string& name : removed)
        EXPECT_FALSE(FileExists(PathOf(name))) << name;
    for (const std::string& name : kept)
        EXPECT_EQ(ReadWholeFile(PathOf(name)), "the user's") << name;
    EXPECT_TRUE(fs::is_symlink(PathOf("order.db~LinkAb")));
    EXPECT_EQ(ReadWholeFile(PathOf("elsewhere/kept")), "x");
    EXPECT_TRUE(fs::is_fifo(PathOf("company.db~Fifo01")));
    EXPECT_TRUE(FileExists(inUse)) << "a temporary file still being written is nobody's leftover";
    EXPECT_EQ(told, "Vantrel left these alone, as they are not its own files:\n" + PathOf("company.db~Fifo01") +
                        ": a FIFO, device or socket\n" + PathOf("order.db~LinkAb") +
                        ": a symbolic link, which Vantrel does not follow");
    EXPECT_EQ(SettleDataFiles(), "") << "each is named once a run";
    _lclose(open);
}

TEST_F(Leftovers, UnfinishedBackupSetsGoWithWhatTheyHoldOfTheirOwn) {
    const std::string backups = BackupsFolder();
    fs::create_directories(backups + "/~20260301-080000");
    WriteWholeFile(backups + "/~20260301-080000/company.db", "copy");
    WriteWholeFile(backups + "/~20260301-080000/order.db~Ab12Cd", "part of a copy");
    fs::create_directories(backups + "/~20260301-080001");
    WriteWholeFile(backups + "/~20260301-080001/company.db", "copy");
    WriteWholeFile(backups + "/~20260301-080001/notes.txt", "the user's");
    fs::create_directories(backups + "/~mine");
    fs::create_directories(backups + "/20260301-080002");
    WriteWholeFile(backups + "/20260301-080002/company.db", "a whole set");
    WriteWholeFile(backups + "/20260301-080002/order.db", "");

    const std::string told = SettleDataFiles();
    EXPECT_EQ(Entries(backups), (std::vector<std::string>{"20260301-080002", "~20260301-080001", "~mine"}));
    EXPECT_EQ(Entries(backups + "/~20260301-080001"), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(told, "Vantrel left these alone, as they are not its own files:\n" + backups +
                        "/~20260301-080001/notes.txt: not made by Vantrel");
}

// A backups folder that is a link is not followed, neither to remove what
// looks unfinished nor to make a set: the change it was to protect is not made.
TEST_F(Leftovers, ABackupsFolderThatIsALinkIsNeitherCleanedNorUsed) {
    fs::create_directories(PathOf("elsewhere/~20260301-080000"));
    WriteWholeFile(PathOf("elsewhere/~20260301-080000/company.db"), "the user's");
    fs::create_directory_symlink(PathOf("elsewhere"), BackupsFolder());

    EXPECT_EQ(SettleDataFiles(), "Vantrel left these alone, as they are not its own files:\n" + BackupsFolder() +
                                     ": A symbolic link, which Vantrel does not follow there");
    EXPECT_EQ(ReadWholeFile(PathOf("elsewhere/~20260301-080000/company.db")), "the user's");
    EXPECT_FALSE(BackUpDataFiles());
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error, could not back up the data files into\n" + BackupsFolder() +
                                       ":\nA symbolic link, which Vantrel does not follow there.\nThe "
                                       "change was not made."});
    EXPECT_EQ(Entries(PathOf("elsewhere")), std::vector<std::string>{"~20260301-080000"});
    EXPECT_TRUE(ListBackupSets().empty());
}

} // namespace
