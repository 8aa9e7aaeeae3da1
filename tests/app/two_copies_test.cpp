// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the program, each a process of its own with its own runtime
// folder, on one windows folder: the second is told who holds the files; and
// where the lock is not there to stop it, the check before a write finds the
// position the other copy changed.
#include "resources/resource_ids.h"
#include "store/records.h"
#include "tests/app/copy_process.h"
#include "tests/app/main_window_fixture.h"

#include <csignal>
#include <string>

namespace {

class TwoCopies : public MainWindowTest {
public:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteCompanies({MakeCompany("Acme Tools", 1), MakeCompany("Roe Supply", 2), MakeCompany("Zeta Parts", 3)});
        WriteOrders({MakeOrder(1, "Drill bits"), MakeOrder(3, "Gloves")});
    }

    static void End(CopyProcess& copy) {
        copy.Signal(SIGTERM);
        EXPECT_EQ(copy.WaitForExit(), 0);
    }
};

TEST_F(TwoCopies, TheSecondIsToldWhoHoldsTheFilesAndItsNoLeavesTheFirstRunning) {
    const std::string companies = CompanyFile();
    const std::string orders = OrderFile();
    CopyProcess first(Folder(), PathOf("run-a"));
    ASSERT_TRUE(first.Answers());

    CopyProcess second(Folder(), PathOf("run-b"));
    const std::optional<std::string> box = second.WaitFor("box ");
    ASSERT_TRUE(box);
    EXPECT_EQ(
        box->rfind("box The Company file: " + PathOf("company.db") + "\\nis in use by another copy of Vantrel (", 0),
        0u)
        << *box;
    EXPECT_NE(box->find(", process " + std::to_string(first.Pid()) + ")."), std::string::npos) << *box;
    EXPECT_NE(box->find("Open the files for viewing only? No ends Vantrel."), std::string::npos) << *box;
    second.Send("answer " + std::to_string(IDNO));
    EXPECT_EQ(second.WaitForExit(), 0);

    EXPECT_TRUE(first.Answers()) << "the first copy runs on";
    End(first);
    EXPECT_TRUE(CompanyFile() == companies);
    EXPECT_TRUE(OrderFile() == orders);
}

// The second copy goes past the lock (a seam): it deletes the first company,
// and the first copy's save of its edited company at the old position would
// land on the company that moved there.
TEST_F(TwoCopies, PastTheLockTheCheckBeforeWritingFindsThePositionTheOtherChanged) {
    CopyProcess first(Folder(), PathOf("run-a"));
    ASSERT_TRUE(first.Answers());
    first.Send("pick Roe Supply");
    first.Send("type " + std::to_string(IDC_CONTACT) + " Jane Roe");
    ASSERT_TRUE(first.WaitFor("done type"));

    CopyProcess second(Folder(), PathOf("run-b"), {"--ignore-locks"});
    ASSERT_TRUE(second.Answers());
    second.Send("pick Acme Tools");
    second.Send("click " + std::to_string(IDC_DELETECOMPANY));
    ASSERT_TRUE(second.WaitFor("box Delete company and all its orders?"));
    second.Send("answer " + std::to_string(IDYES));
    ASSERT_TRUE(second.WaitFor("done click"));
    ASSERT_EQ(CompanyFile().size(), 2 * sizeof(CompanyRecord));
    const std::string companies = CompanyFile();
    const std::string orders = OrderFile();
    EXPECT_EQ(FieldText(StoredCompany(1).CompanyName), "Zeta Parts");

    first.Send("pick Zeta Parts");
    const std::optional<std::string> told = first.WaitFor("box ");
    ASSERT_TRUE(told);
    EXPECT_NE(told->find("was changed by another program since it was read."), std::string::npos) << *told;
    first.Send("answer " + std::to_string(IDOK));
    ASSERT_TRUE(first.WaitFor("done pick Zeta Parts"));
    EXPECT_TRUE(CompanyFile() == companies) << "nothing was written over Zeta Parts";

    End(first);
    End(second);
    EXPECT_TRUE(CompanyFile() == companies) << "nor at the close";
    EXPECT_TRUE(OrderFile() == orders);
    EXPECT_EQ(FieldText(StoredCompany(0).CompanyName), "Roe Supply");
    EXPECT_EQ(FieldText(StoredCompany(1).CompanyName), "Zeta Parts");
}

} // namespace
