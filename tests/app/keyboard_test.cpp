// SPDX-License-Identifier: GPL-3.0-or-later
// The whole flow with the keyboard alone: Tab follows the template's order,
// Space presses the button that has the focus, F3 finds, Enter confirms.
#include "app/app_state.h"
#include "platform/seams.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"

namespace {

class KeyboardAlone : public MainWindowTest {
protected:
    // Presses Tab until the control has the focus; false when it never does.
    bool TabTo(int id) {
        for (int i = 0; i < 120; ++i) {
            if (GetFocus() == Item(id))
                return true;
            UserPressKey(Main(), VK_TAB);
            PumpMessages();
        }
        return GetFocus() == Item(id);
    }

    void Press() {
        UserPressKey(Main(), VK_SPACE);
        PumpMessages();
    }
};

} // namespace

TEST_F(KeyboardAlone, TabFollowsTheTemplateOrder) {
    WriteCompanies({MakeCompany("Acme Tools", 1)});
    Start();
    SetFocus(Item(IDC_COMPANYLIST));
    const int order[] = {IDC_NEWCOMPANY, IDC_DELETECOMPANY, IDC_FINDCOMPANY, IDC_COMPANYNAME,
                         IDC_CONTACT,    IDC_CONTACTEXT,    IDC_ADDRESS1};
    for (int id : order) {
        UserPressKey(Main(), VK_TAB);
        PumpMessages();
        EXPECT_EQ(GetFocus(), Item(id)) << id;
    }
}

TEST_F(KeyboardAlone, EntersACompanyAndAnOrder) {
    WriteCompanies({MakeCompany("Acme Tools", 1)});
    Start();
    SetFocus(Item(IDC_COMPANYLIST));
    ASSERT_TRUE(TabTo(IDC_NEWCOMPANY));
    Press();
    ASSERT_EQ(App.EditMode, ModeNewCompany);
    ASSERT_EQ(GetFocus(), Item(IDC_COMPANYNAME));
    UserTypeText(Item(IDC_COMPANYNAME), "Keyboard Co");
    ASSERT_TRUE(TabTo(IDC_DONECOMPANY));
    Press();
    EXPECT_EQ(FieldText(StoredCompany(1).CompanyName), "Keyboard Co");

    SetNextDialogAction("FINDCUSTOMER", [](HWND dialog) {
        UserTypeText(GetDlgItem(dialog, IDC_FINDTEXT), "keyboard");
        UserPressKey(dialog, VK_RETURN);
        PumpMessages();
    });
    UserPressKey(Main(), VK_F3);
    PumpMessages();
    ASSERT_EQ(Text(IDC_COMPANYNAME), "Keyboard Co");

    ASSERT_TRUE(TabTo(IDC_NEWORDER));
    Press();
    ASSERT_EQ(App.EditMode, ModeNewOrder);
    UserTypeText(Item(IDC_DESCRIPTION), "Typed order");
    ASSERT_TRUE(TabTo(IDC_DONEORDER));
    Press();
    ASSERT_EQ(OrderFile().size(), sizeof(OrderRecord));
    EXPECT_EQ(FieldText(StoredOrder(0).Description), "Typed order");
    EXPECT_EQ(+StoredOrder(0).CompanyID, 2);
    EXPECT_EQ(UnansweredDialogs(), 0);
}

// Alt+Space opens the system menu wherever the focus is, and never presses
// the picture button that has it, as it did once Help had been used.
TEST_F(KeyboardAlone, AltSpaceOpensTheSystemMenuAndPressesNoButton) {
    WriteCompanies({MakeCompany("Acme Tools", 1)});
    Start();
    bool setupOpened = false;
    SetNextDialogAction("SETUP", [&](HWND) { setupOpened = true; });
    UserClick(Item(IDC_HELP));
    ASSERT_EQ(RecordedHelpCalls().size(), 1u);
    ASSERT_EQ(GetFocus(), Item(IDC_HELP));
    int shown = 0;
    WhileNextMenuIsUp([&] { shown = ForeignWindowsShown(); });
    UserPressKeyWithAlt(Main(), VK_SPACE);
    PumpMessages();
    EXPECT_EQ(RecordedHelpCalls().size(), 1u);
    EXPECT_EQ(shown, 1) << "the system menu";

    SetFocus(Item(IDC_SETUP));
    UserPressKeyWithAlt(Main(), VK_SPACE);
    PumpMessages();
    EXPECT_FALSE(setupOpened);
    // The space bar alone still presses the button.
    UserPressKey(Main(), VK_SPACE);
    PumpMessages();
    EXPECT_TRUE(setupOpened);
}

// A key acts in the window that got its press. N answering a question is
// let go over the main window, which by then has no focused control, and
// must not be the window's own N as well, which opens the settings file.
TEST_F(KeyboardAlone, NToAQuestionOpensNothing) {
    WriteCompanies({MakeCompany("Acme Tools", 1)});
    WriteOrders({MakeOrder(1, "Drill bits")});
    Start();
    RecordExecs(33);
    PickCompany("Acme Tools");
    PickOrder(0);
    for (const int command : {IDC_DELETEORDER, IDC_DELETECOMPANY}) {
        SetFocus(Main());
        PressOnNextMessageBox('N');
        Command(command);
        ASSERT_FALSE(RecordedMessageBoxes().empty());
        EXPECT_EQ(RecordedMessageBoxes().back().answer, IDNO) << command;
    }
    EXPECT_TRUE(RecordedExecs().empty()) << RecordedExecs()[0].commandLine;
    EXPECT_EQ(Items(IDC_COMPANYLIST), std::vector<std::string>{"Acme Tools"});
    EXPECT_EQ(Count(IDC_ORDERLIST), 1);

    // The window's own N still opens the settings file.
    SetFocus(Main());
    UserPressKey(Main(), 'N');
    ASSERT_EQ(RecordedExecs().size(), 1u);
    EXPECT_EQ(RecordedExecs()[0].commandLine, "NOTEPAD.EXE " + PathOf("VANTREL.INI"));
}
