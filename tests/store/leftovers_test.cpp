// SPDX-License-Identifier: GPL-3.0-or-later
// What crashes left is removed at start: the program's own temporary files
// beside the data files and of the settings, unfinished backup sets; only
// regular files of the user's, of its own name forms, that nobody has in use.
// A link, a FIFO, another name is left alone, and the odd kinds named once.
#include "platform/files.h"
#include "platform/output_file.h"
#include "store/backups.h"
#include "store/data_upkeep.h"
#include "store/leftovers.h"
#include "tests/store/store_fixture.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Plants files in the test's folder as a crash might leave them, among others that only look
// alike, then runs the start-up cleaning and compares what is left and what the user is told. Most
// checks go through SettleDataFiles, which returns the text for the user; names of the greatest
// length go straight to RemoveLeftoversBeside. What must stay is checked by content as well as by
// name, so a file emptied or written through a link would show.
class Leftovers : public StoreTest {
protected:
    // Sorted because a directory is listed in no set order, while the tests compare whole lists.
    // Folders and links are listed too, not just files.
    std::vector<std::string> Entries(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(Leftovers, TheProgramsOwnAreRemovedAndNothingElse) {
    // Each name ends in exactly six letters or digits after a known beginning, the form by which a
    // leftover is told.
    const std::vector<std::string> removed = {"company.db~Ab12Cd",          "order.db~9Zz8Yy",  "order.db.bak~Qw3Er4",
                                              "order.db.unfinished~X1y2Z3", "~VANTMPCa1B2c3",   "~VANTMPOzzzzzz",
                                              "VANTREL.INI.tmpQwErTy",      "WIN.INI.tmp000000"};
    for (const std::string& name : removed)
        WriteWholeFile(PathOf(name), "left by a crash");
    // Near misses: nothing, four or seven characters after the "~", an underscore among the six,
    // another file's name before it, and a plain name. Loosening the match in any of these ways
    // would delete a user's file.
    const std::vector<std::string> kept = {"company.db~", "company.db~Ab12", "company.db~Ab12Cd3",
                                           "notes.txt",   "order.db~Ab_2Cd", "other.db~Ab12Cd"};
    for (const std::string& name : kept)
        WriteWholeFile(PathOf(name), "the user's");
    fs::create_directories(PathOf("elsewhere"));
    WriteWholeFile(PathOf("elsewhere/kept"), "x");
    // The name has the full form of a leftover, as does the FIFO's below, so only the kind of file
    // keeps them from being removed.
    fs::create_symlink(PathOf("elsewhere/kept"), PathOf("order.db~LinkAb"));
    // Opening a FIFO to read normally waits for a writer, so cleaning that opened it without first
    // asking its kind could hang here.
    ASSERT_EQ(mkfifo(PathOf("company.db~Fifo01").c_str(), 0600), 0);
    std::string inUse;
    // Kept open until the end of the test: its name is that of a leftover, and being in use is all
    // that protects it.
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
    // The whole text is compared, so it also shows that the user's near misses and the file in use
    // are passed over without a word.
    EXPECT_EQ(told, "Vantrel left these alone, as they are not its own files:\n" + PathOf("company.db~Fifo01") +
                        ": a FIFO, device or socket\n" + PathOf("order.db~LinkAb") +
                        ": a symbolic link, which Vantrel does not follow");
    EXPECT_EQ(SettleDataFiles(), "") << "each is named once a run";
    _lclose(open);
}

// A name of the longest a file may have leaves no room for "~" and six
// letters and digits: its temporaries take a cut name, never a cut character,
// and are still found beside it, and nothing else is.
TEST_F(Leftovers, AFileOfTheLongestNameIsWrittenAndItsTemporariesFoundBesideIt) {
    const std::string e = "\xC3\xA9"; // one character of two bytes
    // A name may have 255 bytes, and "~" with six characters takes 7, which leaves 248. The first
    // name is cut to 248 bytes. In the second, byte 248 is the first half of the two-byte
    // character, so the cut falls back to 247. The third has just 248 and stays whole.
    const struct {
        std::string name;
        std::string temporaryStart; // what its temporaries' names begin with
    } cases[] = {
        {std::string(251, 'a') + ".pdf", std::string(248, 'a') + "~"},
        {std::string(247, 'x') + e + "yyyyyy", std::string(247, 'x') + "~"},
        {std::string(248, 'b'), std::string(248, 'b') + "~"},
    };
    for (const auto& c : cases) {
        const std::string path = PathOf(c.name);
        EXPECT_EQ(TemporaryPrefixOf(path), PathOf(c.temporaryStart)) << c.name.size();
        {
            OutputFile out(path);
            EXPECT_FALSE(out.Failed()) << FileErrorText(out.Error());
            std::vector<std::string> made;
            // The beginning ends in "~", which the file's own name lacks, and each case uses
            // another letter, so only this file's temporary can match. It has to be looked for
            // before Commit, while it still has that name.
            for (const std::string& entry : Entries(PathOf("")))
                if (entry.starts_with(c.temporaryStart))
                    made.push_back(entry);
            ASSERT_EQ(made.size(), 1u) << "the temporary beside " << c.name.size() << " bytes";
            EXPECT_TRUE(IsTemporaryName(made[0], c.name)) << made[0];
            EXPECT_TRUE(out.Write("records", 7));
            EXPECT_TRUE(out.Commit()) << FileErrorText(out.Error());
        }
        EXPECT_EQ(ReadWholeFile(path), "records");

        const std::string left = c.temporaryStart + "Ab12Cd";
        // Too few characters after the "~", a shared beginning with no such ending, and a right
        // ending after a name cut to 200 bytes, shorter than the length limit calls for.
        const std::vector<std::string> kept = {c.temporaryStart + "Ab12", c.temporaryStart.substr(0, 240) + ".notes",
                                               c.temporaryStart.substr(0, 200) + "~Ab12Cd"};
        WriteWholeFile(PathOf(left), "left by a crash");
        for (const std::string& name : kept)
            WriteWholeFile(PathOf(name), "the user's");
        // Called for this path alone, as it is neither of the two data files.
        RemoveLeftoversBeside(path);
        EXPECT_FALSE(FileExists(PathOf(left))) << left.size();
        for (const std::string& name : kept)
            EXPECT_EQ(ReadWholeFile(PathOf(name)), "the user's") << name.size();
        EXPECT_EQ(ReadWholeFile(path), "records");
    }
}

TEST_F(Leftovers, UnfinishedBackupSetsGoWithWhatTheyHoldOfTheirOwn) {
    const std::string backups = BackupsFolder();
    // This set holds only a copy and a copy's temporary, so the whole folder can go.
    fs::create_directories(backups + "/~20260301-080000");
    WriteWholeFile(backups + "/~20260301-080000/company.db", "copy");
    WriteWholeFile(backups + "/~20260301-080000/order.db~Ab12Cd", "part of a copy");
    fs::create_directories(backups + "/~20260301-080001");
    WriteWholeFile(backups + "/~20260301-080001/company.db", "copy");
    // A file of the user's inside an unfinished set: the copy beside it is removed, but the folder
    // has to stay to hold this one.
    WriteWholeFile(backups + "/~20260301-080001/notes.txt", "the user's");
    // Begins with "~" but has no date and time after it, so it is not taken for a set, even though
    // it is empty.
    fs::create_directories(backups + "/~mine");
    // Without the "~" the set counts as finished and is left whole, its empty order.db included.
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
    // Would be removed as an unfinished set if it lay in a real backups folder, so it shows
    // whether the link was followed.
    fs::create_directories(PathOf("elsewhere/~20260301-080000"));
    WriteWholeFile(PathOf("elsewhere/~20260301-080000/company.db"), "the user's");
    fs::create_directory_symlink(PathOf("elsewhere"), BackupsFolder());

    EXPECT_EQ(SettleDataFiles(), "Vantrel left these alone, as they are not its own files:\n" + BackupsFolder() +
                                     ": A symbolic link, which Vantrel does not follow there");
    EXPECT_EQ(ReadWholeFile(PathOf("elsewhere/~20260301-080000/company.db")), "the user's");
    EXPECT_FALSE(BackUpDataFiles());
    // The one message is from BackUpDataFiles; SettleDataFiles hands its text back and shows none.
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error, could not back up the data files into\n" + BackupsFolder() +
                                       ":\nA symbolic link, which Vantrel does not follow there.\nThe "
                                       "change was not made."});
    // No new set, finished or not, was made through the link.
    EXPECT_EQ(Entries(PathOf("elsewhere")), std::vector<std::string>{"~20260301-080000"});
    EXPECT_TRUE(ListBackupSets().empty());
}

} // namespace
