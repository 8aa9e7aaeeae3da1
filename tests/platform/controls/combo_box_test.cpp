// SPDX-License-Identifier: GPL-3.0-or-later
// Combo boxes as the form mapping and the printer and setup dialogs drive them.
#include "platform/seams.h"
#include "tests/platform/windows/test_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Sends combo box messages to a field that SetUp fills with four choices, and compares the replies
// with the text in the edit part. The choices stay in the order they were added, so the tests can
// use fixed indexes: 0 is "Not Shipped" and 3 is "Arrived". Other tests act as the user does and
// look at the notifications the dialog recorded.
class ComboBoxTest : public PickDialogTest {
protected:
    void SetUp() override {
        PickDialogTest::SetUp();
        for (const char* choice : {"Not Shipped", "Shipped", "Overdue", "Arrived"}) {
            Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice));
        }
    }
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
        return SendDlgItemMessage(Dialog(), PickCombo, message, wParam, lParam);
    }
    // The size is that of the buffer with its terminator, and the returned length, which leaves
    // the terminator out, trims the string.
    std::string EditText(int size = 64) {
        std::string text(static_cast<std::size_t>(size), '\0');
        const UINT n = GetDlgItemText(Dialog(), PickCombo, text.data(), size);
        text.resize(n);
        return text;
    }
    // Turns -1 into a WPARAM with every bit set, which means "from the top" to a search and
    // "select nothing" to CB_SETCURSEL.
    static WPARAM Start(int index) { return static_cast<WPARAM>(static_cast<std::intptr_t>(index)); }
};

TEST_F(ComboBoxTest, AddingChoicesSelectsNothingAndKeepsTheirOrder) {
    EXPECT_EQ(Send(CB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(Send(CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(EditText(), "");
    char text[32];
    // The reply is the length without the terminator, 7 for "Arrived".
    EXPECT_EQ(Send(CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(text)), 7);
    EXPECT_STREQ(text, "Arrived");
}

TEST_F(ComboBoxTest, FindStringExactIgnoresCaseAndSelectionPutsTheChoiceIntoTheEdit) {
    const LRESULT found = Send(CB_FINDSTRINGEXACT, Start(-1), reinterpret_cast<LPARAM>("arrived"));
    EXPECT_EQ(found, 3);
    EXPECT_EQ(Send(CB_FINDSTRINGEXACT, Start(-1), reinterpret_cast<LPARAM>("Arrive")), CB_ERR);
    // CB_FINDSTRING matches the start of an entry, so "ship" passes over "Not Shipped" at 0 and
    // finds "Shipped" at 1.
    EXPECT_EQ(Send(CB_FINDSTRING, Start(-1), reinterpret_cast<LPARAM>("ship")), 1);
    EXPECT_EQ(Send(CB_SETCURSEL, static_cast<WPARAM>(found), 0), 3);
    EXPECT_EQ(EditText(), "Arrived");
    // Clearing the selection replies CB_ERR even though it does what was asked, so the reply
    // cannot tell success from a bad index.
    EXPECT_EQ(Send(CB_SETCURSEL, Start(-1), 0), CB_ERR);
    EXPECT_EQ(EditText(), "");
}

TEST_F(ComboBoxTest, TextOutsideTheListIsShownAsTypedWithNoEntrySelected) {
    Send(CB_SETCURSEL, 1, 0);
    SetDlgItemText(Dialog(), PickCombo, "Courier");
    EXPECT_EQ(EditText(), "Courier");
    EXPECT_EQ(Send(CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(EditText(5), "Cour"); // cut to the buffer size - 1
}

TEST_F(ComboBoxTest, LimitBoundsTypingOnly) {
    Send(CB_LIMITTEXT, 4, 0);
    SetDlgItemText(Dialog(), PickCombo, "Longer than four");
    EXPECT_EQ(EditText(), "Longer than four");
    // Starts the typing from an empty field, so the first four of the seven letters fit the limit.
    SetDlgItemText(Dialog(), PickCombo, "");
    UserTypeText(Item(PickCombo), "Courier");
    EXPECT_EQ(EditText(), "Cour");
}

TEST_F(ComboBoxTest, ChoosingFromTheListNotifiesCloseUpSelChangeAndSelEndOk) {
    UserSelectListItem(Item(PickCombo), 3);
    EXPECT_EQ(EditText(), "Arrived");
    // The three codes are looked up one by one, so their order is not tested.
    const std::vector<UINT> codes = CommandCodesFor(PickCombo);
    EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_SELENDOK), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_CLOSEUP), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_SELCHANGE), codes.end());
    EXPECT_EQ(Send(CB_GETCURSEL, 0, 0), 3);
}

TEST_F(ComboBoxTest, AListThatWasNotDroppedDownDoesNotCloseUp) {
    EnableWindow(Item(PickCombo), FALSE);
    ShowWindow(Item(PickCombo), SW_HIDE);
    // Delivers whatever disabling and hiding may have posted before the codes are read.
    PumpMessages();
    const std::vector<UINT> codes = CommandCodesFor(PickCombo);
    EXPECT_EQ(std::find(codes.begin(), codes.end(), CBN_CLOSEUP), codes.end());
}

TEST_F(ComboBoxTest, TypingTheTextOfAChoiceIsNoChoiceFromTheList) {
    // The text equals the entry at index 3, yet typing it and leaving the field report an edit and
    // no selection.
    UserTypeText(Item(PickCombo), "Arrived");
    UserSetFocus(Item(PickName));
    PumpMessages();
    const std::vector<UINT> codes = CommandCodesFor(PickCombo);
    EXPECT_EQ(std::find(codes.begin(), codes.end(), CBN_SELENDOK), codes.end());
    EXPECT_EQ(std::find(codes.begin(), codes.end(), CBN_SELCHANGE), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_EDITCHANGE), codes.end());
    EXPECT_EQ(EditText(), "Arrived");
}

TEST_F(ComboBoxTest, DropDownListSelectsByText) {
    HWND choice = Item(PickChoice);
    for (const char* port : {"COM1", "COM2", "COM3", "COM4"}) {
        SendMessage(choice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(port));
    }
    // CB_SELECTSTRING ignores case and replies with the index it selected.
    EXPECT_EQ(SendMessage(choice, CB_SELECTSTRING, Start(-1), reinterpret_cast<LPARAM>("com3")), 2);
    char text[16];
    GetWindowText(choice, text, sizeof text);
    EXPECT_STREQ(text, "COM3");
    // A search that finds nothing leaves the former selection, index 2, in place.
    EXPECT_EQ(SendMessage(choice, CB_SELECTSTRING, Start(-1), reinterpret_cast<LPARAM>("LPT")), CB_ERR);
    EXPECT_EQ(SendMessage(choice, CB_GETCURSEL, 0, 0), 2);
    SendMessage(choice, CB_SETITEMDATA, 1, 42);
    EXPECT_EQ(SendMessage(choice, CB_GETITEMDATA, 1, 0), 42);
}

} // namespace
