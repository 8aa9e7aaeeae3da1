// SPDX-License-Identifier: GPL-3.0-or-later
// Another program changes a data file while a record of it is shown: a save
// or a deletion at the record's old position would hit another record. It
// writes and deletes nothing, says why, and the lists show the file as it is.
#include "app/app_state.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/dialog_buttons.h"

#include <algorithm>
#include <functional>

namespace {

// Starts the window on three companies with one order each, then rewrites a data file behind its
// back while a record is shown. The window goes on holding the old position until its next save or
// deletion, which is where the change must be noticed. The tests count the resulting messages,
// compare the files before and after closing, and check that the lists are filled anew. A last
// test makes sure that the program's own writes are not taken for outside ones.
class OutsideChange : public MainWindowTest {
public:
    void SetUp() override {
        MainWindowTest::SetUp();
        companies_ = {MakeCompany("Acme Tools", 1), MakeCompany("Bolt Works", 2), MakeCompany("Roe Supply", 3)};
        orders_ = {MakeOrder(1, "Drill bits"), MakeOrder(2, "Gloves"), MakeOrder(3, "Saw blades")};
        WriteCompanies(companies_);
        WriteOrders(orders_);
        Start();
    }

    // Another program takes the first record out of a file.
    void RemoveFirstCompanyElsewhere() { WriteCompanies({companies_[1], companies_[2]}); }
    // The later orders move up one place: Gloves goes from position 1 to 0, and position 1 now
    // holds Saw blades.
    void RemoveFirstOrderElsewhere() { WriteOrders({orders_[1], orders_[2]}); }

    int ChangedMessages() const {
        return static_cast<int>(std::count_if(
            RecordedMessageBoxes().begin(), RecordedMessageBoxes().end(), [](const RecordedMessageBox& box) {
                // Other boxes, such as the question before a deletion, are not counted.
                return box.text.find("was changed by another program") != std::string::npos && box.caption == "Vantrel";
            }));
    }

    // Opening the find dialog saves the edited record, and cancelling it leaves the same record
    // shown, so a test can save twice in a row. The dialog's action is set before the command that
    // opens it.
    void FindAndCancel() {
        SetNextDialogAction("FINDCUSTOMER", [](HWND d) { ClickDialogButton(d, IDC_FINDCANCEL); });
        Command(IDC_FINDCOMPANY);
    }

    std::vector<CompanyRecord> companies_;
    std::vector<OrderRecord> orders_;
};

TEST_F(OutsideChange, NothingIsWrittenOrDeletedAtAPositionThatNowHoldsAnotherRecord) {
    struct Case {
        const char* what;
        // The lambdas reach the fixture through this reference, which is why its members are
        // public: protected ones would not be accessible this way from a test's own class.
        std::function<void(OutsideChange&)> act;
        const char* deed;
    };
    const Case cases[] = {
        {"an edited company saved",
         [](OutsideChange& t) {
             t.PickCompany("Bolt Works");
             t.SetText(IDC_CONTACT, "Jane Roe");
             // Bolt Works was read from position 1, where Roe Supply now stands. The list has not
             // been refilled yet, so Acme Tools can still be picked, and leaving the edited
             // company triggers the save.
             t.RemoveFirstCompanyElsewhere();
             t.PickCompany("Acme Tools");
         },
         "written"},
        {"an edited order saved",
         [](OutsideChange& t) {
             t.PickCompany("Bolt Works");
             t.PickOrder(0);
             t.SetText(IDC_ORDERNUMBER, "A-77");
             t.RemoveFirstOrderElsewhere();
             t.PickCompany("Roe Supply");
         },
         "written"},
        {"a new company appended where another program appended one",
         [](OutsideChange& t) {
             t.Command(IDC_NEWCOMPANY);
             t.SetText(IDC_COMPANYNAME, "New One");
             // With three companies the new one would go to position 3, the place Zed Parts has
             // just taken.
             t.WriteCompanies({t.companies_[0], t.companies_[1], t.companies_[2], MakeCompany("Zed Parts", 9)});
             t.Command(IDC_DONECOMPANY);
         },
         "written"},
        {"a company deleted",
         [](OutsideChange& t) {
             t.PickCompany("Bolt Works");
             t.RemoveFirstCompanyElsewhere();
             // The answer must be waiting before the command, because the deletion asks first.
             SetNextMessageBoxAnswer(IDYES);
             t.Command(IDC_DELETECOMPANY);
         },
         "deleted"},
        {"an order deleted",
         [](OutsideChange& t) {
             t.PickCompany("Bolt Works");
             t.PickOrder(0);
             t.RemoveFirstOrderElsewhere();
             SetNextMessageBoxAnswer(IDYES);
             t.Command(IDC_DELETEORDER);
         },
         "deleted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already run SetUp once and will run TearDown once more at the
        // end, so this order keeps the calls paired and gives each case a fresh window and fresh
        // files.
        TearDown();
        SetUp();
        c.act(*this);
        const std::string companies = CompanyFile();
        const std::string orders = OrderFile();
        EXPECT_EQ(ChangedMessages(), 1);
        const auto told = std::find_if(
            RecordedMessageBoxes().begin(), RecordedMessageBoxes().end(),
            [](const RecordedMessageBox& box) { return box.text.find("another program") != std::string::npos; });
        // Must stop here on failure, since told is dereferenced next.
        ASSERT_NE(told, RecordedMessageBoxes().end());
        EXPECT_NE(told->text.find(std::string("Nothing was ") + c.deed), std::string::npos) << told->text;
        // What the other program left is what stays: the next saves write nothing at the old positions.
        Command(IDC_CLOSE);
        // Compared inside EXPECT_TRUE, so a failure does not print the binary contents.
        EXPECT_TRUE(CompanyFile() == companies);
        EXPECT_TRUE(OrderFile() == orders);
    }
}

TEST_F(OutsideChange, TheListsShowTheFileAsItIsNow) {
    PickCompany("Bolt Works");
    SetText(IDC_CONTACT, "Jane Roe");
    RemoveFirstCompanyElsewhere();
    PickCompany("Acme Tools");
    EXPECT_EQ(ChangedMessages(), 1);
    EXPECT_EQ(Items(IDC_COMPANYLIST), (std::vector<std::string>{"Bolt Works", "Roe Supply"}));
    PickCompany("Roe Supply");
    // Roe Supply was at position 2 before the removal; the refilled list must carry its new place.
    EXPECT_EQ(App.CurrentCompany.Position, 1);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Roe Supply");
}

// After a write the program must remember the record as it now stands on disk; otherwise its
// second save would be mistaken for another program's change.
TEST_F(OutsideChange, ARecordWrittenOnceIsWrittenAgainAtItsPlace) {
    PickCompany("Bolt Works");
    SetText(IDC_CONTACT, "Jane Roe");
    FindAndCancel();
    SetText(IDC_CONTACT, "John Doe");
    FindAndCancel();
    EXPECT_EQ(FieldText(StoredCompany(1).Contact), "John Doe");

    Command(IDC_NEWORDER);
    SetText(IDC_DESCRIPTION, "Bolts");
    Command(IDC_DONEORDER);
    SetText(IDC_DESCRIPTION, "Nuts and bolts");
    FindAndCancel();
    // Three orders were there, so the new one was appended at position 3, and the second save must
    // land on the same place.
    EXPECT_EQ(FieldText(StoredOrder(3).Description), "Nuts and bolts");
    EXPECT_EQ(ChangedMessages(), 0);
    // Still three companies and only one more order: the repeated saves overwrote their records
    // and appended nothing.
    EXPECT_EQ(CompanyFile().size(), 3 * sizeof(CompanyRecord));
    EXPECT_EQ(OrderFile().size(), 4 * sizeof(OrderRecord));
}

} // namespace
