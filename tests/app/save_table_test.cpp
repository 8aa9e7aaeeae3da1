// SPDX-License-Identifier: GPL-3.0-or-later
// Which events write which current record, read from the files' bytes.
#include "app/app_state.h"
#include "app/form_mapping.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/dialog_buttons.h"

#include <functional>

namespace {

// Starts the main window on a small set of stored records, edits fields on the screen and then
// reads company.db and order.db to see which record a given event wrote. SetUp leaves the first
// company and its first order current, and EditBoth puts one unsaved change into each. The table
// test runs one event after another over that state and compares both files with copies taken
// before the edits. The remaining tests follow new records, edits that are taken back, and writes
// that are made to fail.
class SaveTable : public MainWindowTest {
protected:
    // The files have to exist before Start, and the company is picked before the order because
    // PickOrder(0) means the first row listed for that company. Both picks land on record 0 of
    // their files, which the tests read back.
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteCompanies({MakeCompany("Acme Tools", 1, "Jane Roe"), MakeCompany("Roe Supply", 2)});
        WriteOrders({MakeOrder(1, "Drill bits", "Shipped"), MakeOrder(2, "Gloves", "Arrived")});
        Start();
        PickCompany("Acme Tools");
        PickOrder(0);
    }

    // The dialog of that template is cancelled as soon as it opens.
    static void CancelNext(const char* templateName) {
        // The action is laid down in advance, so CancelNext has to be called before the command
        // that opens the dialog.
        SetNextDialogAction(templateName, [](HWND dialog) { UserPressKey(dialog, VK_ESCAPE); });
    }

    // Both current records edited on the screen, not yet saved.
    void EditBoth() {
        SetText(IDC_ADDRESS1, "1 New Street");
        SetText(IDC_ORDERNUMBER, "A-77");
    }
};

} // namespace

TEST_F(SaveTable, EachEventWritesWhatItShould) {
    // Each row runs act on a screen holding both edits; the two flags say whether the company edit
    // and the order edit must then be in their files. The event text only labels a failure.
    struct Case {
        const char* event;
        std::function<void(SaveTable&)> act;
        bool companySaved;
        bool orderSaved;
    };
    const Case cases[] = {
        {"company selection", [](SaveTable& t) { t.PickCompany("Roe Supply"); }, true, true},
        {"New company", [](SaveTable& t) { t.Command(IDC_NEWCOMPANY); }, true, true},
        {"New order", [](SaveTable& t) { t.Command(IDC_NEWORDER); }, true, true},
        {"Find company (cancelled)",
         [](SaveTable& t) {
             SetNextDialogAction("FINDCUSTOMER", [](HWND d) { ClickDialogButton(d, IDC_FINDCANCEL); });
             t.Command(IDC_FINDCOMPANY);
         },
         true, true},
        {"Close", [](SaveTable& t) { t.Command(IDC_CLOSE); }, true, true},
        {"closing through the system menu", [](SaveTable& t) { SendMessage(t.Main(), WM_CLOSE, 0, 0); }, true, true},
        {"the close box", [](SaveTable& t) { UserClickCloseBox(t.Main()); }, true, true},
        {"Alt+F4", [](SaveTable& t) { UserPressKeyWithAlt(t.Main(), VK_F4); }, true, true},
        {"order selection", [](SaveTable& t) { t.PickOrder(0); }, false, true},
        {"Delete order (No)",
         [](SaveTable& t) {
             // The answer must be waiting before the command runs, since the question comes up
             // inside it. Even with No, the company edit has been saved by then and the order edit
             // has not.
             SetNextMessageBoxAnswer(IDNO);
             t.Command(IDC_DELETEORDER);
         },
         true, false},
        {"Delete company (No)",
         [](SaveTable& t) {
             SetNextMessageBoxAnswer(IDNO);
             t.Command(IDC_DELETECOMPANY);
         },
         false, false},
        {"tax guess", [](SaveTable& t) { t.Command(IDC_TAXGUESS); }, false, false},
        {"total", [](SaveTable& t) { t.Notify(IDC_ORDERCOST, EN_KILLFOCUS); }, false, false},
        {"arrival date",
         [](SaveTable& t) {
             SendMessage(t.Main(), StatusCheckMessage, 0, 0);
             PumpMessages();
         },
         false, false},
        {"help", [](SaveTable& t) { t.Command(IDC_HELP); }, false, false},
        {"F1", [](SaveTable& t) { UserPressKey(t.Main(), VK_F1); }, false, false},
        {"F5, through the company selection",
         [](SaveTable& t) {
             // A 1 in the high word of WM_COMMAND's wParam marks a command that came from an
             // accelerator key; a menu choice would carry 0.
             SendMessage(t.Main(), WM_COMMAND, MAKEWPARAM(IDM_NEXTOUTSTANDING, 1), 0);
             PumpMessages();
         },
         true, true},
        {"dial",
         [](SaveTable& t) {
             // The typed number is one more unsaved edit; the comparison of whole files below
             // would show it if dialing wrote the order.
             t.SetText(IDC_ORDERPHONE, "555");
             t.CancelNext("DIAL");
             t.Command(IDC_DIALORDER);
         },
         false, false},
        {"envelope",
         [](SaveTable& t) {
             t.CancelNext("PRINTENVELOPE");
             t.Command(IDC_ENVELOPE);
         },
         false, false},
        {"label",
         [](SaveTable& t) {
             t.CancelNext("PRINTLABEL");
             t.Command(IDC_LABEL);
         },
         false, false},
        {"memo",
         [](SaveTable& t) {
             RecordExecs(33);
             t.Command(IDC_MEMO);
         },
         false, false},
        {"setup",
         [](SaveTable& t) {
             t.CancelNext("SETUP");
             t.Command(IDC_SETUP);
         },
         false, false},
        {"reports",
         [](SaveTable& t) {
             t.CancelNext("DATE");
             t.Command(IDC_REPORTS);
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Every row needs fresh files and a fresh window, because the row before may have saved
        // its edits or closed the window. The framework has already run SetUp once and runs
        // TearDown once more at the end, so tearing down first keeps the calls in pairs.
        TearDown();
        SetUp();
        const std::string companies = CompanyFile();
        const std::string orders = OrderFile();
        EditBoth();
        c.act(*this);
        const CompanyRecord acme = StoredCompany(0);
        const OrderRecord drillBits = StoredOrder(0);
        // Comparing the result of the test with the flag checks both directions: the edit must be
        // there when true and must be missing when false.
        EXPECT_EQ(FieldText(acme.Address1) == "1 New Street", c.companySaved);
        EXPECT_EQ(FieldText(drillBits.OrderNumber) == "A-77", c.orderSaved);
        // A missing edit alone does not prove that nothing was written, so the whole file must
        // also equal the copy taken before EditBoth.
        if (!c.companySaved) {
            EXPECT_EQ(CompanyFile(), companies);
        }
        if (!c.orderSaved) {
            EXPECT_EQ(OrderFile(), orders);
        }
        EXPECT_EQ(UnansweredDialogs(), 0);
    }
}

TEST_F(SaveTable, DoneForANewCompanyWritesTheCompanyOnly) {
    Command(IDC_NEWCOMPANY);
    // The copy is taken after New company, which itself saves both current records. Taken earlier,
    // it could not tell that write from one made by Done.
    const std::string orders = OrderFile();
    SetText(IDC_COMPANYNAME, "Brand New");
    SetText(IDC_ORDERNUMBER, "Z-1");
    Command(IDC_DONECOMPANY);
    // The two companies of SetUp hold positions 0 and 1, so the new one is appended at 2.
    EXPECT_EQ(FieldText(StoredCompany(2).CompanyName), "Brand New");
    EXPECT_EQ(OrderFile(), orders);
}

TEST_F(SaveTable, DoneForANewOrderWritesTheOrderOnly) {
    Command(IDC_NEWORDER);
    const std::string companies = CompanyFile();
    SetText(IDC_DESCRIPTION, "Hammer");
    SetText(IDC_ADDRESS1, "typed while disabled");
    Command(IDC_DONEORDER);
    EXPECT_EQ(CompanyFile(), companies);
    const OrderRecord hammer = StoredOrder(2);
    EXPECT_EQ(FieldText(hammer.Description), "Hammer");
    // The plus sign turns the field into a plain value, so EXPECT_EQ does not bind a reference to
    // a member of the record. The 1 is the ID of Acme Tools, the company current when the order
    // was begun.
    EXPECT_EQ(+hammer.CompanyID, 1);
    EXPECT_EQ(FieldText(hammer.Status), "Not Shipped");
    // It stays current: later edits go into the same record.
    SetText(IDC_DESCRIPTION, "Hammer, claw");
    PickOrder(0);
    EXPECT_EQ(FieldText(StoredOrder(2).Description), "Hammer, claw");
    // Two orders from SetUp and Hammer make three; a fourth record would mean the later edit had
    // been appended instead of written in place.
    EXPECT_EQ(OrderFile().size(), 3 * sizeof(OrderRecord));
}

TEST_F(SaveTable, AnUnchangedCompanyIsNotWrittenAndARestoredEditIsNotEither) {
    const std::string companies = CompanyFile();
    const std::uint32_t reference = App.CompanyReferenceChecksum;
    EXPECT_EQ(reference, CompanyChecksum(App.CurrentCompany));
    SetText(IDC_CONTACT, "Jane Doe");
    // This puts back the contact SetUp stored, so the record's contents match the reference
    // checksum again although the field was edited twice.
    SetText(IDC_CONTACT, "Jane Roe");
    // Any attempt to open a file for writing would fail and say so.
    FailFileCallOf("_lopen", 1, 13 /* EACCES */, true);
    SaveCompanyIfChanged(Main());
    ClearFileFaults();
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    EXPECT_EQ(App.CompanyReferenceChecksum, reference);
    EXPECT_EQ(CompanyFile(), companies);
}

TEST_F(SaveTable, TheCaseOfOneLetterCountsAsAChange) {
    SetText(IDC_CONTACT, "Jane roe");
    PickCompany("Roe Supply");
    EXPECT_EQ(FieldText(StoredCompany(0).Contact), "Jane roe");
}

TEST_F(SaveTable, AFailedSaveAtCloseIsReportedOnce) {
    EditBoth();
    const std::string companies = CompanyFile();
    const std::string orders = OrderFile();
    // With true the fault stays on after the first failing call, so the order's write fails like
    // the company's.
    FailFileCallOf("_lwrite", 1, 28 /* ENOSPC */, true);
    Command(IDC_CLOSE);
    EXPECT_EQ(CompanyFile(), companies);
    EXPECT_EQ(OrderFile(), orders);
    // One failed write of each record, one message each.
    ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text, "Error, could not write\nthe Company file: " + PathOf("company.db"));
    EXPECT_EQ(RecordedMessageBoxes()[1].text, "Error, could not write\nthe Order file: " + PathOf("order.db"));
    EXPECT_FALSE(IsWindow(App.MainWindow));
}

TEST_F(SaveTable, AFailedWriteIsTriedAgainAtTheNextSave) {
    SetText(IDC_ADDRESS1, "1 New Street");
    // Without the last argument only the first write fails, which leaves the retry free to
    // succeed.
    FailFileCallOf("_lwrite", 1, 28 /* ENOSPC */);
    // Find saves and leaves the fields as they are; the company pick saves again.
    CancelNext("FINDCUSTOMER");
    Command(IDC_FINDCOMPANY);
    EXPECT_NE(FieldText(StoredCompany(0).Address1), "1 New Street");
    // Picking the company that is already current writes the edit only if the failed save left it
    // counted as changed. The single message box shows that the second try went through.
    PickCompany("Acme Tools");
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(FieldText(StoredCompany(0).Address1), "1 New Street");
}
