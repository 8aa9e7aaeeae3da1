// List boxes as the record store drives them: sorted without regard to case,
// item data kept with the item, the selection index kept across a refill.
#include "platform/seams.h"
#include "tests/platform/test_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fills the pick dialog's list box and questions it through window messages, then compares the
// rows, their data and the selection with what a Windows list box gives. Send aims a message at
// the list, and the other helpers build on it to add a row with its data or read the texts back.
// Picks by message are told apart from picks by a simulated user, since the tests look at the
// WM_COMMAND notifications the dialog has received.
class ListBoxTest : public PickDialogTest {
protected:
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
        return SendDlgItemMessage(Dialog(), PickList, message, wParam, lParam);
    }
    // The list sorts, so the row may land anywhere; the data goes to the index LB_ADDSTRING
    // returned. That index holds until a later row is sorted in ahead of it.
    LRESULT Add(const char* text, LPARAM data) {
        const LRESULT index = Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        Send(LB_SETITEMDATA, static_cast<WPARAM>(index), data);
        return index;
    }
    std::string TextAt(int index) {
        char text[128] = {};
        Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (int i = 0; i < Send(LB_GETCOUNT, 0, 0); ++i) {
            texts.push_back(TextAt(i));
        }
        return texts;
    }
    // Carries a signed index in the unsigned WPARAM. -1 becomes all bits set, which means no row
    // to LB_SETCURSEL and a search from the top to the find messages.
    static WPARAM Start(int index) { return static_cast<WPARAM>(static_cast<std::intptr_t>(index)); }
};

TEST_F(ListBoxTest, SortsWithoutRegardToCaseAndKeepsItemDataWithItsItem) {
    Add("zeta", 0);
    Add("Alpha", 1);
    Add("beta", 2);
    Add("ALPHA", 3);
    Add("Gamma", 4);
    // "Alpha" and "ALPHA" are equal when case is ignored and stand in the order they were added.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Alpha", "ALPHA", "beta", "Gamma", "zeta"}));
    const std::vector<LRESULT> data = {Send(LB_GETITEMDATA, 0, 0), Send(LB_GETITEMDATA, 1, 0),
                                       Send(LB_GETITEMDATA, 2, 0), Send(LB_GETITEMDATA, 3, 0),
                                       Send(LB_GETITEMDATA, 4, 0)};
    // "zeta" was added first with data 0 and ends as row 4, so its 0 must have moved down with it.
    EXPECT_EQ(data, (std::vector<LRESULT>{1, 3, 2, 4, 0}));
}

TEST_F(ListBoxTest, AddStringReturnsTheIndexWhereTheItemWent) {
    EXPECT_EQ(Add("m", 10), 0);
    EXPECT_EQ(Add("a", 11), 0);
    // The rows are now a, m, z; "b" then goes between a and m, which makes it row 1 and pushes m
    // to row 2.
    EXPECT_EQ(Add("z", 12), 2);
    EXPECT_EQ(Add("b", 13), 1);
    EXPECT_EQ(Send(LB_GETITEMDATA, 1, 0), 13);
}

TEST_F(ListBoxTest, ItemDataHoldsNegativePositions) {
    Add("x", -1);
    EXPECT_EQ(Send(LB_GETITEMDATA, 0, 0), -1);
}

TEST_F(ListBoxTest, SelectionIndexIsKeptAcrossResetAndRefill) {
    for (const char* name : {"a", "b", "c", "d"}) {
        Add(name, 0);
    }
    EXPECT_EQ(Send(LB_SETCURSEL, 2, 0), 2);
    Send(LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(Send(LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), LB_ERR); // nothing there to be selected
    // Four rows again, so the remembered index 2 points at a row once more: w, x, y, z gives y.
    for (const char* name : {"w", "x", "y", "z"}) {
        Add(name, 0);
    }
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), 2); // the index, not the item
    EXPECT_EQ(ShownText(Item(PickList)), "y");
}

TEST_F(ListBoxTest, SetCurSelOutOfRangeOrMinusOneLeavesNothingSelected) {
    Add("a", 0);
    Add("b", 0);
    // A row is selected before each bad call, so the LB_ERR read afterwards shows that the call
    // cleared the selection.
    Send(LB_SETCURSEL, 1, 0);
    EXPECT_EQ(Send(LB_SETCURSEL, Start(-1), 0), LB_ERR);
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), LB_ERR);
    Send(LB_SETCURSEL, 1, 0);
    EXPECT_EQ(Send(LB_SETCURSEL, 5, 0), LB_ERR);
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), LB_ERR);
}

TEST_F(ListBoxTest, SelectingThroughMessagesDoesNotNotify) {
    Add("a", 0);
    Add("b", 0);
    Send(LB_SETCURSEL, 1, 0);
    // LBN_SELCHANGE reports what the user does; a program that sets the selection itself gets no
    // notification.
    EXPECT_TRUE(CommandCodesFor(PickList).empty());
}

TEST_F(ListBoxTest, FindStringExactIgnoresCaseAndSearchesAfterTheStartIndex) {
    for (const char* name : {"Acme", "acme", "Acme Tools", "Bolt"}) {
        Add(name, 0);
    }
    struct Case {
        int start;
        const char* text;
        LRESULT found;
    };
    // Sorted, the rows are Acme, acme, Acme Tools, Bolt. The search begins after the start row:
    // from 0 it finds row 1, from 1 it passes 2 and 3 and comes round to 0. From 3 it goes right
    // round and ends on row 3 itself. "Acm" is just a beginning, so the exact search refuses it.
    const Case cases[] = {
        {-1, "ACME", 0},       {0, "ACME", 1},      {1, "acme", 0}, // wraps round to the top
        {-1, "acme tools", 2}, {-1, "Acm", LB_ERR}, {-1, "bolt", 3}, {3, "BOLT", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.start));
        EXPECT_EQ(Send(LB_FINDSTRINGEXACT, Start(c.start), reinterpret_cast<LPARAM>(c.text)), c.found);
    }
    // LB_FINDSTRING is content with a beginning: "acme t" fits Acme Tools, while no row begins
    // with "c".
    EXPECT_EQ(Send(LB_FINDSTRING, Start(-1), reinterpret_cast<LPARAM>("acme t")), 2);
    EXPECT_EQ(Send(LB_FINDSTRING, Start(-1), reinterpret_cast<LPARAM>("c")), LB_ERR);
}

TEST_F(ListBoxTest, BadIndexesGiveLbErr) {
    Add("a", 0);
    char text[8];
    EXPECT_EQ(Send(LB_GETTEXT, 3, reinterpret_cast<LPARAM>(text)), LB_ERR);
    EXPECT_EQ(Send(LB_GETITEMDATA, 3, 0), LB_ERR);
    EXPECT_EQ(Send(LB_SETITEMDATA, 3, 7), LB_ERR);
    EXPECT_EQ(Send(LB_DELETESTRING, 3, 0), LB_ERR);
    // A good deletion returns the number of rows left, here 0, and not the index.
    EXPECT_EQ(Send(LB_DELETESTRING, 0, 0), 0);
}

TEST_F(ListBoxTest, PickingARowNotifiesTheParentWithSelChange) {
    Add("a", 5);
    Add("b", 6);
    UserSelectListItem(Item(PickList), 1);
    EXPECT_EQ(CommandCodesFor(PickList), std::vector<UINT>{LBN_SELCHANGE});
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), 1);
    // lParam is the list's window.
    for (const ReceivedMessage& m : Received()) {
        if (m.message == WM_COMMAND && CommandId(m.wParam) == PickList) {
            EXPECT_EQ(CommandWindow(m.lParam), Item(PickList));
        }
    }
}

TEST_F(ListBoxTest, AClickOnARowReachesTheListThroughTheFrameAroundIt) {
    Add("a", 0);
    Add("b", 0);
    RECT list;
    GetWindowRect(Item(PickList), &list);
    RECT dialog;
    GetWindowRect(Dialog(), &dialog);
    RECT client;
    GetClientRect(Dialog(), &client);
    // The list's top left corner in the dialog's client area (no frame headless).
    const POINT firstRow{list.left - dialog.left + 10, list.top - dialog.top + 5};
    UserLeftClick(Dialog(), firstRow);
    EXPECT_EQ(CommandCodesFor(PickList), std::vector<UINT>{LBN_SELCHANGE});
    EXPECT_EQ(Send(LB_GETCURSEL, 0, 0), 0);
}

TEST_F(ListBoxTest, TextCrossesAsWindows1252) {
    Add("Caf\xE9", 0);
    EXPECT_EQ(TextAt(0), "Caf\xE9");
    Send(LB_SETCURSEL, 0, 0);
    // The byte E9 is é in Windows-1252. TextAt must give the same byte back, while ShownText gives
    // the letter U+00E9 as it is displayed.
    EXPECT_EQ(ShownText(Item(PickList)), "Caf\u00e9");
}

} // namespace
