// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's edge cases driven through the real widgets, as a person
// drives them: picks from a combo box's list, typing, focus changes, keys,
// the pointer and the right button.
#include "app/app_state.h"
#include "platform/seams.h"
#include "platform/shell.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"

#include <string>

namespace {

class UserActions : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteSettings("[Vantrel]\r\nTaxRate=6\r\n");
        WriteCompanies({MakeCompany("Acme Tools", 1, "Jane Roe")});
        WriteOrders({MakeOrder(1, "Drill bits", "Shipped")});
        Start();
        SetToday(LocalDate{2026, 12, 22});
        PickCompany("Acme Tools");
        PickOrder(0);
    }

    // Picks an entry of a combo box's list and lets the posted check run.
    void Choose(int id, const char* entry) {
        const LRESULT index = SendDlgItemMessage(Main(), id, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                 reinterpret_cast<LPARAM>(entry));
        ASSERT_NE(index, CB_ERR) << entry;
        UserSelectListItem(Item(id), static_cast<int>(index));
        PumpMessages();
    }

    // A point of the client area where the control is, found as the window
    // manager finds it.
    POINT PointOn(HWND control) const {
        RECT client{};
        GetClientRect(Main(), &client);
        for (int y = 0; y < client.bottom; y += 2)
            for (int x = 0; x < client.right; x += 2)
                if (ChildWindowFromPoint(Main(), POINT{x, y}) == control)
                    return POINT{x, y};
        ADD_FAILURE() << "control not found";
        return POINT{0, 0};
    }
};

} // namespace

TEST_F(UserActions, ArrivedOnFollowsTheStatusPickedFromItsList) {
    Choose(IDC_STATUS, "Arrived");
    EXPECT_EQ(Text(IDC_STATUS), "Arrived");
    EXPECT_EQ(Text(IDC_ARRIVEDON), "12/22/26");
    Choose(IDC_STATUS, "Shipped");
    EXPECT_EQ(Text(IDC_ARRIVEDON), "");
    // An entry picked in another list checks the status again, whatever its case.
    SetText(IDC_STATUS, "aRRIVED");
    Choose(IDC_PAYBY, "Visa");
    EXPECT_EQ(Text(IDC_ARRIVEDON), "12/22/26");
    SetText(IDC_ARRIVEDON, "");
    Choose(IDC_SHIPVIA, "UPS-Blue");
    EXPECT_EQ(Text(IDC_ARRIVEDON), "12/22/26");
    EXPECT_EQ(Text(IDC_STATUS), "aRRIVED");
}

// Only a choice from the list brings the arrival date in line; typing the
// same text does not.
TEST_F(UserActions, TypingArrivedByHandLeavesArrivedOnAlone) {
    SetText(IDC_ARRIVEDON, "01/02/26");
    UserSetFocus(Item(IDC_STATUS));
    SendDlgItemMessage(Main(), IDC_STATUS, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    UserTypeText(Item(IDC_STATUS), "Arrived");
    UserSetFocus(Item(IDC_SHIPNUMBER));
    PumpMessages();
    EXPECT_EQ(Text(IDC_STATUS), "Arrived");
    EXPECT_EQ(Text(IDC_ARRIVEDON), "01/02/26");
}

TEST_F(UserActions, LeavingACostFieldShowsTheTotal) {
    struct Case {
        int field;
        const char* typed;
        const char* total;
    };
    // The order starts with an order cost of 10.00 and nothing else.
    const Case cases[] = {
        {IDC_SHIPCOST, "2.50", "12.50"},
        {IDC_TAX, "0.75", "13.25"},
        {IDC_MISC, "1", "14.25"},
        {IDC_ORDERCOST, "abc", "4.25"}, // letters count as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetText(c.field, "");
        UserTypeText(Item(c.field), c.typed);
        UserSetFocus(Item(IDC_DESCRIPTION));
        PumpMessages();
        EXPECT_EQ(Text(IDC_TOTAL), c.total);
    }
}

TEST_F(UserActions, TheTaxGuessChargesMerchandiseAndShipping) {
    SetText(IDC_ORDERCOST, "100.00");
    SetText(IDC_SHIPCOST, "10.00");
    SetText(IDC_MISC, "0");
    UserClick(Item(IDC_TAXGUESS));
    PumpMessages();
    EXPECT_EQ(Text(IDC_TAX), "6.60");
    EXPECT_EQ(Text(IDC_TOTAL), "116.60");
}

TEST_F(UserActions, TheNKeyInAnEditTypesTheLetterAndStartsNothing) {
    RecordExecs(33);
    SetText(IDC_CITY, "");
    UserTypeText(Item(IDC_CITY), "Nn");
    PumpMessages();
    EXPECT_EQ(Text(IDC_CITY), "Nn");
    EXPECT_TRUE(RecordedExecs().empty());
    // On the bare window, with or without Shift, it opens the settings file.
    SetFocus(nullptr);
    UserPressKey(Main(), 'N', true);
    PumpMessages();
    ASSERT_EQ(RecordedExecs().size(), 1u);
    EXPECT_EQ(RecordedExecs()[0].commandLine, "NOTEPAD.EXE " + PathOf("VANTREL.INI"));
}

TEST_F(UserActions, EnterAndEscChangeNothingAndEnterInTheNotesStartsANewLine) {
    const std::string companies = CompanyFile();
    const std::string orders = OrderFile();
    UserSetFocus(Item(IDC_CITY));
    UserPressKey(Main(), VK_RETURN);
    UserPressKey(Main(), VK_ESCAPE);
    PumpMessages();
    EXPECT_TRUE(IsWindow(Main()));
    EXPECT_EQ(Text(IDC_COMPANYNAME), "Acme Tools");
    EXPECT_EQ(Text(IDC_DESCRIPTION), "Drill bits");
    EXPECT_EQ(CompanyFile(), companies);
    EXPECT_EQ(OrderFile(), orders);
    for (int notes : {IDC_COMPANYNOTES, IDC_ORDERNOTES}) {
        SetText(notes, "");
        UserTypeText(Item(notes), "one\ntwo");
        PumpMessages();
        EXPECT_EQ(Text(notes), "one\r\ntwo") << notes;
    }
}

TEST_F(UserActions, ThePointerAndTheRightButtonShowHints) {
    SetToday(LocalDate{2026, 1, 15}); // the order is not late on its day
    UserMovePointer(Main(), PointOn(Item(IDC_STATUS)));
    EXPECT_EQ(std::string(App.HintText), "Select or enter the shipping status");
    UserMovePointer(Main(), PointOn(Item(IDC_LABELCOMPANY)));
    EXPECT_EQ(std::string(App.HintText), "");
    UserMovePointer(Main(), PointOn(Item(IDC_TAXGUESS)));
    EXPECT_EQ(std::string(App.HintText), "Click here to guess the tax charges");
    UserRightClick(Main(), PointOn(Item(IDC_ZIP)));
    EXPECT_EQ(std::string(App.HintText), "Enter company's zip code");
}

// The right press shows the hint; its release must not replace it with the
// focused control's.
TEST_F(UserActions, ARightClickOnADisabledControlShowsItsHint) {
    PickCompany("Acme Tools");
    ASSERT_FALSE(Enabled(IDC_DELETEORDER));
    UserRightClick(Main(), PointOn(Item(IDC_DELETEORDER)));
    EXPECT_EQ(std::string(App.HintText), "Click here to delete the selected order");
}

// From the edit part of a combo box to its button part: one control, so the
// second request equals the last one and the line is not drawn again.
TEST_F(UserActions, MovingWithinOneComboBoxDrawsTheLineOnce) {
    // Inside its edit part on the middle row, and the right end of that row.
    POINT first = PointOn(Item(IDC_SHIPVIA));
    int bottom = first.y;
    while (ChildWindowFromPoint(Main(), POINT{first.x, bottom + 1}) == Item(IDC_SHIPVIA))
        ++bottom;
    first = POINT{first.x + 6, (first.y + bottom) / 2};
    POINT last = first;
    while (ChildWindowFromPoint(Main(), POINT{last.x + 1, last.y}) == Item(IDC_SHIPVIA))
        ++last.x;
    last.x -= 2;
    ASSERT_GT(last.x, first.x + 20);
    UserMovePointer(Main(), first);
    EXPECT_EQ(std::string(App.HintText), "Select or enter a shipping method");
    // What the line would show if it were drawn again.
    App.HintText[0] = '\0';
    UserMovePointer(Main(), last);
    EXPECT_EQ(App.LastHint, reinterpret_cast<std::intptr_t>(Item(IDC_SHIPVIA)));
    EXPECT_EQ(std::string(App.HintText), "");
}

// The program has no edit menu: a right click on an enabled edit, a notes
// field or a combo box's edit shows the hint and opens no window.
TEST_F(UserActions, ARightClickOnAnEditShowsItsHintAndNoMenu) {
    const struct {
        int id;
        const char* hint;
    } cases[] = {
        {IDC_CITY, "Enter company's city"},
        {IDC_COMPANYNOTES, "Keep notes on this company"},
        {IDC_SHIPVIA, "Select or enter a shipping method"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        ASSERT_TRUE(Enabled(c.id));
        UserRightClick(Main(), PointOn(Item(c.id)));
        EXPECT_EQ(std::string(App.HintText), c.hint);
        EXPECT_EQ(ForeignWindowsShown(), 0);
    }
}
