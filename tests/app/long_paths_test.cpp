// SPDX-License-Identifier: GPL-3.0-or-later
// A windows folder with a long path: every path is used whole, from the
// settings through the main window and the record store to the report command.
#include "app/app_state.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "reports/report_command.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/command_streams.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// One test takes a windows folder of 300 bytes, more than the 260 of Windows' MAX_PATH, through a
// whole session: start, new companies and an order, a deletion and a report. SetUp builds the
// folder and names it in VANTREL_WINDIR before Start, since the program finds its settings and
// data files from there. A path cut short anywhere on the way would show as a missing file, a
// wrong size or an empty report.
constexpr std::size_t FolderLength = 300;

class LongWindowsFolder : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Three folders deep, as no one name may pass 255 bytes.
        folder_ = Folder() + "/" + std::string(120, 'w') + "/" + std::string(100, 'x') + "/";
        // The last name fills the path up to exactly 300 bytes. If Folder() has 40, the first two
        // names bring it to 263 and 37 letters are added. Folder() must stay below 77 bytes, as
        // the subtraction is unsigned and would wrap.
        folder_ += std::string(FolderLength - folder_.size(), 'y');
        ASSERT_EQ(folder_.size(), FolderLength);
        std::filesystem::create_directories(folder_);
        setenv("VANTREL_WINDIR", folder_.c_str(), 1);
    }

    std::string InFolder(const char* name) const { return folder_ + "/" + name; }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string StoredSetting(const char* key) const {
        std::string value(8192, '\0');
        // The call returns the number of characters copied, without the ending null, so the resize
        // cuts off the unused rest. A missing key gives an empty string.
        value.resize(static_cast<std::size_t>(
            GetPrivateProfileString("Vantrel", key, "", value.data(), static_cast<int>(value.size()), "VANTREL.INI")));
        return value;
    }

    std::string folder_;
};

TEST_F(LongWindowsFolder, BothDataFilesKeepTheirWholePathsFromStartToReport) {
    Start();
    EXPECT_EQ(Store.CompanyFilePath, InFolder("company.db"));
    EXPECT_EQ(Store.OrderFilePath, InFolder("order.db"));
    // The settings hold "~" for each file, while the store holds the whole path.
    EXPECT_EQ(StoredSetting("CompanyFile"), "~");
    EXPECT_EQ(StoredSetting("OrderFile"), "~");

    Command(IDC_NEWCOMPANY);
    SetText(IDC_COMPANYNAME, "Far Away Supply");
    Command(IDC_DONECOMPANY);
    Command(IDC_NEWCOMPANY);
    SetText(IDC_COMPANYNAME, "Gone Soon");
    Command(IDC_DONECOMPANY);
    PickCompany("Far Away Supply");
    Command(IDC_NEWORDER);
    SetText(IDC_DESCRIPTION, "Long cables");
    SetText(IDC_ORDERDATE, "03/02/95");
    SetText(IDC_ORDERCOST, "12.50");
    Command(IDC_DONEORDER);
    // The files hold nothing but records of a fixed size, so their sizes tell how many were saved.
    ASSERT_EQ(ReadWholeFile(InFolder("company.db")).size(), 2 * sizeof(CompanyRecord));
    ASSERT_EQ(ReadWholeFile(InFolder("order.db")).size(), sizeof(OrderRecord));

    // A deletion's temporary file lies beside the data file and is gone after.
    PickCompany("Gone Soon");
    // The answer is set beforehand, because the question comes up inside the command that follows.
    SetNextMessageBoxAnswer(IDYES);
    Command(IDC_DELETECOMPANY);
    EXPECT_EQ(ReadWholeFile(InFolder("company.db")).size(), sizeof(CompanyRecord));
    EXPECT_EQ(Items(IDC_COMPANYLIST), std::vector<std::string>{"Far Away Supply"});
    for (const std::string& name : FolderEntries())
        EXPECT_TRUE(name == "VANTREL.INI" || name == "WIN.INI" || name == "company.db" || name == "order.db" ||
                    name == "backups" || name == "company.db.lock" || name == "order.db.lock")
            << name;
    EXPECT_EQ(RecordedMessageBoxes().size(), 1u) << "only the question";

    // The range includes 03/02/95, the date of the order entered above.
    const char* arguments[] = {"report", "orders", "03/01/95", "03/31/95"};
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(RunReportCommand(4, arguments, out, err), 0);
    const std::string report = ReadStream(out);
    EXPECT_EQ(ReadStream(err), "");
    // The description comes from the order file and the name from the company file, so both were
    // found by their long paths.
    EXPECT_NE(report.find("Long cables"), std::string::npos) << report;
    EXPECT_NE(report.find("Far Away Supply"), std::string::npos) << report;
}

} // namespace
