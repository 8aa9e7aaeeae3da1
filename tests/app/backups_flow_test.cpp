// SPDX-License-Identifier: GPL-3.0-or-later
// The backups the editing steps make: before every deletion and before the
// first change of a day; a backup that fails stops the change.
#include "app/app_state.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "store/backups.h"
#include "tests/app/backups_fixture.h"

#include <cerrno>
#include <filesystem>

namespace {

// Drives deletions and saves through the main window and compares the backup sets they leave with
// the data files as they were before. A test therefore reads the files' bytes right after the
// start, makes its change, and then looks into the backups folder. Where the day matters the clock
// is moved with SetNow, because both a set's folder name and the once-a-day rule follow it.
class EditingBackups : public TwoCompaniesWithBackupsTest {};

TEST_F(EditingBackups, DeletingACompanyBacksUpFirstAndAFailedBackupStopsTheDeletion) {
    StartWithTwoCompanies();
    const std::string companies = CompanyFile();
    const std::string orders = OrderFile();
    PickCompany("Acme Tools");
    // The first copy fails as on a full disk: ENOSPC is what turns into "No space left on device."
    // in the message expected below.
    FailFileCallOf("CopyWholeFile", 1, ENOSPC);
    SetNextMessageBoxAnswer(IDYES);
    Command(IDC_DELETECOMPANY);
    EXPECT_EQ(CompanyFile(), companies);
    EXPECT_EQ(OrderFile(), orders);
    EXPECT_EQ(LastMessage(), "Error, could not back up the data files into\n" + BackupsFolder() +
                                 ":\nNo space left on device.\nThe change was not made.");
    EXPECT_EQ(Items(IDC_COMPANYLIST), (std::vector<std::string>{"Acme Tools", "Roe Supply"}));

    ClearFileFaults();
    PickCompany("Acme Tools");
    SetNextMessageBoxAnswer(IDYES);
    Command(IDC_DELETECOMPANY);
    EXPECT_EQ(Items(IDC_COMPANYLIST), std::vector<std::string>{"Roe Supply"});
    // A single set also shows that the failed attempt left no folder behind.
    ASSERT_EQ(SetFolders(), std::vector<std::string>{"20260307-142205"});
    EXPECT_EQ(ReadWholeFile(BackupsFolder() + "/20260307-142205/company.db"), companies);
    EXPECT_EQ(ReadWholeFile(BackupsFolder() + "/20260307-142205/order.db"), orders);
}

TEST_F(EditingBackups, DeletingAnOrderBacksUpFirst) {
    StartWithTwoCompanies();
    const std::string orders = OrderFile();
    PickCompany("Acme Tools");
    PickOrder(0);
    SetNextMessageBoxAnswer(IDYES);
    Command(IDC_DELETEORDER);
    EXPECT_EQ(Count(IDC_ORDERLIST), 0);
    ASSERT_EQ(SetFolders().size(), 1u);
    EXPECT_EQ(ReadWholeFile(BackupsFolder() + "/" + SetFolders()[0] + "/order.db"), orders);
}

TEST_F(EditingBackups, TheFirstSaveOfADayIsBackedUpAndTheNextOnesAreNot) {
    StartWithTwoCompanies();
    const std::string companies = CompanyFile();
    PickCompany("Acme Tools");
    SetText(IDC_CITY, "Ogdenville");
    // Choosing another company is what saves the typed city, so the backup has to be made inside
    // this step.
    PickCompany("Roe Supply");
    ASSERT_EQ(SetFolders(), std::vector<std::string>{"20260307-142205"});
    EXPECT_EQ(ReadWholeFile(BackupsFolder() + "/20260307-142205/company.db"), companies) << "made before the save";
    // Later on the same day: the second save adds no set.
    SetNow(LocalTime{{2026, 3, 7}, 18, 0, 0});
    SetText(IDC_CITY, "Shelbyville");
    PickCompany("Acme Tools");
    EXPECT_EQ(SetFolders().size(), 1u);
    // A new day alone makes no set; the first save on it does, and names it 20260308-080000.
    SetNow(LocalTime{{2026, 3, 8}, 8, 0, 0});
    PickCompany("Roe Supply");
    EXPECT_EQ(SetFolders().size(), 1u) << "nothing changed, nothing to back up";
    SetText(IDC_CITY, "Capital City");
    PickCompany("Acme Tools");
    EXPECT_EQ(SetFolders(), (std::vector<std::string>{"20260307-142205", "20260308-080000"}));
}

} // namespace
