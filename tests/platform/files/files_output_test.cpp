// SPDX-License-Identifier: GPL-3.0-or-later
// The writer of every file for a person: what each kind of place its path
// names gets, and that nothing is left of a file it did not write.
#include "platform/output_file.h"
#include "platform/seams.h"
#include "tests/platform/files/files_folder.h"
#include "tests/support/pipe_reader.h"
#include "tests/support/unix_socket.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using OutputFileTest = FilesFolderTest;

constexpr char Bytes[] = "Company,City\r\nAcme,Springfield\r\n";

unsigned RightsOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Writes the bytes through the writer, its rights narrowed to those of a
// private file; the writer's error, 0 when it was put in place.
int WriteThrough(const std::string& path, const std::string& privateFile) {
    OutputFile out(path);
    out.NarrowAccess(privateFile.c_str());
    out.Write(Bytes, sizeof Bytes - 1);
    out.Commit();
    return out.Error();
}

// A file or nothing yet is replaced whole, a pipe or a device is written into
// as it is and keeps its rights, and a place no file goes is refused at once:
// none of them is ever turned into a regular file, and no temporary stays.
TEST_F(OutputFileTest, EachKindOfPlaceGetsTheBytesAsItCanOrIsRefusedAtOnce) {
    alarm(30); // an open that waited for a reader would never return
    const std::string privateFile = PathOf("company.db");
    WriteWholeFile(privateFile, "records");
    chmod(privateFile.c_str(), 0600);
    WriteWholeFile(PathOf("earlier.csv"), "what was there");
    chmod(PathOf("earlier.csv").c_str(), 0640);
    std::filesystem::create_symlink(PathOf("earlier.csv"), PathOf("link.csv"));
    std::filesystem::create_directory(PathOf("folder.csv"));
    ASSERT_TRUE(MakeSocketFile(PathOf("socket.csv")));
    ASSERT_EQ(mkfifo(PathOf("unread.csv").c_str(), 0644), 0);
    chmod(PathOf("unread.csv").c_str(), 0644);
    for (const PipeReader::Kind kind : {PipeReader::Kind::Fifo, PipeReader::Kind::ProcessSubstitution}) {
        PipeReader reader(kind, PathOf("read.csv"));
        chmod(PathOf("read.csv").c_str(), 0644);
        EXPECT_EQ(WriteThrough(reader.Path(), privateFile), 0) << reader.Path();
        EXPECT_EQ(reader.Bytes(), Bytes) << reader.Path();
    }
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("read.csv")));
    EXPECT_EQ(RightsOf(PathOf("read.csv")), 0644u) << "a pipe keeps its rights";

    const struct {
        std::string path;
        int error;
    } places[] = {
        {PathOf("new.csv"), 0},
        {PathOf("link.csv"), 0},
        {"/dev/null", 0},
        {PathOf("unread.csv"), ERROR_PIPE_NOT_READ},
        {PathOf("folder.csv"), EISDIR},
        {PathOf("socket.csv"), ERROR_NOT_REGULAR_FILE},
        {PathOf("no such folder/x.csv"), ENOENT},
    };
    const unsigned nullRights = RightsOf("/dev/null");
    for (const auto& place : places)
        EXPECT_EQ(WriteThrough(place.path, privateFile), place.error) << place.path;
    EXPECT_EQ(ReadWholeFile(PathOf("new.csv")), Bytes);
    EXPECT_EQ(RightsOf(PathOf("new.csv")) & 0077, 0u) << "no wider than the private file";
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("link.csv")));
    EXPECT_EQ(ReadWholeFile(PathOf("earlier.csv")), Bytes) << "the file the link names is replaced";
    EXPECT_EQ(RightsOf(PathOf("earlier.csv")), 0600u) << "its rights, narrowed to the private file's";
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_EQ(RightsOf("/dev/null"), nullRights);
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("unread.csv")));
    EXPECT_EQ(RightsOf(PathOf("unread.csv")), 0644u);
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("folder.csv")));
    EXPECT_TRUE(std::filesystem::is_socket(PathOf("socket.csv")));
    EXPECT_STREQ(FileErrorText(ERROR_PIPE_NOT_READ),
                 "No program is reading from this pipe (FIFO); start the one that reads it first");
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"company.db", "earlier.csv", "folder.csv", "link.csv",
                                                         "new.csv", "read.csv", "socket.csv", "unread.csv"}))
        << "no temporary is left";
    alarm(0);
}

// Until Commit the file keeps what it held: a writer dropped, or one whose
// write failed, takes its temporary with it.
TEST_F(OutputFileTest, AFileNotCommittedIsLeftAsItWas) {
    const std::string path = PathOf("earlier.csv");
    WriteWholeFile(path, "what was there");
    {
        OutputFile dropped(path);
        EXPECT_TRUE(dropped.Write(Bytes, sizeof Bytes - 1));
        EXPECT_EQ(FolderEntries().size(), 2u) << "the temporary beside the file";
    }
    {
        FailFileCallOf("_lwrite", 1, ENOSPC, true);
        OutputFile full(path);
        EXPECT_FALSE(full.Write(Bytes, sizeof Bytes - 1));
        EXPECT_FALSE(full.Commit());
        ClearFileFaults();
        EXPECT_EQ(full.Error(), ENOSPC);
    }
    EXPECT_EQ(ReadWholeFile(path), "what was there");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"earlier.csv"}) << "no temporary is left";
}

} // namespace
