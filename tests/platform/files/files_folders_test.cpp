// SPDX-License-Identifier: GPL-3.0-or-later
// Folder handles: no call follows a link at the entry it names, nor opens
// anything but a regular file; temporary files are private and marked in use
// while open; temporary folders of a run that ended are removed, those of a
// run still going on are not.
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/platform/files/files_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Two folders side by side: inside, which the calls work in through a handle, and elsewhere, which
// only links lead to. A call that followed a link would reach elsewhere/kept, so its contents are
// the proof.
class FolderCalls : public FilesFolderTest {
protected:
    void SetUp() override {
        FilesFolderTest::SetUp();
        fs::create_directories(PathOf("elsewhere"));
        WriteWholeFile(PathOf("elsewhere/kept"), "x");
        fs::create_directories(PathOf("inside"));
        fs::create_directory_symlink(PathOf("elsewhere"), PathOf("inside/folder"));
        fs::create_symlink(PathOf("elsewhere/kept"), PathOf("inside/file"));
        WriteWholeFile(PathOf("inside/regular"), "r");
        // Opening a fifo for reading normally waits until someone opens it for writing, which
        // never happens here.
        ASSERT_EQ(mkfifo(PathOf("inside/fifo").c_str(), 0600), 0);
        folder_ = FolderHandle(OpenFolder(PathOf("inside").c_str()));
        ASSERT_TRUE(folder_.IsOpen());
    }
    void TearDown() override {
        // The handle is given up before the base class does its own teardown.
        folder_ = FolderHandle();
        FilesFolderTest::TearDown();
    }
    HFOLDER Inside() const { return folder_.get(); }

private:
    // Hides the private folder_ of the base class, which is a path; PathOf goes on using that one.
    FolderHandle folder_;
};

TEST_F(FolderCalls, ALinkIsDescribedAsALinkAndNeverFollowedOpenedOrRemoved) {
    // One link leads to a folder and one to a file, and both calls refuse both: what a link points
    // to makes no difference to the error.
    for (const char* link : {"folder", "file"}) {
        FileFacts facts;
        ASSERT_TRUE(EntryFacts(Inside(), link, facts)) << link;
        EXPECT_EQ(facts.kind, FileKind::Link) << link;
        EXPECT_EQ(OpenFolderIn(Inside(), link), HFOLDER_ERROR) << link;
        EXPECT_EQ(FileError(), ERROR_LINK_NOT_FOLLOWED) << link;
        EXPECT_EQ(OpenFileIn(Inside(), link, OF_READ), HFILE_ERROR) << link;
        EXPECT_EQ(FileError(), ERROR_LINK_NOT_FOLLOWED) << link;
        EXPECT_FALSE(RemoveFileIn(Inside(), link)) << link;
        EXPECT_FALSE(RemoveFolderIn(Inside(), link)) << link;
        EXPECT_EQ(FileError(), ERROR_LINK_NOT_FOLLOWED) << link;
        // is_symlink looks at the link itself, so this fails if either remove call took it away.
        EXPECT_TRUE(fs::is_symlink(PathOf(std::string("inside/") + link))) << link;
    }
    EXPECT_EQ(ReadWholeFile(PathOf("elsewhere/kept")), "x");
    // The slash would lead through the link to a real file. The name is refused as such, with
    // EINVAL rather than the error for links.
    EXPECT_EQ(OpenFileIn(Inside(), "folder/kept", OF_READ), HFILE_ERROR) << "a name is one entry";
    EXPECT_EQ(FileError(), EINVAL);
    EXPECT_FALSE(RemoveFileIn(Inside(), "..")) << "a name is one entry";
}

TEST_F(FolderCalls, OnlyRegularFilesAreOpenedOrRemovedAndNoOpenWaits) {
    // If the open waited for a writer, the test would hang here instead of failing.
    EXPECT_EQ(OpenFileIn(Inside(), "fifo", OF_READ), HFILE_ERROR);
    EXPECT_EQ(FileError(), ERROR_NOT_REGULAR_FILE);
    EXPECT_FALSE(RemoveFileIn(Inside(), "fifo"));
    EXPECT_TRUE(fs::exists(fs::symlink_status(PathOf("inside/fifo"))));

    const HFILE regular = OpenFileIn(Inside(), "regular", OF_READ);
    ASSERT_NE(regular, HFILE_ERROR);
    _lclose(regular);
    EXPECT_TRUE(RemoveFileIn(Inside(), "regular"));
    EXPECT_FALSE(FileExists(PathOf("inside/regular")));
}

TEST_F(FolderCalls, ANewFileIsPrivateAndInUseWhileItIsOpen) {
    // With nothing masked, the 0600 found below must come from the call itself and not from the
    // user's umask.
    const mode_t mask = umask(0);
    std::string name;
    const HFILE made = CreateUniqueFileIn(Inside(), "data.db~", name);
    umask(mask);
    ASSERT_NE(made, HFILE_ERROR);
    EXPECT_EQ(name.size(), std::string("data.db~").size() + 6);
    EXPECT_EQ(fs::status(PathOf("inside/" + name)).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
    // Whether the file is in use is asked through a second handle, which does not itself count as
    // a use: once made is closed the answer is no, though other is still open.
    const HFILE other = OpenFileIn(Inside(), name.c_str(), OF_READ);
    ASSERT_NE(other, HFILE_ERROR);
    EXPECT_TRUE(FileInUse(other));
    _lclose(made);
    EXPECT_FALSE(FileInUse(other)) << "its maker is done with it";
    _lclose(other);

    ASSERT_TRUE(CreateFolderIn(Inside(), "set"));
    // Unlike CreateFolder, this call treats a folder already there as a failure, so success means
    // the caller made it.
    EXPECT_FALSE(CreateFolderIn(Inside(), "set"));
    EXPECT_EQ(FileError(), EEXIST);
    FolderHandle set(OpenFolderIn(Inside(), "set"));
    ASSERT_TRUE(set.IsOpen());
    // Moves the entry from one open folder to another under a new name; each name is looked up in
    // the folder handle before it.
    ASSERT_TRUE(RenameIn(Inside(), name.c_str(), set.get(), "moved"));
    EXPECT_TRUE(FileExists(PathOf("inside/set/moved")));
}

// The temporary folders of a run that ended (a demo that was killed) are
// removed by the next run; those of a run still going on are not.
class TemporaryFolders : public FilesFolderTest {
protected:
    void SetUp() override {
        FilesFolderTest::SetUp();
        const char* was = std::getenv("TMPDIR");
        savedTemporary_ = was != nullptr ? was : "";
        hadTemporary_ = was != nullptr;
        // Temporary folders are made and searched for under TMPDIR. Pointing it at the test's
        // folder keeps the removal below away from those of a real run.
        setenv("TMPDIR", Folder().c_str(), 1);
    }
    void TearDown() override {
        if (hadTemporary_)
            setenv("TMPDIR", savedTemporary_.c_str(), 1);
        else
            unsetenv("TMPDIR");
        FilesFolderTest::TearDown();
    }

private:
    std::string savedTemporary_;
    // Tells a TMPDIR that was not set from one set to an empty text, which savedTemporary_ alone
    // cannot.
    bool hadTemporary_ = false;
};

TEST_F(TemporaryFolders, OnlyThoseOfARunThatEndedAreRemoved) {
    // Made by this process and not yet removed, so it stands for a run still going on.
    const std::string live = MakeTemporaryFolder("vantrel-try");
    ASSERT_FALSE(live.empty());
    WriteWholeFile(live + "/company.db", "in use");
    // Shaped like a temporary folder's name but made by hand, so no run has it in use and it
    // counts as left behind.
    const std::string left = PathOf("vantrel-try-Ab12Cd");
    fs::create_directories(left + "/backups/set");
    WriteWholeFile(left + "/backups/set/order.db", "");
    fs::create_directories(PathOf("elsewhere"));
    WriteWholeFile(PathOf("elsewhere/kept"), "x");
    // Removing the tree must take away this link and not what it leads to, or elsewhere/kept would
    // be lost.
    fs::create_directory_symlink(PathOf("elsewhere"), left + "/link");
    // The name fits the prefix, but it is a link and not a folder, so it stays.
    fs::create_directory_symlink(PathOf("elsewhere"), PathOf("vantrel-try-Linked"));

    RemoveAbandonedTemporaryFolders("vantrel-try");
    EXPECT_EQ(ReadWholeFile(live + "/company.db"), "in use");
    EXPECT_FALSE(fs::exists(fs::symlink_status(left)));
    EXPECT_TRUE(fs::is_symlink(PathOf("vantrel-try-Linked")));
    EXPECT_EQ(ReadWholeFile(PathOf("elsewhere/kept")), "x");
    // The live folder goes only when asked for by path, and with the file still in it.
    RemoveTemporaryFolder(live);
    EXPECT_FALSE(FileExists(live));
}

} // namespace
