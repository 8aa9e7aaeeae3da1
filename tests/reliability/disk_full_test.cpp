// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk for real: a small tmpfs as the windows folder, mounted in a
// mount namespace of the test process's own (as root, or as a user where the
// system lets one make a user namespace; elsewhere the tests are skipped with
// a message). A deletion, an append, a settings write, the copy kept of a
// file with a partial tail and a report printed into a PDF file each fail
// cleanly on it, and succeed once there is room again.
#include "app/app_state.h"
#include "platform/seams.h"
#include "reports/report_command.h"
#include "store/record_store.h"
#include "store/settings.h"
#include "tests/reliability/operations.h"
#include "tests/support/command_streams.h"
#include "tests/support/windows_folder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

bool WriteTo(const char* path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out.flush());
}

// A mount namespace of this process's own, so the tmpfs is seen by no one
// else and goes when the process ends; empty, or why there is none.
std::string OwnMountNamespace() {
    std::string why;
    if (unshare(CLONE_NEWNS) != 0) {
        why = std::string("unshare: ") + std::strerror(errno);
        // Without the right to, a user namespace of its own may still give it.
        const uid_t user = geteuid();
        const gid_t group = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return why + "; of a user namespace: " + std::strerror(errno);
        if (!WriteTo("/proc/self/setgroups", "deny") ||
            !WriteTo("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") ||
            !WriteTo("/proc/self/gid_map", "0 " + std::to_string(group) + " 1"))
            return why + "; the user namespace's maps could not be written";
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("private mounts: ") + std::strerror(errno);
    return "";
}

class DiskFull : public WindowsFolderTest {
protected:
    void SetUp() override {
        // Before the application object exists: a user namespace wants a
        // process of one thread.
        std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-full-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mountPoint_ = pattern;
        const std::string why = OwnMountNamespace();
        if (why.empty() && mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=128k,mode=0700") == 0)
            mounted_ = true;
        WindowsFolderTest::SetUp();
        if (!mounted_)
            GTEST_SKIP() << "no small tmpfs can be mounted here ("
                         << (why.empty() ? std::string("mount: ") + std::strerror(errno) : why)
                         << "); the disk-full tests need one";
        ResetApplicationState();
        folder_.emplace(mountPoint_);
    }

    void TearDown() override {
        CloseFiller();
        if (mounted_)
            umount2(mountPoint_.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove_all(mountPoint_, ignored);
        WindowsFolderTest::TearDown();
    }

    // Fills the disk to the last page, then gives back `spare` bytes.
    void Fill(off_t spare = 0) {
        filler_ = open((mountPoint_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(filler_, 0);
        const std::string block(4096, 'f');
        off_t length = 0;
        for (;;) {
            const ssize_t put = write(filler_, block.data(), block.size());
            if (put <= 0)
                break;
            length += put;
        }
        ASSERT_EQ(errno, ENOSPC);
        ASSERT_GE(length, spare);
        ASSERT_EQ(ftruncate(filler_, length - spare), 0);
    }

    void Free() {
        CloseFiller();
        std::filesystem::remove(mountPoint_ + "/filler");
    }

    void CloseFiller() {
        if (filler_ >= 0)
            close(filler_);
        filler_ = -1;
    }

    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names = folder_->Leftovers();
        std::erase(names, "filler");
        return names;
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& box : RecordedMessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    std::string mountPoint_;
    bool mounted_ = false;
    int filler_ = -1;
    std::optional<DataFolder> folder_;
};

TEST_F(DiskFull, ADeletionChangesNothingAndSucceedsOnceThereIsRoom) {
    const FileState fixture = FixtureFiles();
    folder_->Write(fixture);
    ASSERT_EQ(DeleteCompanyWithOrders(1, 2), CompanyDeletion::Whole);
    const FileState after = folder_->Read();
    folder_->Write(fixture);
    Fill();
    EXPECT_EQ(DeleteCompanyWithOrders(1, 2), CompanyDeletion::Nothing);
    EXPECT_EQ(folder_->Read(), fixture);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Error, could not write the temporary file for\nthe Order file: " + Store.OrderFilePath +
                                 "\nThe file is unchanged.");
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    Free();
    EXPECT_EQ(folder_->OpenHandles(), 0) << "the filler was the only file open";
    ClearRecordedMessageBoxes();
    EXPECT_EQ(DeleteCompanyWithOrders(1, 2), CompanyDeletion::Whole);
    EXPECT_EQ(folder_->Read(), after);
    EXPECT_TRUE(Messages().empty());
}

// The order file ends part-way into its last page: the append's first bytes
// fit and the rest do not, a short write; the file is cut back to its length.
TEST_F(DiskFull, AShortAppendIsCutBackAndSucceedsOnceThereIsRoom) {
    const FileState fixture = FixtureFiles();
    folder_->Write(fixture);
    Fill();
    OrderInMemory order{OrderRecord{}, CountOrders()};
    SetFieldText(order.record.Description, "Sprockets");
    order.record.CompanyID = 3;
    EXPECT_FALSE(WriteOrder(order));
    EXPECT_EQ(folder_->Read(), fixture);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error, could not write\nthe Order file: " + Store.OrderFilePath});
    Free();
    EXPECT_EQ(folder_->OpenHandles(), 0) << "the filler was the only file open";
    ClearRecordedMessageBoxes();
    EXPECT_TRUE(WriteOrder(order));
    EXPECT_EQ(folder_->Read().orders,
              fixture.orders + std::string(reinterpret_cast<const char*>(&order.record), sizeof order.record));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DiskFull, ASettingsWriteKeepsTheOldFileAndSucceedsOnceThereIsRoom) {
    const FileState fixture = FixtureFiles();
    folder_->Write(fixture);
    Fill();
    EXPECT_FALSE(WriteSetting(Setting::TaxRate, "8.25"));
    EXPECT_EQ(folder_->Read(), fixture);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    Free();
    EXPECT_EQ(folder_->OpenHandles(), 0) << "the filler was the only file open";
    EXPECT_TRUE(WriteSetting(Setting::TaxRate, "8.25"));
    EXPECT_EQ(folder_->Read().settings, "[Vantrel]\r\nNextCompanyID=10\r\nTaxRate=8.25\r\n");
}

// A deletion in a file with a partial tail keeps a copy of the whole file
// first, once the user agreed. With room for the rewrite but not for the copy, the copy fails: the
// earlier copy stays as it was, no part of the new one is left, and the data
// file is unchanged.
TEST_F(DiskFull, ACopyThatCannotBeKeptLeavesTheEarlierCopyAndSucceedsOnceThereIsRoom) {
    FileState fixture = FixtureFiles();
    fixture.orders += "tail";
    folder_->Write(fixture);
    const std::string backup = Store.OrderFilePath + ".bak";
    std::ofstream(backup, std::ios::binary) << "the earlier copy";
    Fill(8192); // two pages: the rewrite's four records, not the copy's five as well
    EXPECT_FALSE(DeleteOrder(3));
    EXPECT_EQ(folder_->Read(), fixture);
    EXPECT_EQ(WindowsFolderTest::ReadWholeFile(backup), "the earlier copy");
    EXPECT_EQ(Leftovers(), std::vector<std::string>{"order.db.bak"});
    // The question before the first change, answered Yes, then the failure.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_NE(Messages()[0].find("ends in an incomplete record"), std::string::npos);
    EXPECT_EQ(Messages()[1],
              "Error, could not keep a copy of\nthe Order file: " + Store.OrderFilePath + "\nThe file is unchanged.");
    Free();
    EXPECT_EQ(folder_->OpenHandles(), 0) << "the filler was the only file open";
    ClearRecordedMessageBoxes();
    EXPECT_TRUE(DeleteOrder(3));
    EXPECT_EQ(WindowsFolderTest::ReadWholeFile(backup), fixture.orders);
    EXPECT_EQ(folder_->Read().orders.size(), 4 * sizeof(OrderRecord));
}

} // namespace

namespace {

// A report into a PDF file on the full disk: the reason, the earlier file as
// it was and nothing beside it; with room again, the whole file.
TEST_F(DiskFull, APdfReportKeepsTheEarlierFileAndSucceedsOnceThereIsRoom) {
    folder_->Write(FixtureFiles());
    const std::string pdf = mountPoint_ + "/report.pdf";
    std::ofstream(pdf, std::ios::binary) << "the earlier report";
    Fill();
    const std::vector<const char*> arguments = {"orders", "00/00/00", "99/99/99", "--pdf", pdf.c_str()};
    const CommandResult failed = RunCommandWithStreams(RunReportCommand, "report", arguments);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, "vantrel: " + pdf + ": could not write the PDF file: No space left on device\n");
    EXPECT_EQ(WindowsFolderTest::ReadWholeFile(pdf), "the earlier report");
    EXPECT_EQ(Leftovers(), std::vector<std::string>{"report.pdf"});
    Free();
    EXPECT_EQ(folder_->OpenHandles(), 0) << "the filler was the only file open";
    const CommandResult written = RunCommandWithStreams(RunReportCommand, "report", arguments);
    EXPECT_EQ(written.exitCode, 0) << written.err;
    const std::string bytes = WindowsFolderTest::ReadWholeFile(pdf);
    EXPECT_TRUE(bytes.starts_with("%PDF-"));
    EXPECT_TRUE(bytes.ends_with("%%EOF\n"));
    EXPECT_EQ(Leftovers(), std::vector<std::string>{"report.pdf"});
}

} // namespace
