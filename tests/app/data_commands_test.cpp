// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window's system menu on the data files as a
// whole, driven as the user drives them.
#include "app/app_state.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "store/backups.h"
#include "tests/app/backups_fixture.h"

#include <cerrno>
#include <filesystem>

namespace {

// Drives Export, Import and Restore Backup through the main window's system menu and checks the
// message boxes, the lists and the stored files. The dialogs open inside the menu call, so a test
// first queues what will be done in them (the TRANSFER or RESTOREBACKUP action, the file name, the
// answer to a question), then chooses the item and looks at the result. UnansweredDialogs() being
// 0 at the end of several tests shows that no dialog came up without such an answer. The fixture
// supplies two companies, their orders and the clock that names the backup sets.
class DataCommands : public TwoCompaniesWithBackupsTest {
protected:
    // The button of the TRANSFER dialog that the next Export or Import presses.
    static void ChooseRecords(int button) {
        // The action is kept until the next TRANSFER dialog opens, so this call has to come before
        // the menu item is chosen. The button is captured by value because the lambda runs after
        // this function has returned.
        SetNextDialogAction("TRANSFER", [button](HWND dialog) { UserClick(GetDlgItem(dialog, button)); });
    }
};

TEST_F(DataCommands, TheSystemMenuOffersExportImportAndRestoreBackup) {
    StartWithTwoCompanies();
    EXPECT_EQ(SystemMenuTexts(Main()),
              (std::vector<std::string>{"", "&Export...\tF6", "&Import...\tF7", "&Restore Backup...\tF8",
                                        "Find &Order...\tShift+F3", "&About...\tShift+F1"}));
}

TEST_F(DataCommands, ExportWritesTheChosenFileAndSaysHowManyRecords) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    // The city is typed but not yet saved when the export begins. Its presence in the file below
    // shows that the edit is stored before the records are written out.
    SetText(IDC_CITY, "Ogdenville");
    ChooseRecords(IDC_TRANSFERCOMPANIES);
    // The name is given without an extension, and the file is then read as vendors.csv: the export
    // adds the ending itself.
    SetNextSaveFileName(PathOf("vendors").c_str());
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Export..."));
    const std::string csv = ReadWholeFile(PathOf("vendors.csv"));
    EXPECT_TRUE(csv.starts_with("CompanyName,")) << csv;
    EXPECT_NE(csv.find("Acme Tools,,,Ogdenville,"), std::string::npos) << "the shown company is saved first";
    ASSERT_FALSE(RecordedMessageBoxes().empty());
    EXPECT_EQ(LastMessage(), "Exported 2 companies to\n" + PathOf("vendors.csv") + ".");
    EXPECT_EQ(RecordedMessageBoxes().back().type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(DataCommands, CancelInEitherDialogExportsNothing) {
    StartWithTwoCompanies();
    // The first round ends in the TRANSFER dialog. The second gets past it by choosing orders and
    // ends at the file name. Neither may leave a message box behind, not even one that reports a
    // failure.
    ChooseRecords(IDC_TRANSFERCANCEL);
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Export..."));
    ChooseRecords(IDC_TRANSFERORDERS);
    SetNextSaveFileName("");
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Export..."));
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(DataCommands, AFailedExportIsToldWithItsReason) {
    StartWithTwoCompanies();
    ChooseRecords(IDC_TRANSFERORDERS);
    // The folder "missing" is not created, so opening the file fails and the system's own reason
    // appears in the middle of the box.
    SetNextSaveFileName(PathOf("missing/orders.csv").c_str());
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Export..."));
    EXPECT_EQ(LastMessage(), "Error, could not write the file " + PathOf("missing/orders.csv") +
                                 ":\nNo such file or directory.\nNothing was exported.");
    EXPECT_EQ(RecordedMessageBoxes().back().type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
}

TEST_F(DataCommands, ImportAddsTheRowsAndTheListsShowThemWhileTheShownCompanyStays) {
    StartWithTwoCompanies();
    PickCompany("Roe Supply");
    // Aaron Parts sorts before the shown company, which moves Roe Supply from index 1 to index 2
    // of the list. The selection has to follow the company, not its old position.
    WriteWholeFile(PathOf("new.csv"), "CompanyName,City\r\nAaron Parts,Boston\r\nZed Ltd,Austin\r\n");
    ChooseRecords(IDC_TRANSFERCOMPANIES);
    SetNextOpenFileName(PathOf("new.csv").c_str());
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Import..."));
    EXPECT_EQ(LastMessage(), "Added 2 companies.");
    EXPECT_EQ(Items(IDC_COMPANYLIST), (std::vector<std::string>{"Aaron Parts", "Acme Tools", "Roe Supply", "Zed Ltd"}));
    EXPECT_EQ(ItemText(IDC_COMPANYLIST, Selected(IDC_COMPANYLIST)), "Roe Supply");
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Roe Supply");
    // StoredCompany counts from 0 in file order, so 3 is the second imported row, Zed Ltd. The
    // unary plus hands EXPECT_EQ a plain value instead of a reference to the field.
    EXPECT_EQ(+StoredCompany(3).CompanyID, 4);

    // The company is written in lower case on purpose: the row must still find "Roe Supply", so
    // names are matched without regard to case.
    WriteWholeFile(PathOf("orders.csv"), "Description,Company\r\nBolts,roe supply\r\n");
    ChooseRecords(IDC_TRANSFERORDERS);
    SetNextOpenFileName(PathOf("orders.csv").c_str());
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Import..."));
    EXPECT_EQ(LastMessage(), "Added 1 order.");
    EXPECT_EQ(Items(IDC_ORDERLIST), (std::vector<std::string>{"[Gloves]", "Bolts"}));
}

// An update that changes the company and the order on show: the window shows
// them as imported, so an edit typed next is saved over the imported fields
// rather than refused as a change by another program.
TEST_F(DataCommands, AnUpdateShowsTheShownRecordsAsImportedAndKeepsWhatIsTypedNext) {
    SetNow(LocalTime{{2026, 3, 7}, 14, 22, 5});
    OrderRecord gloves = MakeOrder(2, "Gloves", "Shipped");
    // The imported row carries the same number G-1 but another description and status. The number
    // is what lets it count as an update of this order and not as an added one.
    SetFieldText(gloves.OrderNumber, "G-1");
    WriteCompanies({MakeCompany("Acme Tools", 1), MakeCompany("Roe Supply", 2)});
    WriteOrders({MakeOrder(1, "Drill bits"), gloves});
    Start();
    PickCompany("Roe Supply");
    PickOrder(0);
    WriteWholeFile(PathOf("companies.csv"), "CompanyName,City,CompanyID\r\nRoe Supply,Shelbyville,2\r\n");
    WriteWholeFile(PathOf("orders.csv"),
                   "Description,OrderNumber,Status,Company,CompanyID\r\nWork gloves,G-1,Arrived,Roe Supply,2\r\n");
    // The update choice is clicked before the records button, since that button ends the dialog
    // and moves on to the file name.
    const auto update = [](int button) {
        SetNextDialogAction("TRANSFER", [button](HWND dialog) {
            UserClick(GetDlgItem(dialog, IDC_TRANSFERUPDATE));
            UserClick(GetDlgItem(dialog, button));
        });
    };
    update(IDC_TRANSFERCOMPANIES);
    SetNextOpenFileName(PathOf("companies.csv").c_str());
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Import..."));
    ASSERT_EQ(LastMessage(), "Companies: 0 added, 1 updated, 0 unchanged.");
    update(IDC_TRANSFERORDERS);
    SetNextOpenFileName(PathOf("orders.csv").c_str());
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Import..."));
    ASSERT_EQ(LastMessage(), "Orders: 0 added, 1 updated, 0 unchanged.");
    EXPECT_EQ(Text(IDC_CITY), "Shelbyville");
    EXPECT_EQ(Text(IDC_DESCRIPTION), "Work gloves");
    EXPECT_EQ(Text(IDC_STATUS), "Arrived");
    EXPECT_EQ(ItemText(IDC_ORDERLIST, Selected(IDC_ORDERLIST)), "[Work gloves]");

    // Picking another company saves the pending edits. If the window still held the records from
    // before the import, that save would be refused with a box, so the number of boxes must stay
    // the same.
    const std::size_t boxes = RecordedMessageBoxes().size();
    SetText(IDC_ADDRESS2, "Suite 4");
    SetText(IDC_ORDERNOTES, "Left at the door");
    PickCompany("Acme Tools");
    EXPECT_EQ(RecordedMessageBoxes().size(), boxes) << LastMessage();
    // Both halves are checked: the imported city is still there and the typed address was added to
    // it. A save from stale fields would have put the old city back.
    EXPECT_EQ(FieldText(StoredCompany(1).City), "Shelbyville");
    EXPECT_EQ(FieldText(StoredCompany(1).Address2), "Suite 4");
    EXPECT_EQ(FieldText(StoredOrder(1).Description), "Work gloves");
    EXPECT_EQ(FieldText(StoredOrder(1).OrderNotes), "Left at the door");
}

TEST_F(DataCommands, AnImportDuringANewCompanySavesItAndEndsTheNewCompany) {
    StartWithTwoCompanies();
    Command(IDC_NEWCOMPANY);
    SetText(IDC_COMPANYNAME, "Half Typed");
    WriteWholeFile(PathOf("new.csv"), "CompanyName\r\nZed Ltd\r\n");
    ChooseRecords(IDC_TRANSFERCOMPANIES);
    SetNextOpenFileName(PathOf("new.csv").c_str());
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Import..."));
    // The half-typed company is saved as part of leaving the new company, so it is not counted
    // among the imported ones: the list grows by two, the message says one.
    EXPECT_EQ(LastMessage(), "Added 1 company.");
    EXPECT_EQ(App.EditMode, ModeNormal);
    EXPECT_FALSE(Visible(IDC_DONECOMPANY));
    EXPECT_TRUE(Enabled(IDC_COMPANYLIST));
    EXPECT_EQ(Items(IDC_COMPANYLIST), (std::vector<std::string>{"Acme Tools", "Half Typed", "Roe Supply", "Zed Ltd"}));
    EXPECT_EQ(ItemText(IDC_COMPANYLIST, Selected(IDC_COMPANYLIST)), "Half Typed");
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Half Typed");
}

TEST_F(DataCommands, ARefusedImportNamesTheRowsAndChangesNothing) {
    StartWithTwoCompanies();
    const std::string orders = OrderFile();
    WriteWholeFile(PathOf("orders.csv"), "Description,Company\r\nBolts,Nobody\r\n");
    ChooseRecords(IDC_TRANSFERORDERS);
    SetNextOpenFileName(PathOf("orders.csv").c_str());
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Import..."));
    EXPECT_EQ(LastMessage(), "Nothing was imported: 1 row cannot be taken.\nline 2: no company is named \"Nobody\"");
    EXPECT_EQ(RecordedMessageBoxes().back().type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(OrderFile(), orders);
}

// The boxes show a file's path as the system names it, beside a text that a
// file gave in Windows-1252, each as it reads: "zoë" never as "zoÃ«".
TEST_F(DataCommands, TheBoxesNameFilesAsTheSystemDoesAndTextsAsTheyRead) {
    StartWithTwoCompanies();
    const std::string folder = PathOf("zo\xC3\xAB");
    std::filesystem::create_directory(folder);
    ChooseRecords(IDC_TRANSFERCOMPANIES);
    SetNextSaveFileName((folder + "/vendors.csv").c_str());
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Export..."));
    ASSERT_FALSE(RecordedMessageBoxes().empty());
    EXPECT_EQ(RecordedMessageBoxes().back().shown, "Exported 2 companies to\n" + folder + "/vendors.csv.");

    // The byte F6 is "ö" in Windows-1252 but is not valid UTF-8 here, which makes the import fall
    // back to Windows-1252. The literal is split because the "b" of "body" is a hex digit and
    // would otherwise be read as part of the escape.
    WriteWholeFile(folder + "/orders.csv", "Description,Company\r\nBolts,N\xF6"
                                           "body\r\n");
    ChooseRecords(IDC_TRANSFERORDERS);
    SetNextOpenFileName((folder + "/orders.csv").c_str());
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Import..."));
    EXPECT_EQ(RecordedMessageBoxes().back().shown,
              "Nothing was imported: 1 row cannot be taken.\nline 2: no company is named \"N\xC3\xB6"
              "body\"\nThe file " +
                  folder + "/orders.csv is not UTF-8: it was read as Windows-1252.");
}

// The Restore Backup dialog names the backups folder as the system names it:
// UTF-8 as it reads, a byte that is no UTF-8 as U+FFFD, an "&" as it is.
TEST_F(DataCommands, TheRestoreDialogNamesTheBackupsFolderAsTheSystemDoes) {
    // One name holds all three cases: C3 AB is a valid "ë", the "&" could be taken for a mnemonic
    // mark in a dialog text, and the lone E9 is not UTF-8, so it is expected below as EF BF BD,
    // the UTF-8 form of U+FFFD.
    const std::string folder = PathOf("zo\xC3\xAB & caf\xE9");
    std::filesystem::create_directory(folder);
    UseWindowsFolder(folder.c_str());
    Start();
    std::string shown;
    // The text has to be read inside the action, because the dialog is gone once the menu call
    // returns. Escape closes it without a restore.
    SetNextDialogAction("RESTOREBACKUP", [&shown](HWND dialog) {
        shown = ShownText(GetDlgItem(dialog, IDC_BACKUPFOLDER));
        UserPressKey(dialog, VK_ESCAPE);
    });
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Restore Backup..."));
    EXPECT_EQ(shown, "No backups have been made yet. They will be kept in " + PathOf("zo\xC3\xAB & caf\xEF\xBF\xBD") +
                         "/backups.");
}

TEST_F(DataCommands, RestoreListsTheSetsAndTheListsThenShowTheRestoredData) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    SetNextMessageBoxAnswer(IDYES);
    Command(IDC_DELETECOMPANY); // backed up first, with both companies
    EXPECT_EQ(Items(IDC_COMPANYLIST), std::vector<std::string>{"Roe Supply"});
    // The clock moves on so that the backup made by the restore gets a folder of its own,
    // 20260307-150000, beside 20260307-142205 from the deletion.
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
    // This answers the question that Restore raises while its dialog is still open, so it is
    // queued before the menu item is chosen.
    SetNextMessageBoxAnswer(IDYES);
    ASSERT_TRUE(UserChooseSystemMenuItem(Main(), "&Restore Backup..."));
    // The set counts two companies although the list above shows one, since it was made before the
    // deletion took effect.
    EXPECT_EQ(listed, std::vector<std::string>{"03/07/26 14:22:05   2 companies, 2 orders"});
    EXPECT_EQ(folderText, "Kept in " + BackupsFolder() + ".");
    EXPECT_EQ(LastMessage(), "Restore the backup of 03/07/26 14:22:05?\n\nIt holds 2 companies and 2 orders. Your "
                             "companies and orders as they are now are backed up first.");
    EXPECT_EQ(RecordedMessageBoxes().back().caption, "Vantrel") << "as the program's other questions";
    EXPECT_EQ(Items(IDC_COMPANYLIST), (std::vector<std::string>{"Acme Tools", "Roe Supply"}));
    // After a restore no company is shown. The fields and the order list are emptied too, and New
    // Order is disabled, until a company is picked again.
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
    // This gives the restore a set with two companies to go back to. The later clock time below
    // then keeps the second set apart from it.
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
    // The newest set comes first. It holds the two companies and "Half Typed", 3 in all, while the
    // restored list above is back to two.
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
    // The files now differ from the backup, so a restore carried out in spite of No would change
    // the company file and fail the comparison below.
    WriteCompanies({MakeCompany("Other", 5)});
    const std::string companies = CompanyFile();
    bool openAfterNo = false;
    SetNextDialogAction("RESTOREBACKUP", [&](HWND dialog) {
        // The answer is queued inside the action, right before the click that raises the question.
        // Whether the dialog outlived the No must be noted before the Cancel click closes it.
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
