// SPDX-License-Identifier: GPL-3.0-or-later
// Which controls can be used after each editing step, as one table walked in
// order: every row is the state after its step, given the rows before it.
#include "app/app_state.h"
#include "app/control_groups.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/dialog_buttons.h"

#include <functional>

namespace {

// Unscoped, so the table rows can use the bare names. Check compares each value with On, which
// gives the bool that Enabled is matched against.
enum State { Off, On };
// One value stands for both Done buttons: CompanyDone also demands that the order button is hidden
// and disabled, and the other way round. A row therefore can't ask for both at once.
enum DoneButton { Hidden, CompanyDone, OrderDone };

// Rows fill this by position, so the order of the fields is part of the table. The seven states
// share one type, and swapping two of them in a row still compiles. For example, {On, Off, Off,
// Off, On, Off, Off, Hidden} has only the company list with its buttons and the rest of the
// company controls enabled.
struct Expected {
    State companyListAndButtons; // 100, 507, 508, 509
    State orderList;             // 101
    State newOrder;              // 512
    State printAndMemo;          // 605, 606, 607
    State restOfCompany;         // the rest of CompanyControls
    State orderControls;         // OrderControls (513 included)
    State deleteOrder;           // 513 on its own
    DoneButton done;
};

class EditingStates : public MainWindowTest {
protected:
    // Each company starts with one order, tied to it by the number: Drill bits to Acme Tools,
    // Gloves to Roe Supply. PickOrder(0) relies on the chosen company having an order.
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteCompanies({MakeCompany("Acme Tools", 1, "Jane Roe"), MakeCompany("Roe Supply", 2)});
        WriteOrders({MakeOrder(1, "Drill bits", "Shipped"), MakeOrder(2, "Gloves", "Arrived")});
        Start();
    }

    void Check(const char* step, const Expected& e) {
        // Names the step in each failure below. The checks are EXPECTs, so a wrong row is reported
        // and the walk goes on.
        SCOPED_TRACE(step);
        for (int id : {IDC_COMPANYLIST, IDC_NEWCOMPANY, IDC_DELETECOMPANY, IDC_FINDCOMPANY})
            EXPECT_EQ(Enabled(id), e.companyListAndButtons == On) << id;
        EXPECT_EQ(Enabled(IDC_ORDERLIST), e.orderList == On);
        EXPECT_EQ(Enabled(IDC_NEWORDER), e.newOrder == On);
        for (int id : {IDC_ENVELOPE, IDC_LABEL, IDC_MEMO})
            EXPECT_EQ(Enabled(id), e.printAndMemo == On) << id;
        for (int i = 0; i < CompanyControlCount; ++i) {
            const int id = CompanyControls[i];
            // These three have their own column, checked above. New order is a row where they and
            // the rest are both off, New company one where both are on.
            if (id != IDC_ENVELOPE && id != IDC_LABEL && id != IDC_MEMO) {
                EXPECT_EQ(Enabled(id), e.restOfCompany == On) << id;
            }
        }
        for (int i = 0; i < OrderControlCount; ++i) {
            const int id = OrderControls[i];
            // Delete order is picked out because it can differ from its group: while a new order
            // is entered the order controls are on but there is nothing to delete yet.
            EXPECT_EQ(Enabled(id), (id == IDC_DELETEORDER ? e.deleteOrder : e.orderControls) == On) << id;
        }
        // Help has no column because it must stay enabled in every row.
        EXPECT_TRUE(Enabled(IDC_HELP));
        EXPECT_EQ(Visible(IDC_DONECOMPANY), e.done == CompanyDone);
        EXPECT_EQ(Enabled(IDC_DONECOMPANY), e.done == CompanyDone);
        EXPECT_EQ(Visible(IDC_DONEORDER), e.done == OrderDone);
        EXPECT_EQ(Enabled(IDC_DONEORDER), e.done == OrderDone);
    }
};

} // namespace

TEST_F(EditingStates, AfterEachStep) {
    struct Step {
        const char* name;
        // The lambdas capture by reference, which holds because they run inside this test body,
        // while the fixture is alive.
        std::function<void()> act;
        Expected after;
    };
    const Step steps[] = {
        {"start", [] {}, {On, Off, Off, Off, On, Off, Off, Hidden}},
        {"Delete company (No) with no company selected",
         [&] {
             SetNextMessageBoxAnswer(IDNO);
             Command(IDC_DELETECOMPANY);
         },
         {On, Off, Off, Off, On, Off, Off, Hidden}},
        {"company selection", [&] { PickCompany("Acme Tools"); }, {On, On, On, On, On, Off, Off, Hidden}},
        {"order selection", [&] { PickOrder(0); }, {On, On, On, On, On, On, On, Hidden}},
        {"New company", [&] { Command(IDC_NEWCOMPANY); }, {Off, Off, Off, On, On, Off, Off, CompanyDone}},
        {"Done (700)", [&] { Command(IDC_DONECOMPANY); }, {On, On, On, On, On, On, On, Hidden}},
        {"company selection again", [&] { PickCompany("Roe Supply"); }, {On, On, On, On, On, Off, Off, Hidden}},
        {"New order", [&] { Command(IDC_NEWORDER); }, {Off, Off, Off, Off, Off, On, Off, OrderDone}},
        {"Done (701)", [&] { Command(IDC_DONEORDER); }, {On, On, On, On, On, On, On, Hidden}},
        {"Delete order (Yes)",
         [&] {
             // The answer is set before the command, because the message box comes up while the
             // command is being handled.
             SetNextMessageBoxAnswer(IDYES);
             Command(IDC_DELETEORDER);
         },
         {On, On, On, On, On, Off, Off, Hidden}},
        {"order selection before deleting the company", [&] { PickOrder(0); }, {On, On, On, On, On, On, On, Hidden}},
        {"Delete company (No)",
         [&] {
             // Answering No keeps the company but still drops the order selection: the order
             // controls go from On in the row before to Off here.
             SetNextMessageBoxAnswer(IDNO);
             Command(IDC_DELETECOMPANY);
         },
         {On, On, On, On, On, Off, Off, Hidden}},
        {"Find company with a result",
         [&] {
             // The action runs inside the Command below. The lower-case text finds Acme Tools,
             // whose order list is then filled with no order selected, so the order controls stay
             // off.
             SetNextDialogAction("FINDCUSTOMER", [](HWND dialog) {
                 SetDlgItemText(dialog, IDC_FINDTEXT, "acme");
                 ClickDialogButton(dialog, IDC_FINDFIRST);
             });
             Command(IDC_FINDCOMPANY);
         },
         {On, On, On, On, On, Off, Off, Hidden}},
        {"order selection before deleting the found company",
         [&] { PickOrder(0); },
         {On, On, On, On, On, On, On, Hidden}},
        {"Delete company (Yes): the next company takes its place",
         [&] {
             SetNextMessageBoxAnswer(IDYES);
             Command(IDC_DELETECOMPANY);
         },
         {On, On, On, On, On, Off, Off, Hidden}},
        {"Delete company (Yes) of the last item: nothing selected afterwards",
         [&] {
             // The row equals the one before, although no company is selected now: order list, New
             // order and printing stay enabled, unlike in the start row.
             SetNextMessageBoxAnswer(IDYES);
             Command(IDC_DELETECOMPANY);
         },
         {On, On, On, On, On, Off, Off, Hidden}},
    };
    // All steps act on the same window and files, so a row added or moved changes the starting
    // point of the rows after it.
    for (const Step& step : steps) {
        step.act();
        Check(step.name, step.after);
    }
    // Only the empty company of New company is left, not selected.
    EXPECT_EQ(Items(IDC_COMPANYLIST), std::vector<std::string>{""});
    EXPECT_EQ(Selected(IDC_COMPANYLIST), -1);
    EXPECT_EQ(Count(IDC_ORDERLIST), 0);
    EXPECT_EQ(UnansweredDialogs(), 0);
}

// In the table, Find runs after a company was picked, when New order and printing are already on.
// From a fresh start a hit enables the order list only, which the table can't show.
TEST_F(EditingStates, FindFromAFreshStartLeavesNewOrderAndPrintingDisabled) {
    SetNextDialogAction("FINDCUSTOMER", [](HWND dialog) {
        SetDlgItemText(dialog, IDC_FINDTEXT, "supply");
        ClickDialogButton(dialog, IDC_FINDFIRST);
    });
    Command(IDC_FINDCOMPANY);
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Roe Supply");
    EXPECT_EQ(ItemText(IDC_COMPANYLIST, Selected(IDC_COMPANYLIST)), "Roe Supply");
    // The brackets mark an order whose status is Arrived; outstanding ones are listed by their
    // bare description.
    EXPECT_EQ(Items(IDC_ORDERLIST), std::vector<std::string>{"[Gloves]"});
    Check("find from start", {On, On, Off, Off, On, Off, Off, Hidden});
}

TEST_F(EditingStates, AfterNewCompanyTheOrderListIsEmptyAndAfterDoneEnabledAndStillEmpty) {
    PickCompany("Acme Tools");
    // An order is picked first so that the list has something to lose and the order fields
    // something to keep.
    PickOrder(0);
    Command(IDC_NEWCOMPANY);
    EXPECT_EQ(Count(IDC_ORDERLIST), 0);
    EXPECT_EQ(GetFocus(), Item(IDC_COMPANYNAME));
    Command(IDC_DONECOMPANY);
    EXPECT_EQ(Count(IDC_ORDERLIST), 0);
    EXPECT_TRUE(Enabled(IDC_ORDERLIST));
    // The order shown before New company is still shown.
    EXPECT_EQ(Text(IDC_DESCRIPTION), "Drill bits");
}
