// SPDX-License-Identifier: GPL-3.0-or-later
// The editing steps of the main window, driven as the user drives them.
#include "app/app_state.h"
#include "app/form_mapping.h"
#include "app/winmain.h"
#include "platform/profile.h"
#include "platform/seams.h"
#include "platform/shell.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/dialog_buttons.h"
#include "ui/splash.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

// Drives the running main window through button commands, typed text and list picks, then compares
// the record files, the lists, the fields and App with what those steps should leave. A test
// writes its company and order files before Start, and queues the answer to a message box or
// dialog before the command that opens it. Picking another company or order is also the step that
// saves a pending edit, so several tests pick again just to cause a save. File contents copied
// into a string beforehand show whether a step wrote anything.
class EditingFlow : public MainWindowTest {
protected:
    // Company 1 owns the order records at file positions 0 and 2, company 2 the one at position 1.
    // Removing Acme's orders therefore takes records from both sides of Gloves, which moves from
    // position 1 to 0. Tests that read StoredOrder or StoredCompany by number rely on this order.
    void StartWithTwoCompanies() {
        WriteCompanies({MakeCompany("Acme Tools", 1, "Jane Roe"), MakeCompany("Roe Supply", 2)});
        // The status decides how the order list shows an item: the two Arrived orders appear as
        // "[Gloves]" and "[Saw blades]", the Shipped one as plain "Drill bits".
        WriteOrders({MakeOrder(1, "Drill bits", "Shipped"), MakeOrder(2, "Gloves", "Arrived"),
                     MakeOrder(1, "Saw blades", "Arrived")});
        Start();
    }

    // Backups rename files too, and FailFileCallOf counts calls by function name. Call this before
    // arming a RenameFile fault, or the number given there may fall on a backup's rename.
    static void TurnBackupsOff() { WritePrivateProfileString("Vantrel", "BackupCount", "0", "VANTREL.INI"); }

    // Finds a list index, which is not a file position, by the exact text shown, square brackets
    // included. The first match wins and -1 means no such item. Look the index up again after a
    // save, because a changed description can move items.
    int OrderIndex(const char* text) const {
        for (int i = 0; i < Count(IDC_ORDERLIST); ++i)
            if (ItemText(IDC_ORDERLIST, i) == text)
                return i;
        return -1;
    }
};

} // namespace

// Start runs here with no company or order file written first, so the list is empty and nothing is
// selected. Done must then leave a file of exactly one record, numbered 1.
TEST_F(EditingFlow, AnEmptyCompanyFileThenNewANameAndDoneGivesTheFirstRecord) {
    Start();
    EXPECT_EQ(Count(IDC_COMPANYLIST), 0);
    EXPECT_EQ(Selected(IDC_COMPANYLIST), -1);
    Command(IDC_NEWCOMPANY);
    EXPECT_EQ(App.EditMode, ModeNewCompany);
    SetText(IDC_COMPANYNAME, "First Company");
    Command(IDC_DONECOMPANY);
    ASSERT_EQ(CompanyFile().size(), sizeof(CompanyRecord));
    EXPECT_EQ(FieldText(StoredCompany(0).CompanyName), "First Company");
    // The unary plus hands the macro a copy of the value. EXPECT_EQ takes its arguments by
    // reference, and the plus keeps that reference from binding to the record's own member.
    EXPECT_EQ(+StoredCompany(0).CompanyID, 1);
    EXPECT_EQ(Items(IDC_COMPANYLIST), std::vector<std::string>{"First Company"});
    EXPECT_EQ(App.EditMode, ModeNormal);
}

// An empty name is no reason to drop the record: Done appends it at position 2 with ID 3, the
// number after the existing 1 and 2. The empty stored name also shows that New company does not
// carry over the name of the company picked before.
TEST_F(EditingFlow, NewCompanyAndDoneWithNothingTypedAppendsAnEmptyRecordWithANewID) {
    StartWithTwoCompanies();
    PickCompany("Roe Supply");
    Command(IDC_NEWCOMPANY);
    Command(IDC_DONECOMPANY);
    ASSERT_EQ(CompanyFile().size(), 3 * sizeof(CompanyRecord));
    EXPECT_EQ(FieldText(StoredCompany(2).CompanyName), "");
    EXPECT_EQ(+StoredCompany(2).CompanyID, 3);
}

// Close counts as Done while a new company is being entered. The record lands at position 2,
// behind the two existing ones, and then the window goes away.
TEST_F(EditingFlow, CloseWhileANewCompanyIsEnteredAppendsIt) {
    StartWithTwoCompanies();
    Command(IDC_NEWCOMPANY);
    SetText(IDC_COMPANYNAME, "Late Arrival");
    Command(IDC_CLOSE);
    EXPECT_EQ(FieldText(StoredCompany(2).CompanyName), "Late Arrival");
    EXPECT_FALSE(IsWindow(App.MainWindow));
}

TEST_F(EditingFlow, DeleteCompanyYesRemovesItAndAllItsOrders) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    SetNextMessageBoxAnswer(IDYES);
    Command(IDC_DELETECOMPANY);
    // Exactly one box, the question itself, means that the deletion reported no error afterwards.
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    const RecordedMessageBox& box = RecordedMessageBoxes()[0];
    EXPECT_EQ(box.text, "Delete company and all its orders?");
    EXPECT_EQ(box.caption, "Vantrel");
    EXPECT_EQ(box.type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(CompanyFile().size(), sizeof(CompanyRecord));
    EXPECT_EQ(FieldText(StoredCompany(0).CompanyName), "Roe Supply");
    // Of three order records two belonged to Acme, so one remains, now at position 0.
    ASSERT_EQ(OrderFile().size(), sizeof(OrderRecord));
    EXPECT_EQ(FieldText(StoredOrder(0).Description), "Gloves");
    // The company that took its place in the list is shown.
    EXPECT_EQ(Items(IDC_COMPANYLIST), std::vector<std::string>{"Roe Supply"});
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Roe Supply");
    // Roe Supply's order is listed but not picked, which is why the description field stays
    // disabled.
    EXPECT_EQ(Items(IDC_ORDERLIST), std::vector<std::string>{"[Gloves]"});
    EXPECT_FALSE(Enabled(IDC_DESCRIPTION));
}

// Answering No leaves both files alone but still reloads the company: the address typed before the
// question is lost, and the picked order is deselected with its fields emptied and disabled.
TEST_F(EditingFlow, DeleteCompanyNoShowsItAgainAsStored) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    PickOrder(OrderIndex("Drill bits"));
    // The copies are taken after the picks, because a pick may save. Any later difference then
    // comes from the delete command.
    const std::string companies = CompanyFile();
    const std::string orders = OrderFile();
    SetText(IDC_ADDRESS1, "typed, not saved");
    SetNextMessageBoxAnswer(IDNO);
    Command(IDC_DELETECOMPANY);
    EXPECT_EQ(CompanyFile(), companies);
    EXPECT_EQ(OrderFile(), orders);
    EXPECT_EQ(Text(IDC_ADDRESS1), "");
    EXPECT_EQ(Text(IDC_DESCRIPTION), "");
    EXPECT_FALSE(Enabled(IDC_DESCRIPTION));
    EXPECT_EQ(Selected(IDC_ORDERLIST), -1);
}

TEST_F(EditingFlow, DeleteCompanyKeepsTheCompanyWhenItsOrdersCannotBeRemoved) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    const std::string companies = CompanyFile();
    const std::string orders = OrderFile();
    TurnBackupsOff(); // the renames counted are the deletion's own: its record's, the orders', the company's
    // The orders are rewritten before the company. Failing the second rename stops the deletion
    // between the two, while both files still hold their old contents.
    FailFileCallOf("RenameFile", 2, EIO); // the order file's rewrite cannot take its place
    SetNextMessageBoxAnswer(IDYES);
    Command(IDC_DELETECOMPANY);
    EXPECT_EQ(OrderFile(), orders);
    EXPECT_EQ(CompanyFile(), companies) << "a company deleted without its orders leaves them to a later company";
    // Box 0 is the question and box 1 the error, so a failed deletion gives two boxes.
    ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
    EXPECT_EQ(RecordedMessageBoxes()[1].text, "Error, could not rename the temporary file.");
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Acme Tools");
}

// The orders went, the company's own rewrite could not take its place: the
// message says so, and the company stays listed, without its orders.
TEST_F(EditingFlow, DeleteCompanyThatKeepsOnlyTheCompanySaysWhatWasRemoved) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    const std::string companies = CompanyFile();
    TurnBackupsOff();
    // With backups off, renames 1 and 2 succeed and the third, the company file's, fails. By then
    // the order file has gone from three records to one, so the expected message has to name both
    // files and say which of them changed.
    FailFileCallOf("RenameFile", 3, EIO);
    SetNextMessageBoxAnswer(IDYES);
    Command(IDC_DELETECOMPANY);
    EXPECT_EQ(CompanyFile(), companies);
    ASSERT_EQ(OrderFile().size(), sizeof(OrderRecord));
    EXPECT_EQ(FieldText(StoredOrder(0).Description), "Gloves");
    ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
    EXPECT_EQ(RecordedMessageBoxes()[1].text,
              "Error, could not rename the temporary file.\nThe company's orders were removed from\n"
              "the Order file: " +
                  PathOf("order.db") + "\nbut the company itself stays in\nthe Company file: " + PathOf("company.db"));
    // The list still has both companies because the company file is unchanged, while Acme's order
    // list is empty because its orders are gone from the file.
    EXPECT_EQ(Items(IDC_COMPANYLIST), (std::vector<std::string>{"Acme Tools", "Roe Supply"}));
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Acme Tools");
    EXPECT_EQ(Count(IDC_ORDERLIST), 0);
}

// A company file that cannot be sized gives no append position: New company
// stops with the store's message, and nothing is started or written.
TEST_F(EditingFlow, NewCompanyOrOrderWithoutACountStartsNothing) {
    StartWithTwoCompanies();
    PickCompany("Roe Supply");
    const std::string companies = CompanyFile();
    const std::string orders = OrderFile();
    // The fault hits the first FileLength call made after this line, so it is armed directly
    // before the command. Arming it earlier could spend it on another step.
    FailFileCallOf("FileLength", 1, EIO);
    Command(IDC_NEWCOMPANY);
    // Cleared before the checks that follow, since the pick further down has to save a company
    // without meeting a fault.
    ClearFileFaults();
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text,
              "Error, could not open (for sizing)\nthe Company file: " + PathOf("company.db"));
    EXPECT_EQ(App.EditMode, ModeNormal);
    EXPECT_FALSE(Visible(IDC_DONECOMPANY));
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Roe Supply");
    // Roe Supply, at position 1, must still be the current company after the refused start.
    // Editing its name and picking another company writes to position 1, and the file keeps its
    // size.
    SetText(IDC_COMPANYNAME, "Roe Supply Co");
    PickCompany("Acme Tools");
    EXPECT_EQ(FieldText(StoredCompany(1).CompanyName), "Roe Supply Co") << "the company shown is still the one saved";
    EXPECT_EQ(CompanyFile().size(), companies.size());
    EXPECT_EQ(FieldText(StoredCompany(0).CompanyName), "Acme Tools");
    // No NextCompanyID entry in the settings file means that the refused start used up no company
    // number.
    EXPECT_EQ(ReadWholeFile(PathOf("VANTREL.INI")).find("NextCompanyID"), std::string::npos);

    // Emptying the record of message boxes lets the second half count from zero again and expect
    // exactly one.
    ClearRecordedMessageBoxes();
    FailFileCallOf("FileLength", 1, EIO);
    Command(IDC_NEWORDER);
    ClearFileFaults();
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].text,
              "Error, could not open (for sizing)\nthe Order file: " + PathOf("order.db"));
    EXPECT_EQ(App.EditMode, ModeNormal);
    EXPECT_FALSE(Visible(IDC_DONEORDER));
    EXPECT_EQ(OrderFile(), orders);
}

// The order carries company number 0, which a deletion going by number alone might match when no
// company is picked. Yes is queued as the answer, so the files cannot be unchanged merely because
// the question was declined.
TEST_F(EditingFlow, DeleteCompanyWithNoCompanyPickedDeletesNothing) {
    WriteCompanies({MakeCompany("Acme Tools", 1)});
    WriteOrders({MakeOrder(0, "An order of no company")});
    Start();
    const std::string companies = CompanyFile();
    const std::string orders = OrderFile();
    SetNextMessageBoxAnswer(IDYES);
    Command(IDC_DELETECOMPANY);
    EXPECT_EQ(CompanyFile(), companies);
    EXPECT_EQ(OrderFile(), orders);
}

// Both answers in turn on the same order: No keeps three records and the order on screen, Yes
// leaves two. The two questions are boxes 0 and 1 of the record, so the text is read from the
// second.
TEST_F(EditingFlow, DeleteOrderAsksThenLeavesTheFieldsEmptyAndDisabled) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    PickOrder(OrderIndex("Drill bits"));
    SetNextMessageBoxAnswer(IDNO);
    Command(IDC_DELETEORDER);
    EXPECT_EQ(OrderFile().size(), 3 * sizeof(OrderRecord));
    EXPECT_EQ(Text(IDC_DESCRIPTION), "Drill bits");
    SetNextMessageBoxAnswer(IDYES);
    Command(IDC_DELETEORDER);
    ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
    EXPECT_EQ(RecordedMessageBoxes()[1].text, "Delete order?");
    EXPECT_EQ(RecordedMessageBoxes()[1].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(OrderFile().size(), 2 * sizeof(OrderRecord));
    EXPECT_EQ(Items(IDC_ORDERLIST), std::vector<std::string>{"[Saw blades]"});
    EXPECT_EQ(Selected(IDC_ORDERLIST), -1);
    EXPECT_EQ(Text(IDC_DESCRIPTION), "");
    EXPECT_FALSE(Enabled(IDC_DESCRIPTION));
    // Position -1 stands for no current order. It has to be set after a deletion so that a later
    // save has no record to write to.
    EXPECT_EQ(+App.CurrentOrder.Position, -1);
}

TEST_F(EditingFlow, NewOrderStartsTodayNotShippedAndDoneListsIt) {
    StartWithTwoCompanies();
    // Fixing today's date makes the order date predictable: March 7, 2026 is shown as "03/07/26".
    SetToday(LocalDate{2026, 3, 7});
    PickCompany("Roe Supply");
    Command(IDC_NEWORDER);
    EXPECT_EQ(Text(IDC_ORDERDATE), "03/07/26");
    EXPECT_EQ(Text(IDC_STATUS), "Not Shipped");
    EXPECT_EQ(Text(IDC_ORDERCOST), "0.00");
    EXPECT_EQ(Text(IDC_TOTAL), "0.00");
    EXPECT_EQ(GetFocus(), Item(IDC_DESCRIPTION));
    EXPECT_EQ(std::string(App.ModeHint), "New Order: Enter order information then click Done when finished.");
    SetText(IDC_DESCRIPTION, "Boots");
    Command(IDC_DONEORDER);
    EXPECT_EQ(Count(IDC_ORDERLIST), 2);
    // Three orders were in the file at positions 0 to 2, so the new one is at 3. It belongs to
    // company 2 because Roe Supply was picked when New order was pressed.
    EXPECT_EQ(+StoredOrder(3).CompanyID, 2);
}

// A choice made in a list triggers the check of the status text: Arrived fills in today's date and
// another status empties it. Typing in the status field does not trigger it, so a typed status
// takes effect at the next choice from any of the lists tried here.
TEST_F(EditingFlow, ArrivedOnFollowsTheStatusChosenFromAList) {
    StartWithTwoCompanies();
    SetToday(LocalDate{2026, 12, 22});
    PickCompany("Acme Tools");
    PickOrder(OrderIndex("Drill bits"));
    EXPECT_EQ(Text(IDC_STATUS), "Shipped");
    ChooseInCombo(IDC_STATUS, 4); // "Arrived"
    EXPECT_EQ(Text(IDC_ARRIVEDON), "12/22/26");
    ChooseInCombo(IDC_STATUS, 1); // "Shipped"
    EXPECT_EQ(Text(IDC_ARRIVEDON), "");
    // Typed by hand: no check.
    SetText(IDC_STATUS, "Arrived");
    Notify(IDC_STATUS, CBN_EDITCHANGE);
    EXPECT_EQ(Text(IDC_ARRIVEDON), "");
    // Another list's choice checks the status again, whatever its case.
    for (const char* status : {"arrived", "ARRIVED", "aRRiVeD"}) {
        // Emptied on each pass, so a date left by the previous spelling cannot satisfy the check.
        SetText(IDC_ARRIVEDON, "");
        SetText(IDC_STATUS, status);
        ChooseInCombo(IDC_PAYBY, 0);
        EXPECT_EQ(Text(IDC_ARRIVEDON), "12/22/26") << status;
    }
    SetText(IDC_ARRIVEDON, "");
    ChooseInCombo(IDC_SHIPVIA, 2);
    EXPECT_EQ(Text(IDC_ARRIVEDON), "12/22/26");
}

TEST_F(EditingFlow, TheTaxGuessAndTheTotal) {
    // Written before the window starts, so the 6 percent rate is in place from the beginning.
    WriteSettings("[Vantrel]\r\nTaxRate=6\r\n");
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    PickOrder(OrderIndex("Drill bits"));
    SetText(IDC_ORDERCOST, "100.00");
    SetText(IDC_SHIPCOST, "10.00");
    SetText(IDC_MISC, "0");
    Command(IDC_TAXGUESS);
    // The tax is 6 percent of order cost plus shipping: 0.06 * (100.00 + 10.00) = 6.60. The total
    // follows at once, without a field being left: 100.00 + 10.00 + 6.60 + 0 = 116.60.
    EXPECT_EQ(Text(IDC_TAX), "6.60");
    EXPECT_EQ(Text(IDC_TOTAL), "116.60");

    SetText(IDC_ORDERCOST, "10.00");
    SetText(IDC_SHIPCOST, "2.50");
    SetText(IDC_TAX, "0.75");
    SetText(IDC_MISC, "0");
    // Losing the focus is what makes the window add up the costs: 10.00 + 2.50 + 0.75 + 0 = 13.25.
    // Further down, "ten" counts as 0, which leaves 2.50 + 0.75 = 3.25.
    Notify(IDC_MISC, EN_KILLFOCUS);
    EXPECT_EQ(Text(IDC_TOTAL), "13.25");
    SetText(IDC_ORDERCOST, "ten");
    Notify(IDC_ORDERCOST, EN_KILLFOCUS);
    EXPECT_EQ(Text(IDC_TOTAL), "3.25");
}

// Leaving a cost field shows what was counted for it, where its text is more
// than a number, and the hint line says so; a number as typed stays.
TEST_F(EditingFlow, ACostFieldLeftShowsTheAmountThatWasCounted) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    PickOrder(OrderIndex("Drill bits"));
    const struct {
        const char* typed;
        const char* shown;
        const char* total;
    } cases[] = {
        {"1,50", "1.00", "1.00"},
        {"12 kg", "12.00", "12.00"},
        {"nan", "0.00", "0.00"},
        {"x", "0.00", "0.00"},
        {"2.5", "2.5", "2.50"},
        {" 3 ", " 3 ", "3.00"},
        // The first 14 characters are what is read, and kept in single precision.
        {"123456789012345678", "12345679020032.00", "12345679020032.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The other three costs are set to 0, so the total equals what was counted for the
        // miscellaneous field alone.
        SetText(IDC_ORDERCOST, "0");
        SetText(IDC_SHIPCOST, "0");
        SetText(IDC_TAX, "0");
        SetText(IDC_MISC, "");
        // A hint left by the previous case would otherwise pass for this one's, and the cases that
        // expect no hint would fail.
        App.HintText[0] = '\0';
        UserTypeText(Item(IDC_MISC), c.typed);
        UserSetFocus(Item(IDC_DESCRIPTION));
        EXPECT_EQ(Text(IDC_MISC), c.shown);
        // The hint is expected exactly when the field's text was replaced: "x" became "0.00",
        // while "2.5" and " 3 " stay as typed although the total shows them with two decimals.
        const bool changed = std::string(c.typed) != c.shown;
        EXPECT_EQ(std::string(App.HintText), changed ? std::string("Counted as ") + c.shown +
                                                           ": an amount is written with digits and a decimal point"
                                                     : std::string());
        EXPECT_EQ(Text(IDC_TOTAL), c.total);
    }
}

TEST_F(EditingFlow, MoneyIsShownWithTwoDecimalsAndStoredAsTyped) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    PickOrder(OrderIndex("Drill bits"));
    EXPECT_EQ(Text(IDC_ORDERCOST), "10.00");
    SetText(IDC_ORDERCOST, "12.345");
    SetText(IDC_SHIPCOST, "abc");
    SetText(IDC_TAX, "123456789012345678"); // only the first 14 characters count
    // Picking the same order again first saves the fields, then loads the stored record back into
    // them. That one step gives both the stored and the shown values checked below.
    PickOrder(OrderIndex("Drill bits"));
    const OrderRecord stored = StoredOrder(0);
    EXPECT_EQ(+stored.OrderCost, 12.345f);
    EXPECT_EQ(+stored.ShipCost, 0.0f);
    EXPECT_EQ(+stored.Tax, 12345678901234.0f);
    // The stored value is not rounded to cents; rounding happens for display. The single-precision
    // number nearest to 12.345 is slightly larger than it, so two decimals give 12.35.
    EXPECT_EQ(Text(IDC_ORDERCOST), "12.35");
    EXPECT_EQ(Text(IDC_SHIPCOST), "0.00");
}

TEST_F(EditingFlow, NotANumberAndInfinityInTheCostsAreStoredAsZero) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    PickOrder(OrderIndex("Drill bits"));
    SetText(IDC_ORDERCOST, "nan");
    SetText(IDC_SHIPCOST, "-Infinity");
    SetText(IDC_TAX, "INF");
    // 1e39 is an ordinary number as text but beyond the single-precision range, which ends near
    // 3.4e38. Narrowed, it would become infinity, so it has to be caught as well as the
    // spelled-out forms.
    SetText(IDC_MISC, "1e39");
    Notify(IDC_MISC, EN_KILLFOCUS);
    EXPECT_EQ(Text(IDC_TOTAL), "0.00");
    PickOrder(OrderIndex("Drill bits"));
    const OrderRecord stored = StoredOrder(0);
    // The bits are compared because negative zero equals zero as a float. A "-Infinity" turned
    // into -0.0 would pass an ordinary comparison, but its sign bit makes the pattern differ from
    // 0.
    for (const float amount : {stored.OrderCost, stored.ShipCost, stored.Tax, stored.Misc}) {
        std::uint32_t bits;
        std::memcpy(&bits, &amount, sizeof bits);
        EXPECT_EQ(bits, 0u) << amount;
    }
    EXPECT_EQ(Text(IDC_ORDERCOST), "0.00");
    EXPECT_EQ(Text(IDC_TOTAL), "0.00");
}

// A ship method that is not in the list is shown as text with no entry selected. A status
// differing in case alone does select its entry and is shown in the list's spelling. That
// difference between screen and record must not count as an edit.
TEST_F(EditingFlow, ChoicesOutsideTheListsAreShownAsTypedAndArrivedInLowerCaseIsSelected) {
    OrderRecord order = MakeOrder(1, "Odd one", "arrived");
    SetFieldText(order.ShipVia, "Courier");
    WriteCompanies({MakeCompany("Acme Tools", 1)});
    WriteOrders({order});
    Start();
    PickCompany("Acme Tools");
    PickOrder(0);
    EXPECT_EQ(Text(IDC_SHIPVIA), "Courier");
    EXPECT_EQ(SendDlgItemMessage(Main(), IDC_SHIPVIA, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(Text(IDC_STATUS), "Arrived");
    PickCompany("Acme Tools"); // only looked at: the order stays as stored
    EXPECT_EQ(FieldText(StoredOrder(0).Status), "arrived");
}

TEST_F(EditingFlow, HelpAsksForTheKeywordOfTheMode) {
    StartWithTwoCompanies();
    // The calls are recorded in one growing list, so the test remembers its length and looks only
    // at what is added from here on.
    const std::size_t before = RecordedHelpCalls().size();
    Command(IDC_HELP);
    PickCompany("Acme Tools");
    Command(IDC_NEWORDER);
    Command(IDC_HELP);
    // Done ends the new order, so the next Help is asked for in the new company mode and not in
    // the order mode.
    Command(IDC_DONEORDER);
    Command(IDC_NEWCOMPANY);
    Command(IDC_HELP);
    const std::vector<RecordedHelpCall> calls(RecordedHelpCalls().begin() + static_cast<long>(before),
                                              RecordedHelpCalls().end());
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].keyword, "Contents");
    EXPECT_EQ(calls[1].keyword, "Orders");
    EXPECT_EQ(calls[2].keyword, "Companies");
    for (const RecordedHelpCall& call : calls) {
        EXPECT_EQ(call.file, "VANTREL.HLP");
        EXPECT_EQ(call.command, HELP_KEY);
        EXPECT_EQ(call.window, App.MainWindow);
    }
    DestroyWindow(Main());
    // Three keyword calls plus the HELP_QUIT sent when the window is destroyed.
    ASSERT_EQ(RecordedHelpCalls().size(), before + 4);
    EXPECT_EQ(RecordedHelpCalls().back().command, HELP_QUIT);
}

TEST_F(EditingFlow, F3WhileANewCompanyIsEnteredStillOpensTheFindDialog) {
    StartWithTwoCompanies();
    Command(IDC_NEWCOMPANY);
    bool opened = false;
    SetNextDialogAction("FINDCUSTOMER", [&](HWND dialog) {
        opened = true;
        ClickDialogButton(dialog, IDC_FINDCANCEL);
    });
    // The 1 in the high word is how Windows marks a command coming from an accelerator key; a menu
    // choice has 0 there.
    SendMessage(Main(), WM_COMMAND, MAKEWPARAM(IDM_FIND, 1), 0);
    PumpMessages();
    EXPECT_TRUE(opened);
}

TEST_F(EditingFlow, TheNKeyOnTheBareWindowOpensTheSettingsFile) {
    StartWithTwoCompanies();
    RecordExecs(33);
    SendMessage(Main(), WM_KEYUP, 0x4E, 0);
    // 0x4D is the M key, pressed as a counterexample: one recorded program start shows that N
    // opened the file and M did nothing.
    SendMessage(Main(), WM_KEYUP, 0x4D, 0);
    ASSERT_EQ(RecordedExecs().size(), 1u);
    EXPECT_EQ(RecordedExecs()[0].commandLine, "NOTEPAD.EXE " + PathOf("VANTREL.INI"));
    EXPECT_EQ(RecordedExecs()[0].showState, SW_SHOW);
}

// Minimum and maximum tracking size both equal the present frame, which leaves the user no other
// size to drag to. The handler has to fill in all four values and return 1.
TEST_F(EditingFlow, TheWindowKeepsItsSizeOnceShown) {
    StartWithTwoCompanies();
    MINMAXINFO info{};
    EXPECT_EQ(SendMessage(Main(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)), 1);
    RECT frame{};
    GetWindowRect(Main(), &frame);
    EXPECT_EQ(info.ptMinTrackSize.x, frame.right - frame.left);
    EXPECT_EQ(info.ptMaxTrackSize.x, frame.right - frame.left);
    EXPECT_EQ(info.ptMinTrackSize.y, frame.bottom - frame.top);
    EXPECT_EQ(info.ptMaxTrackSize.y, frame.bottom - frame.top);
    EXPECT_EQ(App.SizeLock, SizeLocked);
}

TEST_F(EditingFlow, TheSystemMenusAboutItemOpensTheAboutBox) {
    StartWithTwoCompanies();
    bool opened = false;
    SetNextDialogAction("ABOUT", [&](HWND about) {
        opened = true;
        ClickDialogButton(about, IDC_ABOUTOK);
    });
    // The first half sends the command directly. The second goes through the menu by its text, so
    // it also shows that the item is present in the system menu and carries the same command.
    EXPECT_EQ(SendMessage(Main(), WM_SYSCOMMAND, IDM_ABOUT, 0), 0);
    EXPECT_TRUE(opened);
    opened = false;
    SetNextDialogAction("ABOUT", [&](HWND about) {
        opened = true;
        ClickDialogButton(about, IDC_ABOUTOK);
    });
    EXPECT_TRUE(UserChooseSystemMenuItem(Main(), "&About..."));
    EXPECT_TRUE(opened);
}

TEST_F(EditingFlow, EnterAndEscInTheMainWindowDoNothing) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    const std::string companies = CompanyFile();
    // IDOK and IDCANCEL are what the Windows dialog keyboard handling sends for Enter and Esc.
    // They must neither close the window nor save.
    SendMessage(Main(), WM_COMMAND, IDOK, 0);
    SendMessage(Main(), WM_COMMAND, IDCANCEL, 0);
    PumpMessages();
    EXPECT_TRUE(IsWindow(Main()));
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Acme Tools");
    EXPECT_EQ(CompanyFile(), companies);
}

TEST_F(EditingFlow, FieldsTakeNoMoreThanTheirRecordsHold) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    UserTypeText(Item(IDC_STATE), "ILL");
    EXPECT_EQ(Text(IDC_STATE), "IL");
    UserTypeText(Item(IDC_ZIP), "12345-67890");
    EXPECT_EQ(Text(IDC_ZIP), "12345-6789");
    // A note as long as the field keeps its first 2047 characters.
    const std::string notes(2048, 'n');
    SetText(IDC_COMPANYNOTES, notes.c_str());
    // The typed text reaches the file through the save that this pick causes, so the stored fields
    // are read only after it.
    PickCompany("Roe Supply");
    EXPECT_EQ(FieldText(StoredCompany(0).CompanyNotes), notes.substr(0, 2047));
    EXPECT_EQ(FieldText(StoredCompany(0).State), "IL");
}

TEST_F(EditingFlow, TheFunctionButtonsStartTheirDialogs) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    // Two characters here and three in the service number lie on either side of the shortest
    // number that is dialled: "555" opens the dialog, "55" does not.
    SetText(IDC_ORDERPHONE, "55");
    SetText(IDC_SERVICEPHONE, "555");
    struct Case {
        int button;
        const char* templateName;
    };
    const Case cases[] = {{IDC_DIALSERVICE, "DIAL"},
                          {IDC_ENVELOPE, "PRINTENVELOPE"},
                          {IDC_LABEL, "PRINTLABEL"},
                          {IDC_SETUP, "SETUP"},
                          {IDC_REPORTS, "DATE"}};
    for (const Case& c : cases) {
        bool opened = false;
        SetNextDialogAction(c.templateName, [&](HWND dialog) {
            opened = true;
            UserPressKey(dialog, VK_ESCAPE);
        });
        Command(c.button);
        EXPECT_TRUE(opened) << c.templateName;
    }
    EXPECT_EQ(std::string(App.NumberToDial), "555");
    // Two characters dial nothing.
    bool dialled = false;
    SetNextDialogAction("DIAL", [&](HWND dialog) {
        dialled = true;
        UserPressKey(dialog, VK_ESCAPE);
    });
    Command(IDC_DIALORDER);
    EXPECT_FALSE(dialled);
    EXPECT_EQ(UnansweredDialogs(), 0);
}

// No company is picked after the start, so there is no record that the typed name could belong to.
// The two save functions are called directly, then reached again through Done and Close, and both
// files must stay identical.
TEST_F(EditingFlow, WithoutACurrentCompanyNothingIsSaved) {
    StartWithTwoCompanies();
    const std::string companies = CompanyFile();
    const std::string orders = OrderFile();
    SetText(IDC_COMPANYNAME, "typed with nothing shown");
    SaveCompanyIfChanged(Main());
    SaveOrderIfChanged(Main());
    // A new order without a current company is shown, but its Done saves nothing.
    Command(IDC_NEWORDER);
    SetText(IDC_DESCRIPTION, "An order of no company");
    Command(IDC_DONEORDER);
    EXPECT_EQ(Text(IDC_DESCRIPTION), "An order of no company");
    Command(IDC_CLOSE);
    EXPECT_EQ(CompanyFile(), companies);
    EXPECT_EQ(OrderFile(), orders);
}

TEST_F(EditingFlow, AStoredOrderShowsItsCostsAndTheirTotal) {
    OrderRecord order = MakeOrder(1, "Costs");
    order.OrderCost = 10.0f;
    order.ShipCost = 2.5f;
    order.Tax = 0.75f;
    order.Misc = 0.0f;
    WriteCompanies({MakeCompany("Acme Tools", 1)});
    WriteOrders({order});
    Start();
    PickCompany("Acme Tools");
    PickOrder(0);
    EXPECT_EQ(Text(IDC_ORDERCOST), "10.00");
    EXPECT_EQ(Text(IDC_SHIPCOST), "2.50");
    EXPECT_EQ(Text(IDC_TAX), "0.75");
    EXPECT_EQ(Text(IDC_MISC), "0.00");
    // The total is worked out while the order is loaded, with no field being left: 10.00 + 2.50 +
    // 0.75 + 0.00 = 13.25.
    EXPECT_EQ(Text(IDC_TOTAL), "13.25");
}

// Empty choices match no entry of the lists: they are shown empty and, left
// alone, collect to the same record.
TEST_F(EditingFlow, EmptyChoicesAreShownEmptyAndNotWrittenBack) {
    WriteCompanies({MakeCompany("Acme Tools", 1)});
    WriteOrders({MakeOrder(1, "No status")});
    Start();
    PickCompany("Acme Tools");
    PickOrder(0);
    const std::string orders = OrderFile();
    for (int id : {IDC_SHIPVIA, IDC_STATUS, IDC_PAYBY}) {
        EXPECT_EQ(Text(id), "") << id;
        EXPECT_EQ(SendDlgItemMessage(Main(), id, CB_GETCURSEL, 0, 0), CB_ERR) << id;
    }
    // Picking the company again would save a changed order. An unchanged file shows that the empty
    // choices were not taken for an edit.
    PickCompany("Acme Tools");
    EXPECT_EQ(OrderFile(), orders);
}

// Destroying the window directly skips what the Close button does, so the typed address is not
// saved. What has to happen is the release of splash window, icons, brush and bitmap, with their
// App members set back to null, and the closing of Help.
TEST_F(EditingFlow, DestroyingTheMainWindowReleasesEverythingAndSavesNothing) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    SetText(IDC_ADDRESS1, "typed, not saved");
    const std::string companies = CompanyFile();
    // The splash screen as within its two seconds, however long the start took.
    if (App.SplashWindow == nullptr)
        App.SplashWindow = CreateDialog(App.AppInstance, "SPLASH", Main(), SPLASHPROC);
    // The handle is kept in a local variable because App.SplashWindow is null after the
    // destruction, and the test still has to ask whether that window exists.
    HWND splash = App.SplashWindow;
    ASSERT_TRUE(IsWindow(splash));
    for (int k = 1; k <= 9; ++k)
        ASSERT_NE(App.FaceIcons[k], nullptr) << k;
    const std::size_t helpCalls = RecordedHelpCalls().size();
    DestroyWindow(Main());
    EXPECT_FALSE(IsWindow(splash));
    EXPECT_EQ(App.SplashWindow, nullptr);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(App.FaceIcons[k], nullptr) << k;
        EXPECT_EQ(App.GrayFaceIcons[k], nullptr) << k;
    }
    EXPECT_EQ(App.TileBrush, nullptr);
    EXPECT_EQ(App.TileBitmap, nullptr);
    ASSERT_EQ(RecordedHelpCalls().size(), helpCalls + 1);
    EXPECT_EQ(RecordedHelpCalls().back().command, HELP_QUIT);
    EXPECT_EQ(CompanyFile(), companies);
    // The quit message ends the loop with 0.
    EXPECT_EQ(RunMessageLoop(), 0);
}

TEST_F(EditingFlow, EveryFieldTakesTypingUpToItsLimit) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    PickOrder(OrderIndex("Drill bits"));
    struct Case {
        int id;
        std::size_t limit;
    };
    const Case cases[] = {
        {IDC_COMPANYNAME, 40},  {IDC_ADDRESS1, 40},       {IDC_ADDRESS2, 40},
        {IDC_CITY, 22},         {IDC_STATE, 2},           {IDC_ZIP, 10},
        {IDC_RMAADDRESS1, 50},  {IDC_RMAADDRESS2, 50},    {IDC_CONTACT, 40},
        {IDC_CONTACTEXT, 10},   {IDC_CUSTOMERNUMBER, 40}, {IDC_ORDERPHONE, 20},
        {IDC_SERVICEPHONE, 20}, {IDC_SUPPORTPHONE, 20},   {IDC_FAXPHONE, 20},
        {IDC_DESCRIPTION, 50},  {IDC_ORDERNUMBER, 20},    {IDC_INVOICENUMBER, 20},
        {IDC_PONUMBER, 20},     {IDC_SHIPNUMBER, 40},     {IDC_RMANUMBER, 40},
        {IDC_ORDERDATE, 10},    {IDC_SHIPDATE, 10},       {IDC_ARRIVEDON, 10},
        {IDC_ORDERCOST, 20},    {IDC_SHIPCOST, 20},       {IDC_TAX, 20},
        {IDC_MISC, 20},         {IDC_SHIPVIA, 30},        {IDC_STATUS, 20},
        {IDC_PAYBY, 10},
    };
    for (const Case& c : cases) {
        // Text already in the field would count toward its limit, so it is emptied first. Three
        // characters more than the limit are then typed: the state field, with limit 2, gets five
        // sevens and keeps two.
        SetText(c.id, "");
        UserTypeText(Item(c.id), std::string(c.limit + 3, '7').c_str());
        EXPECT_EQ(Text(c.id), std::string(c.limit, '7')) << c.id;
    }
}

// Envelope and Label print the company as last loaded or saved: an address
// typed since is not part of it yet.
TEST_F(EditingFlow, EnvelopeAndLabelGetTheCompanyAsLastSaved) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    SetText(IDC_ADDRESS1, "1 Typed Street");
    for (const char* templateName : {"PRINTENVELOPE", "PRINTLABEL"}) {
        // A starting value that no record holds tells a dialog that never opened from one that saw
        // an empty address.
        std::string address = "not opened";
        SetNextDialogAction(templateName, [&](HWND dialog) {
            address = FieldText(App.CurrentCompany.record.Address1);
            UserPressKey(dialog, VK_ESCAPE);
        });
        Command(std::string(templateName) == "PRINTLABEL" ? IDC_LABEL : IDC_ENVELOPE);
        EXPECT_EQ(address, "") << templateName;
    }
    EXPECT_EQ(Text(IDC_ADDRESS1), "1 Typed Street");
    EXPECT_EQ(UnansweredDialogs(), 0);
}

// The last item deleted: nothing is selected, the fields still show the
// deleted company, and nothing of it is written again.
TEST_F(EditingFlow, AfterDeletingTheLastListedCompanyItIsShownButNeverSavedAgain) {
    StartWithTwoCompanies();
    PickCompany("Roe Supply");
    SetNextMessageBoxAnswer(IDYES);
    Command(IDC_DELETECOMPANY);
    // Roe Supply was the last of two items, so no item has moved into its place and nothing is
    // selected. Deleting an earlier item shows the one that follows it.
    EXPECT_EQ(Selected(IDC_COMPANYLIST), -1);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Roe Supply");
    // The fields still show the deleted company, so this -1 is what marks them as belonging to no
    // record. Without it the edited name below could be written over another company or appended
    // again.
    EXPECT_EQ(+App.CurrentCompany.Position, -1);
    const std::string companies = CompanyFile();
    ASSERT_EQ(companies.size(), sizeof(CompanyRecord));
    const std::string orders = OrderFile();
    SetText(IDC_COMPANYNAME, "Roe Supply, edited");
    Command(IDC_NEWORDER);
    Command(IDC_DONEORDER);
    Command(IDC_CLOSE);
    EXPECT_EQ(CompanyFile(), companies);
    EXPECT_EQ(OrderFile(), orders);
    EXPECT_EQ(FieldText(StoredCompany(0).CompanyName), "Acme Tools");
}

// A name or description changed by the save before a pick moves its item in
// the sorted list; the picked record stays the highlighted one.
TEST_F(EditingFlow, AfterARenameMovesAnItemThePickedRecordStaysHighlighted) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    SetText(IDC_COMPANYNAME, "Zeta Tools");
    // The save before this pick renames Acme Tools and moves it from index 0 to 1, while Roe
    // Supply moves from 1 to 0. A highlight left at the clicked index 1 would then sit on Zeta
    // Tools, so the selection is compared by its text.
    PickCompany("Roe Supply");
    EXPECT_EQ(Items(IDC_COMPANYLIST), (std::vector<std::string>{"Roe Supply", "Zeta Tools"}));
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Roe Supply");
    EXPECT_EQ(ItemText(IDC_COMPANYLIST, Selected(IDC_COMPANYLIST)), "Roe Supply");

    PickCompany("Zeta Tools");
    PickOrder(OrderIndex("Drill bits"));
    // The parentheses are part of the typed description. The order is still Shipped, so the list
    // adds no square brackets of its own.
    SetText(IDC_DESCRIPTION, "(Awls)");
    PickOrder(OrderIndex("[Saw blades]"));
    EXPECT_EQ(Items(IDC_ORDERLIST), (std::vector<std::string>{"(Awls)", "[Saw blades]"}));
    EXPECT_EQ(Text(IDC_DESCRIPTION), "Saw blades");
    EXPECT_EQ(ItemText(IDC_ORDERLIST, Selected(IDC_ORDERLIST)), "[Saw blades]");
}

// After Done the new record is the one shown, and the one highlighted.
TEST_F(EditingFlow, AfterDoneTheNewRecordIsHighlighted) {
    StartWithTwoCompanies();
    PickCompany("Acme Tools");
    Command(IDC_NEWCOMPANY);
    SetText(IDC_COMPANYNAME, "Baker Bros");
    Command(IDC_DONECOMPANY);
    EXPECT_EQ(ItemText(IDC_COMPANYLIST, Selected(IDC_COMPANYLIST)), "Baker Bros");

    // Another company and then another order are highlighted before New order, so a selection
    // merely left in place would not read "Anvil".
    PickCompany("Acme Tools");
    PickOrder(OrderIndex("[Saw blades]"));
    Command(IDC_NEWORDER);
    SetText(IDC_DESCRIPTION, "Anvil");
    Command(IDC_DONEORDER);
    EXPECT_EQ(ItemText(IDC_ORDERLIST, Selected(IDC_ORDERLIST)), "Anvil");
}
