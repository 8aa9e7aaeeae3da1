// SPDX-License-Identifier: GPL-3.0-or-later
// Backups of the data files: sets named by the clock, kept to BackupCount,
// made once a day before a change, restored byte for byte; a failed backup
// says so and leaves nothing behind.
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "store/backup_names.h"
#include "store/backups.h"
#include "tests/store/store_fixture.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace {

// Runs the backup functions on real files in the test's folder. SetUp fixes the clock and writes
// two companies and three orders; a test then moves the clock, changes the files or plants a
// fault, and looks at the folder's names and at ListBackupSets. Much hangs on the clock: it names
// a set, tells which set is oldest, whether the day already has its backup and which sets lie in
// the future. A restore backs up the present files first, so it makes and prunes sets too. The
// last test takes the set names alone, as plain data.
class Backups : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        SetNow(LocalTime{{2026, 3, 7}, 14, 22, 5});
        WriteCompanies({Company("Acme Tools", 1), Company("Roe Supply", 2)});
        WriteOrders({Order("Gloves", 1), Order("Drill", 2), Order("Saw", 2)});
    }

    // Gives the name of every entry in the folder, including links and incomplete sets that
    // ListBackupSets leaves out, so tests can see what was left behind.
    std::vector<std::string> SetFolders() const {
        std::vector<std::string> names;
        // The folder may not exist before the first backup, and directory_iterator throws for a
        // missing folder.
        if (!FileExists(BackupsFolder()))
            return names;
        for (const auto& entry : std::filesystem::directory_iterator(BackupsFolder()))
            names.push_back(entry.path().filename().string());
        // A directory is read in no fixed order. The names run from year down to second, so
        // sorting them as text puts the oldest first.
        std::sort(names.begin(), names.end());
        return names;
    }

    static void SetBackupCount(const char* value) {
        WritePrivateProfileString("Vantrel", "BackupCount", value, "VANTREL.INI");
    }
};

TEST_F(Backups, ASetHoldsBothFilesByteForByteUnderTheTimeItWasMade) {
    ASSERT_TRUE(BackUpDataFiles());
    EXPECT_EQ(SetFolders(), std::vector<std::string>{"20260307-142205"});
    const std::string set = BackupsFolder() + "/20260307-142205";
    EXPECT_EQ(ReadWholeFile(set + "/company.db"), ReadWholeFile(CompanyPath()));
    EXPECT_EQ(ReadWholeFile(set + "/order.db"), ReadWholeFile(OrderPath()));
    EXPECT_EQ(BackupsFolder(), PathOf("backups"));

    const std::vector<BackupSet> sets = ListBackupSets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].folder, set);
    EXPECT_EQ(BackupTimeText(sets[0].made), "03/07/26 14:22:05");
    EXPECT_EQ(sets[0].companies, 2);
    EXPECT_EQ(sets[0].orders, 3);
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(Backups, SetsOfOneSecondGetNumbersAndAreListedNewestFirst) {
    ASSERT_TRUE(BackUpDataFiles());
    // One order instead of three, so that the counts tell the two sets of the same second apart.
    WriteOrders({Order("Gloves", 1)});
    ASSERT_TRUE(BackUpDataFiles());
    SetNow(LocalTime{{2026, 3, 7}, 14, 22, 6});
    ASSERT_TRUE(BackUpDataFiles());
    EXPECT_EQ(SetFolders(), (std::vector<std::string>{"20260307-142205", "20260307-142205-2", "20260307-142206"}));
    const std::vector<BackupSet> sets = ListBackupSets();
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].folder, BackupsFolder() + "/20260307-142206");
    // Within one second the higher number is the newer set, so "-2" is listed before the set
    // without a number.
    EXPECT_EQ(sets[1].folder, BackupsFolder() + "/20260307-142205-2");
    EXPECT_EQ(sets[1].orders, 1);
    EXPECT_EQ(sets[2].orders, 3);
}

TEST_F(Backups, TheTwentyFirstSetRemovesTheOldest) {
    for (int minute = 0; minute < 21; ++minute) {
        SetNow(LocalTime{{2026, 3, 7}, 9, minute, 0});
        ASSERT_TRUE(BackUpDataFiles());
    }
    const std::vector<std::string> sets = SetFolders();
    ASSERT_EQ(sets.size(), 20u);
    // The 21 sets run from 09:00 to 09:20. No BackupCount was set, so 20 are kept and only 090000
    // goes.
    EXPECT_EQ(sets.front(), "20260307-090100");
    EXPECT_EQ(sets.back(), "20260307-092000");
}

TEST_F(Backups, BackupCountSetsHowManyAreKeptAndZeroTurnsBackupsOff) {
    SetBackupCount("2");
    for (int second = 0; second < 3; ++second) {
        SetNow(LocalTime{{2026, 3, 7}, 9, 0, second});
        ASSERT_TRUE(BackUpDataFiles());
    }
    EXPECT_EQ(SetFolders(), (std::vector<std::string>{"20260307-090001", "20260307-090002"}));
    SetBackupCount("0");
    SetNow(LocalTime{{2026, 3, 8}, 9, 0, 0});
    // Still true with backups turned off: false would mean that a backup failed and that the
    // change must not be made.
    EXPECT_TRUE(BackUpDataFiles());
    EXPECT_TRUE(BackUpBeforeFirstChangeOfDay());
    EXPECT_EQ(SetFolders(), (std::vector<std::string>{"20260307-090001", "20260307-090002"}))
        << "none is made and none is removed";
}

TEST_F(Backups, TheFirstChangeOfEachDayIsBackedUpOnce) {
    ASSERT_TRUE(BackUpBeforeFirstChangeOfDay());
    SetNow(LocalTime{{2026, 3, 7}, 23, 59, 59});
    ASSERT_TRUE(BackUpBeforeFirstChangeOfDay());
    EXPECT_EQ(SetFolders(), std::vector<std::string>{"20260307-142205"});
    // Two seconds after the last call but on another date: the calendar day decides, not the hours
    // that have passed.
    SetNow(LocalTime{{2026, 3, 8}, 0, 0, 1});
    ASSERT_TRUE(BackUpBeforeFirstChangeOfDay());
    EXPECT_EQ(SetFolders(), (std::vector<std::string>{"20260307-142205", "20260308-000001"}));
}

TEST_F(Backups, AFailedCopyIsReportedAndLeavesNoSet) {
    // A set takes two copies. Failing the second leaves one file already in the new folder, so
    // there is something to clean up.
    FailFileCallOf("CopyWholeFile", 2, ENOSPC);
    EXPECT_FALSE(BackUpDataFiles());
    EXPECT_TRUE(SetFolders().empty()) << "the unfinished set is removed";
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], "Error, could not back up the data files into\n" + BackupsFolder() +
                                     ":\nNo space left on device.\nThe change was not made.");
    // Clears the copy fault, so that the next failure comes from creating the folder alone.
    ClearFileFaults();
    FailFileCallOf("CreateFolder", 1, EACCES);
    EXPECT_FALSE(BackUpBeforeFirstChangeOfDay());
}

TEST_F(Backups, RestoreBringsTheFilesBackByteForByteAfterBackingUpThePresentOnes) {
    const std::string companies = ReadWholeFile(CompanyPath());
    const std::string orders = ReadWholeFile(OrderPath());
    ASSERT_TRUE(BackUpDataFiles());
    WriteCompanies({Company("Changed", 9)});
    WriteWholeFile(OrderPath(), "");
    const std::string changedCompanies = ReadWholeFile(CompanyPath());
    // A later time gives the safety set its own name and puts it ahead of the restored set in the
    // list.
    SetNow(LocalTime{{2026, 3, 9}, 8, 0, 0});
    ASSERT_TRUE(RestoreBackupSet(ListBackupSets().front()));
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
    EXPECT_EQ(ReadWholeFile(OrderPath()), orders);
    const std::vector<BackupSet> sets = ListBackupSets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(BackupTimeText(sets[0].made), "03/09/26 08:00:00");
    EXPECT_EQ(ReadWholeFile(sets[0].folder + "/company.db"), changedCompanies);
    // The order file was emptied before the restore, so 0 orders shows that the safety set holds
    // the files as they were just then.
    EXPECT_EQ(sets[0].orders, 0);
}

TEST_F(Backups, TheOldestSetCanBeRestoredWhenTheSafetySetPushesItOut) {
    SetBackupCount("1");
    const std::string companies = ReadWholeFile(CompanyPath());
    ASSERT_TRUE(BackUpDataFiles());
    WriteCompanies({Company("Changed", 9)});
    SetNow(LocalTime{{2026, 3, 9}, 8, 0, 0});
    // With one set allowed, the safety set of 9 March makes the set being restored one too many.
    // It is pruned in the same call, so its contents must have been secured before that.
    ASSERT_TRUE(RestoreBackupSet(ListBackupSets().front()));
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
    EXPECT_EQ(SetFolders(), std::vector<std::string>{"20260309-080000"});
}

TEST_F(Backups, ARestoreThatFailsLeavesTheFilesAsTheyWere) {
    ASSERT_TRUE(BackUpDataFiles());
    WriteCompanies({Company("Changed", 9)});
    const std::string companies = ReadWholeFile(CompanyPath());
    const std::string orders = ReadWholeFile(OrderPath());
    // Taken while the set is still whole, since ListBackupSets would not return it once its order
    // file is gone.
    const BackupSet set = ListBackupSets().front();
    std::remove((set.folder + "/order.db").c_str());
    EXPECT_FALSE(RestoreBackupSet(set));
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
    EXPECT_EQ(ReadWholeFile(OrderPath()), orders);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], "Error, could not restore the backup of 03/07/26 14:22:05:\nNo such file or "
                                 "directory.\nThe data files are as they were.");
    EXPECT_EQ(SetFolders().size(), 1u) << "no safety set for a restore that could not start";
    EXPECT_TRUE(ListBackupSets().empty()) << "a set without its order file is not offered";

    ClearRecordedMessageBoxes();
    // The first copy of a restore belongs to the safety set, so this fault strikes before either
    // data file is replaced.
    FailFileCallOf("CopyWholeFile", 1, ENOSPC);
    // Completes the set again; otherwise the restore would stop at the missing file and never
    // reach the copy that is to fail.
    WriteWholeFile(set.folder + "/order.db", "");
    EXPECT_FALSE(RestoreBackupSet(set)) << "no restore without the backup of the present files";
    EXPECT_EQ(ReadWholeFile(CompanyPath()), companies);
}

// What someone else put into the backups folder: a link to a folder of the
// user's, under the name of an unfinished set or of an old set that pruning
// removes. Neither the link nor anything where it points is touched.
class BackupsFolderLinks : public Backups, public ::testing::WithParamInterface<const char*> {};

TEST_P(BackupsFolderLinks, AreNeverFollowedNorRemoved) {
    // With one set kept, the second backup below has to prune, and that is when a link with an old
    // set's name could be taken for the oldest set.
    SetBackupCount("1");
    const std::string elsewhere = PathOf("elsewhere");
    std::filesystem::create_directories(elsewhere + "/inner");
    WriteWholeFile(elsewhere + "/f", "x");
    WriteWholeFile(elsewhere + "/company.db", "y");
    WriteWholeFile(elsewhere + "/inner/g", "z");
    std::filesystem::create_directories(BackupsFolder());
    const std::string link = BackupsFolder() + "/" + GetParam();
    std::filesystem::create_directory_symlink(elsewhere, link);

    for (int second = 0; second < 2; ++second) {
        SetNow(LocalTime{{2026, 3, 7}, 9, 0, second});
        ASSERT_TRUE(BackUpDataFiles());
    }
    EXPECT_EQ(ReadWholeFile(elsewhere + "/f"), "x");
    EXPECT_EQ(ReadWholeFile(elsewhere + "/company.db"), "y");
    EXPECT_EQ(ReadWholeFile(elsewhere + "/inner/g"), "z");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // Sorted afterwards because the link's place depends on its name: "20000101-000000" comes
    // before the set, while names with "~" come after it.
    std::vector<std::string> left = {"20260307-090001", GetParam()};
    std::sort(left.begin(), left.end());
    EXPECT_EQ(SetFolders(), left) << "the older set is pruned, the link stays";
    for (const BackupSet& set : ListBackupSets())
        EXPECT_NE(set.folder, link) << "a link is no set";
}

// The first two begin with the mark of an unfinished set, once with a time after it and once
// without; the third is a well-formed set name older than the sets made here.
INSTANTIATE_TEST_SUITE_P(Names, BackupsFolderLinks, ::testing::Values("~junk", "~20260101-000000", "20000101-000000"));

// Restore offers only sets the program made: its own name form, not in the
// future, a real folder, and both copies regular files of that folder.
TEST_F(Backups, RestoreListsOnlyWholeSetsOfItsOwnInTheBackupsFolder) {
    const std::string elsewhere = PathOf("elsewhere");
    std::filesystem::create_directories(elsewhere);
    WriteWholeFile(elsewhere + "/company.db", BytesOf(Company("Planted", 7)));
    WriteWholeFile(elsewhere + "/order.db", "");
    // Makes a complete set that would be listed if its time is not ahead of the clock. The cases
    // below each spoil one thing about it, so only that can be why a set is left out.
    const auto set = [](const std::string& name) {
        const std::string folder = BackupsFolder() + "/" + name;
        std::filesystem::create_directories(folder);
        WriteWholeFile(folder + "/company.db", BytesOf(Company("Kept", 1)));
        WriteWholeFile(folder + "/order.db", "");
        return folder;
    };
    const std::string good = set("20260301-080000");
    std::filesystem::create_directories(BackupsFolder());
    std::filesystem::create_directory_symlink(elsewhere, BackupsFolder() + "/20260302-080000");
    const std::string linkedCopy = set("20260303-080000");
    std::filesystem::remove(linkedCopy + "/company.db");
    std::filesystem::create_symlink(elsewhere + "/company.db", linkedCopy + "/company.db");
    const std::string fifo = set("20260304-080000");
    std::filesystem::remove(fifo + "/order.db");
    // Opening a FIFO to read waits until someone writes to it, so the listing must look at the
    // kind of file before opening it, or this test would hang.
    ASSERT_EQ(mkfifo((fifo + "/order.db").c_str(), 0600), 0);
    set("20260307-142206"); // one second ahead of the clock
    set("20990101-000000");
    const std::string missing = set("20260305-080000");
    std::filesystem::remove(missing + "/order.db");

    const std::vector<BackupSet> sets = ListBackupSets();
    // Seven entries were made: one good set, a linked folder, a linked copy, a FIFO, two sets from
    // the future and one without its order file.
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].folder, good);
    EXPECT_EQ(sets[0].companies, 1);
}

TEST(BackupNames, NamesAreTheTimeAndASequenceAndOtherNamesAreNoSets) {
    const LocalTime made{{2026, 1, 2}, 3, 4, 5};
    // Sequence 1 is left out of the name, and for that reason a name ending in "-1" is refused
    // below: each set has just one spelling.
    EXPECT_EQ(BackupSetNameText({made, 1}), "20260102-030405");
    EXPECT_EQ(BackupSetNameText({made, 12}), "20260102-030405-12");
    // The plain name and "-2" are taken, so the next free number for that second is 3.
    EXPECT_EQ(BackupSetNameText(NewBackupSetName(made, {"20260102-030405", "20260102-030405-2"})), "20260102-030405-3");
    BackupSetName name;
    ASSERT_TRUE(ParseBackupSetName("20260102-030405-12", name));
    EXPECT_EQ(name.sequence, 12);
    EXPECT_EQ(name.made.second, 5);
    // Among these are a month 13, an hour 24, a hyphen one place too early, a hyphen with no
    // number after it and a letter after the seconds.
    for (const char* other : {"", "~20260102-030405", "20260102-030405-1", "20260102-030405-", "20261302-030405",
                              "2026010-2030405", "20260102-030405x", "20260102-240000", "notes.txt"})
        EXPECT_FALSE(ParseBackupSetName(other, name)) << other;
    BackupSetName a{made, 2};
    // One second later than a but with a lower sequence, which shows that the time is compared
    // before the sequence.
    BackupSetName b{{{2026, 1, 2}, 3, 4, 6}, 1};
    EXPECT_TRUE(MadeBefore(a, b));
    EXPECT_FALSE(MadeBefore(b, a));
}

} // namespace
