// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window's system menu on the data files as a
// whole, driven as the user drives them.
#include "app/app_state.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "store/backups.h"
#include "tests/app/main_window_fixture.h"

#include <cerrno>
#include <filesystem>

namespace {

class DataCommands : public MainWindowTest {
protected:
    void StartWithTwoCompanies() {
        SetNow(LocalTime{{2026, 3, 7}, 14, 22, 5});
        WriteCompanies({MakeCompany("Acme Tools", 1, "Jane Roe"), MakeCompany("Roe Supply", 2)});
        WriteOrders({MakeOrder(1, "Drill bits", "Shipped"), MakeOrder(2, "Gloves", "Arrived")});
        Start();
    }

    std::vector<std::string> SetFolders() const {
        std::vector<std::string> names;
        if (FileExists(BackupsFolder()))
            for (const auto& entry : std::filesystem::directory_iterator(BackupsFolder()))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string LastMessage() {
        return RecordedMessageBoxes().empty() ? std::string() : RecordedMessageBoxes().back().text;
    }
};

TEST_F(DataCommands, TheSystemMenuOffersRestoreBackup) {
    StartWithTwoCompanies();
    EXPECT_EQ(SystemMenuTexts(Main()),
              (std::vector<std::string>{"", "&Restore Backup...", "Find &Order...", "&About..."}));
}

TEST_F(DataCommands, RestoreListsTheSetsAndTheListsThenShowTheRestoredData) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    SetNextMessageBoxAnswer(IDYES);
    Command(IDC_DELETECOMPANY); // backed up first, with both companies
    EXPECT_EQ(Items(IDC_COMPANYLIST), std::vector<std::string>{"Roe Supply"});
    SetNow(LocalTime{{2026, 3, 7}, 15, 0, 0});

    std::vector<std::string> listed;
    std::string folderText;
    SetNextDialogAction("RESTOREBACKUP", [&](HWND dialog) {
        const int count = static_cast<int>(SendDlgItemMessage(dialog, IDC_BACKUPLIST, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[200] = "";
            SendDlgItemMessage(dialog, IDC_BACKUPLIST, LB_GETTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(text));
            listed.push_back(text);
        }
        folderText = ShownText(GetDlgItem(dialog, IDC_BACKUPFOLDER));
        UserSelectListItem(GetDlgItem(dialog, IDC_BACKUPLIST), 0);
        UserClick(GetDlgItem(dialog, IDC_RESTORE));
    });
    SetNextMessageBoxAnswer(IDYES);
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Restore Backup..."));
    EXPECT_EQ(listed, std::vector<std::string>{"03/07/2026 14:22:05   2 companies, 2 orders"});
    EXPECT_EQ(folderText, "Kept in " + BackupsFolder() + ".");
    EXPECT_EQ(LastMessage(), "Restore the backup of 03/07/2026 14:22:05?\n\nIt holds 2 companies and 2 orders. Your "
                             "companies and orders as they are now are backed up first.");
    EXPECT_EQ(Items(IDC_COMPANYLIST), (std::vector<std::string>{"Acme Tools", "Roe Supply"}));
    EXPECT_EQ(Selected(IDC_COMPANYLIST), -1);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "");
    EXPECT_EQ(Count(IDC_ORDERLIST), 0);
    EXPECT_FALSE(Enabled(IDC_NEWORDER));
    EXPECT_EQ(SetFolders(), (std::vector<std::string>{"20260307-142205", "20260307-150000"}));
    PickCompany("Acme Tools");
    EXPECT_EQ(Items(IDC_ORDERLIST), std::vector<std::string>{"Drill bits"});
    EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(DataCommands, RestoreDuringANewCompanyKeepsItInTheBackupAndEndsTheNewCompany) {
    StartWithTwoCompanies();
    ASSERT_TRUE(BackUpDataFiles());
    SetNow(LocalTime{{2026, 3, 7}, 16, 0, 0});
    Command(IDC_NEWCOMPANY);
    SetText(IDC_COMPANYNAME, "Half Typed");
    SetNextDialogAction("RESTOREBACKUP", [](HWND dialog) {
        UserSelectListItem(GetDlgItem(dialog, IDC_BACKUPLIST), 0);
        UserClick(GetDlgItem(dialog, IDC_RESTORE));
    });
    SetNextMessageBoxAnswer(IDYES);
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Restore Backup..."));
    EXPECT_EQ(Items(IDC_COMPANYLIST), (std::vector<std::string>{"Acme Tools", "Roe Supply"}));
    EXPECT_EQ(App.EditMode, ModeNormal);
    EXPECT_FALSE(Visible(IDC_DONECOMPANY));
    EXPECT_TRUE(Enabled(IDC_COMPANYLIST));
    EXPECT_TRUE(Enabled(IDC_NEWCOMPANY));
    const std::vector<BackupSet> sets = ListBackupSets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].companies, 3) << "the company being typed was saved into the backup of the present files";
}

TEST_F(DataCommands, RestoreWithNoBackupsOffersNothingAndNoLeavesTheFiles) {
    StartWithTwoCompanies();
    bool restoreEnabled = true;
    std::string folderText;
    SetNextDialogAction("RESTOREBACKUP", [&](HWND dialog) {
        restoreEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_RESTORE)) != FALSE;
        folderText = ShownText(GetDlgItem(dialog, IDC_BACKUPFOLDER));
        UserClick(GetDlgItem(dialog, IDC_RESTORECANCEL));
    });
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Restore Backup..."));
    EXPECT_FALSE(restoreEnabled);
    EXPECT_EQ(folderText, "No backups have been made yet. They will be kept in " + BackupsFolder() + ".");

    ASSERT_TRUE(BackUpDataFiles());
    WriteCompanies({MakeCompany("Other", 5)});
    const std::string companies = CompanyFile();
    bool openAfterNo = false;
    SetNextDialogAction("RESTOREBACKUP", [&](HWND dialog) {
        SetNextMessageBoxAnswer(IDNO);
        UserClick(GetDlgItem(dialog, IDC_RESTORE));
        openAfterNo = IsWindow(dialog) && IsWindowVisible(dialog);
        UserClick(GetDlgItem(dialog, IDC_RESTORECANCEL));
    });
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Restore Backup..."));
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(CompanyFile(), companies);
    EXPECT_EQ(UnansweredDialogs(), 0);
}

} // namespace
