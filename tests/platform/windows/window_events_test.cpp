// SPDX-License-Identifier: GPL-3.0-or-later
// The system's events on our windows as the program's messages: the dialog
// keys, accelerators, the pointer, owner-drawn buttons, sizes, timers.
#include "platform/seams.h"
#include "tests/platform/windows/test_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Plays a person's input on the "PANEL" window and the "PICK" dialog and checks the messages their
// procedures log. A test usually sets the focus, clears Received(), makes a gesture through a
// User... call and then reads the log, filtered by message, window or control. The clear belongs
// after the preparing steps, since what those cause is logged as well. Tests that type, paint or
// open menus also look at the edit's text, DrawnItems() or the count of windows shown. The filters
// return copies in order of arrival, which stay valid when the log is cleared.
std::vector<ReceivedMessage> MessagesOf(UINT message) {
    std::vector<ReceivedMessage> found;
    for (const ReceivedMessage& m : Received()) {
        if (m.message == message) {
            found.push_back(m);
        }
    }
    return found;
}

// Opens a fresh "PANEL" window for each test and turns template positions into pixels. Unlike
// PickDialogTest it leaves the messages of creation in the log, so a test that counts messages
// without clearing first counts from there.
class PanelTest : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        Received().clear();
        // The size test leaves its size here, and the next panel would be held to it.
        PanelFixedSize = POINT{0, 0};
        WNDCLASS c{};
        c.lpfnWndProc = PANELPROC;
        c.hInstance = &TestModule;
        c.hCursor = LoadCursor(nullptr, IDC_ARROW);
        c.lpszClassName = "PANELC";
        // The template names this class, so it must be registered before CreateDialog looks for
        // it.
        ASSERT_TRUE(RegisterClass(&c));
        // No dialog procedure is given: the messages go to the class's PANELPROC.
        panel_ = CreateDialog(&TestModule, "PANEL", nullptr, nullptr);
        ASSERT_NE(panel_, nullptr);
        PumpMessages();
        const LONG base = GetDialogBaseUnits();
        baseX_ = LOWORD(base);
        baseY_ = HIWORD(base);
    }
    // Dialog units are quarters of the base width and eighths of the base height. With a base of 8
    // by 16, At(10, 8) is 10 * 8 / 4 = 20 and 8 * 16 / 8 = 16. Multiplying first keeps the
    // fraction that 10 / 4 would lose.
    POINT At(int x, int y) const { return POINT{x * baseX_ / 4, y * baseY_ / 8}; }
    HWND Item(int id) const { return GetDlgItem(panel_, id); }
    HWND panel_ = nullptr;
    int baseX_ = 0;
    int baseY_ = 0;
};

TEST_F(PanelTest, AcceleratorKeysReachTheWindowWhereverTheFocusIs) {
    // The table is called "KEYS"; the lookup has to ignore case.
    HACCEL keys = LoadAccelerators(&TestModule, "keys");
    ASSERT_NE(keys, nullptr);
    MSG msg{};
    // The message is empty and translates to nothing. The call is here to make the table known for
    // this window, so that the simulated keys below are looked up in it.
    TranslateAccelerator(panel_, keys, &msg);
    UserSetFocus(Item(PanelField));
    Received().clear();
    UserPressKey(panel_, VK_F5);
    EXPECT_EQ(CommandCodesFor(PanelKeyF5), std::vector<UINT>{1}); // an accelerator's code, no control window
    // With every control disabled the keys still arrive.
    EnableWindow(Item(PanelField), FALSE);
    // The edit and this button were the panel's only enabled controls that can take the focus, so
    // no control is left to receive the key.
    EnableWindow(Item(PanelPicture), FALSE);
    Received().clear();
    UserPressKey(panel_, VK_F3);
    EXPECT_EQ(CommandCodesFor(PanelKeyF3), std::vector<UINT>{1});
    // The F3 entry alone must answer; the Shift entry for the same key stays silent.
    EXPECT_TRUE(CommandCodesFor(PanelKeyShiftF3).empty());
    EXPECT_EQ(LoadAccelerators(&TestModule, "NONE"), nullptr);
}

TEST_F(PanelTest, ShiftWithAKeyGivesTheShiftEntryAndTheKeyAloneItsOwn) {
    MSG msg{};
    TranslateAccelerator(panel_, LoadAccelerators(&TestModule, "keys"), &msg);
    UserSetFocus(Item(PanelField));
    Received().clear();
    // The last argument holds Shift down.
    UserPressKey(panel_, VK_F3, true);
    EXPECT_EQ(CommandCodesFor(PanelKeyShiftF3), std::vector<UINT>{1});
    EXPECT_TRUE(CommandCodesFor(PanelKeyF3).empty());
    Received().clear();
    UserPressKey(panel_, VK_F5, true); // no Shift entry for F5: nothing
    EXPECT_TRUE(CommandCodesFor(PanelKeyF5).empty());
}

TEST_F(PanelTest, CtrlWithAKeyGivesTheCtrlEntryAndAltNone) {
    MSG msg{};
    TranslateAccelerator(panel_, LoadAccelerators(&TestModule, "keys"), &msg);
    UserSetFocus(Item(PanelField));
    Received().clear();
    // None of these four presses has an entry: Enter alone, Enter with Shift as well as Ctrl, and
    // F3 with Ctrl or Alt. The modifiers must match exactly, so one too many is as wrong as one
    // too few.
    UserPressKey(panel_, VK_RETURN);
    UserPressKeyWith(panel_, VK_RETURN, FSHIFT | FCONTROL);
    UserPressKeyWith(panel_, VK_F3, FCONTROL);
    UserPressKeyWith(panel_, VK_F3, KeyWithAlt);
    EXPECT_TRUE(CommandCodesFor(PanelKeyCtrlEnter).empty());
    EXPECT_TRUE(CommandCodesFor(PanelKeyF3).empty());
    // The log needs no clearing here, as the check above showed that it holds no such command yet.
    UserPressKeyWith(panel_, VK_RETURN, FCONTROL);
    EXPECT_EQ(CommandCodesFor(PanelKeyCtrlEnter), std::vector<UINT>{1});
    char text[8];
    GetDlgItemText(panel_, PanelField, text, sizeof text);
    // The edit had the focus throughout, so a key that slipped past the table would have left its
    // mark there.
    EXPECT_STREQ(text, "") << "the keys typed nothing";
}

// A key whose command is a system menu item gives that item's WM_SYSCOMMAND,
// and nothing while the item is greyed.
TEST_F(PanelTest, AKeyOfASystemMenuItemGivesItsSysCommandUnlessTheItemIsGreyed) {
    MSG msg{};
    TranslateAccelerator(panel_, LoadAccelerators(&TestModule, "keys"), &msg);
    UserSetFocus(Item(PanelField));
    Received().clear();
    UserPressKey(panel_, VK_F6);
    // While no menu item has the ID 120, F6 is an ordinary accelerator: WM_COMMAND with code 1.
    EXPECT_EQ(CommandCodesFor(static_cast<int>(PanelKeyF6)), std::vector<UINT>{1}) << "no such item yet";
    HMENU menu = GetSystemMenu(panel_, FALSE);
    ASSERT_TRUE(AppendMenu(menu, MF_STRING, PanelKeyF6, "&Export...\tF6"));
    ASSERT_TRUE(AppendMenu(menu, MF_STRING, 121, "&Import..."));
    EXPECT_EQ(SystemMenuTexts(panel_), (std::vector<std::string>{"&Export...\tF6", "&Import..."}));
    Received().clear();
    UserPressKey(panel_, VK_F6);
    // The same key must now send only the WM_SYSCOMMAND, not both messages.
    EXPECT_TRUE(CommandCodesFor(static_cast<int>(PanelKeyF6)).empty());
    ASSERT_EQ(MessagesOf(WM_SYSCOMMAND).size(), 1u);
    EXPECT_EQ(MessagesOf(WM_SYSCOMMAND)[0].wParam, static_cast<WPARAM>(PanelKeyF6));

    // EnableMenuItem returns the state before the change: enabled here, greyed when the item is
    // enabled again below, and -1 for an ID that is not on the menu.
    EXPECT_EQ(EnableMenuItem(menu, PanelKeyF6, MF_BYCOMMAND | MF_GRAYED), static_cast<int>(MF_ENABLED));
    EXPECT_EQ(EnableMenuItem(menu, 999, MF_GRAYED), -1);
    // The item is found without the key text after the tab; further down it is also chosen by its
    // whole text.
    EXPECT_TRUE(SystemMenuItemGrayed(panel_, "&Export..."));
    EXPECT_FALSE(SystemMenuItemGrayed(panel_, "&Import..."));
    Received().clear();
    UserPressKey(panel_, VK_F6);
    EXPECT_FALSE(UserChooseSystemMenuItem(panel_, "&Export..."));
    EXPECT_TRUE(UserChooseSystemMenuItem(panel_, "&Import..."));
    // Three attempts, one message: the key and the choice of the greyed item give nothing, and
    // only 121 arrives. The size is asserted first because the next line reads element 0.
    ASSERT_EQ(MessagesOf(WM_SYSCOMMAND).size(), 1u);
    EXPECT_EQ(MessagesOf(WM_SYSCOMMAND)[0].wParam, 121u);

    EXPECT_EQ(EnableMenuItem(menu, PanelKeyF6, MF_ENABLED), static_cast<int>(MF_GRAYED));
    Received().clear();
    EXPECT_TRUE(UserChooseSystemMenuItem(panel_, "&Export...\tF6")); // by the whole text too
    UserPressKey(panel_, VK_F6);
    // One from the choice in the menu and one from the key.
    EXPECT_EQ(MessagesOf(WM_SYSCOMMAND).size(), 2u);
}

// Shift+F10 and the Menu key open the system menu as Alt+Space does, once the
// program has put items on it; Alt+F4 is the close box.
TEST_F(PanelTest, TheMenuKeysOpenTheSystemMenuAndAltF4IsTheCloseBox) {
    std::vector<int> shown; // the windows up while each menu was
    const auto look = [&] { shown.push_back(ForeignWindowsShown()); };
    UserSetFocus(Item(PanelField));
    // Set once for two presses: the first opens no menu, so the function stays waiting and is used
    // up by the menu of the second. The later Menu key therefore needs it set again.
    WhileNextMenuIsUp(look);
    UserPressKeyWith(panel_, VK_F10, FSHIFT);
    EXPECT_TRUE(shown.empty()) << "no items, no menu";
    ASSERT_TRUE(AppendMenu(GetSystemMenu(panel_, FALSE), MF_STRING, 121, "&Import..."));
    UserPressKeyWith(panel_, VK_F10, FSHIFT);
    // One entry means one menu was opened; its value 1 means one window was up at that time.
    EXPECT_EQ(shown, std::vector<int>{1});
    EXPECT_EQ(ForeignWindowsShown(), 0) << "closed once the person leaves it";
    UserSetFocus(Item(PanelField));
    WhileNextMenuIsUp(look);
    UserPressKey(panel_, VK_APPS);
    EXPECT_EQ(shown, (std::vector<int>{1, 1}));
    char text[8];
    GetDlgItemText(panel_, PanelField, text, sizeof text);
    // Neither Shift+F10 nor the Menu key may reach the edit as text.
    EXPECT_STREQ(text, "");
    Received().clear();
    UserPressKeyWithAlt(panel_, VK_F4);
    ASSERT_EQ(MessagesOf(WM_SYSCOMMAND).size(), 1u);
    EXPECT_EQ(MessagesOf(WM_SYSCOMMAND)[0].wParam, static_cast<WPARAM>(SC_CLOSE));
    // PANELPROC only logs SC_CLOSE and passes it to DefWindowProc, which destroys the window. From
    // here on panel_ is a dead handle.
    EXPECT_FALSE(IsWindow(panel_)) << "the default procedure closes it";
}

// F1 asks the window in front for its help; a dialog that does not take it
// hands it to its owner.
TEST_F(PanelTest, F1IsTheHelpOfTheWindowInFrontOrOfItsOwner) {
    UserSetFocus(Item(PanelField));
    Received().clear();
    UserPressKey(panel_, VK_F1);
    ASSERT_EQ(MessagesOf(WM_HELP).size(), 1u);
    EXPECT_EQ(MessagesOf(WM_HELP)[0].window, panel_);
    // The panel is passed as owner, which is where the unanswered help request has to go.
    HWND pick = CreateDialog(&TestModule, "PICK", panel_, PICKPROC);
    ASSERT_NE(pick, nullptr);
    PumpMessages();
    UserSetFocus(GetDlgItem(pick, PickName));
    Received().clear();
    UserPressKey(pick, VK_F1);
    const auto helps = MessagesOf(WM_HELP);
    // PICKPROC answers FALSE to WM_HELP, so the request goes on to the panel. Both procedures
    // write to the same log, which shows the order: dialog first, then owner.
    ASSERT_EQ(helps.size(), 2u);
    EXPECT_EQ(helps[0].window, pick);
    EXPECT_EQ(helps[1].window, panel_);
    DestroyWindow(pick);
}

TEST_F(PanelTest, KeyUpReachesTheWindowOnlyWhileItHasTheFocusItself) {
    UserSetFocus(Item(PanelField));
    Received().clear();
    UserPressKey(panel_, 'N');
    // The edit has the focus and gets the release itself; its messages do not pass through
    // PANELPROC.
    EXPECT_TRUE(MessagesOf(WM_KEYUP).empty());
    char text[8];
    GetDlgItemText(panel_, PanelField, text, sizeof text);
    EXPECT_STREQ(text, "n"); // the edit took the letter
    // Takes the focus from the edit, so that the next key goes to the panel window.
    SetFocus(nullptr);
    UserPressKey(panel_, 'N', true);
    const auto ups = MessagesOf(WM_KEYUP);
    ASSERT_EQ(ups.size(), 1u);
    // wParam is the key, not the character: it is 'N' with Shift or without.
    EXPECT_EQ(ups[0].wParam, static_cast<WPARAM>('N'));
}

// Narrows the releases to one window, because the dialog's procedure writes to the same log as the
// panel's.
std::vector<ReceivedMessage> KeyUpsOf(HWND window) {
    std::vector<ReceivedMessage> found;
    for (const ReceivedMessage& m : MessagesOf(WM_KEYUP)) {
        if (m.window == window) {
            found.push_back(m);
        }
    }
    return found;
}

// A key whose press answers a box or ends a dialog is let go over the window
// beneath, which by then has the focus itself: that release is not its key.
TEST_F(PanelTest, AKeyThatAnswersABoxOrADialogIsNotReleasedIntoTheWindowBeneath) {
    struct BoxCase {
        UINT type;
        UINT key;
        int answer;
    };
    // Each row is a set of buttons, the key pressed and the answer expected. Letters pick the
    // button with that initial; Esc gives Cancel where there is one, and OK in a box that has only
    // OK.
    const BoxCase boxes[] = {{MB_YESNO, 'N', IDNO},
                             {MB_YESNO, 'Y', IDYES},
                             {MB_OK, VK_RETURN, IDOK},
                             {MB_OK, VK_ESCAPE, IDOK},
                             {MB_OKCANCEL, VK_ESCAPE, IDCANCEL},
                             {MB_YESNOCANCEL, 'N', IDNO},
                             {MB_ABORTRETRYIGNORE, 'A', IDABORT},
                             {MB_ABORTRETRYIGNORE, 'I', IDIGNORE},
                             {MB_RETRYCANCEL, 'R', IDRETRY}};
    for (const BoxCase& c : boxes) {
        // With the focus on the panel itself, a stray release would land in PANELPROC and be
        // logged. With the focus on a control the check would pass without proving anything.
        SetFocus(panel_);
        Received().clear();
        // Must be set before the call below, which returns only once the box is answered.
        PressOnNextMessageBox(c.key);
        EXPECT_EQ(MessageBox(panel_, "Go on?", "Test", c.type), c.answer) << c.key;
        EXPECT_TRUE(KeyUpsOf(panel_).empty()) << "box " << c.type << ", key " << c.key;
    }
    for (const UINT key : {VK_RETURN, VK_ESCAPE}) {
        // Runs while DialogBox waits. The key is only pressed here and ends the dialog; its
        // release follows after the dialog has gone.
        SetNextDialogAction("PICK", [key](HWND dialog) {
            UserSetFocus(GetDlgItem(dialog, PickName));
            UserHoldKey(dialog, key);
        });
        // Enter presses the default button OK, Esc gives Cancel, and PICKPROC ends the dialog with
        // that ID.
        EXPECT_EQ(DialogBox(&TestModule, "PICK", panel_, PICKPROC), key == VK_RETURN ? IDOK : IDCANCEL);
        SetFocus(panel_);
        Received().clear();
        // The release comes when the panel has the focus, as when a person lifts the finger after
        // the dialog closed.
        UserLetGoOfKey(key);
        EXPECT_TRUE(KeyUpsOf(panel_).empty()) << "dialog, key " << key;
    }
    // A key pressed and let go in the window itself is the window's.
    SetFocus(panel_);
    Received().clear();
    // N and Y also answered boxes above, so this shows that holding back a release is over once
    // that key was let go and does not stick to the key.
    UserHoldKey(panel_, 'N');
    UserLetGoOfKey('N');
    UserPressKey(panel_, 'Y');
    const auto ups = KeyUpsOf(panel_);
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups[0].wParam, static_cast<WPARAM>('N'));
    EXPECT_EQ(ups[1].wParam, static_cast<WPARAM>('Y'));
}

TEST_F(PanelTest, PointerOverAControlOrTheBackgroundSendsSetCursor) {
    UserMovePointer(panel_, At(10, 8));   // the edit
    UserMovePointer(panel_, At(100, 50)); // the background
    UserMovePointer(panel_, At(10, 35));  // the disabled button
    UserMovePointer(panel_, At(45, 32));  // the label lets the pointer through
    const auto moves = MessagesOf(WM_SETCURSOR);
    // Four moves, four messages, in the order of the moves, with the window under the pointer in
    // wParam. Only the enabled edit counts as itself; over the disabled button and the label it is
    // the panel.
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(reinterpret_cast<HWND>(moves[0].wParam), Item(PanelField));
    EXPECT_EQ(reinterpret_cast<HWND>(moves[1].wParam), panel_);
    EXPECT_EQ(reinterpret_cast<HWND>(moves[2].wParam), panel_);
    EXPECT_EQ(reinterpret_cast<HWND>(moves[3].wParam), panel_);
}

TEST_F(PanelTest, RightClickOnAnEnabledControlIsAParentNotifyAndOnADisabledOneAButtonDown) {
    const POINT onField = At(10, 8);
    const POINT onDisabled = At(10, 35);
    UserRightClick(panel_, onField);
    UserRightClick(panel_, onDisabled);
    const auto notes = MessagesOf(WM_PARENTNOTIFY);
    const auto downs = MessagesOf(WM_RBUTTONDOWN);
    // One of each: the enabled edit takes the click and the panel is merely told, while the click
    // on the disabled button falls through to the panel as its own.
    ASSERT_EQ(notes.size(), 1u);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(notes[0].wParam, WM_RBUTTONDOWN);
    // The position is in the panel's client coordinates, x in the low word and y in the high word,
    // so it equals the point clicked.
    EXPECT_EQ(LOWORD(notes[0].lParam), onField.x);
    EXPECT_EQ(HIWORD(notes[0].lParam), onField.y);
    const POINT down{LOWORD(downs[0].lParam), HIWORD(downs[0].lParam)};
    // The panel can still find which disabled control was meant, since ChildWindowFromPoint finds
    // disabled children too.
    EXPECT_EQ(ChildWindowFromPoint(panel_, down), Item(PanelDisabled));
}

TEST_F(PanelTest, ADoubleClickOnAnEnabledControlIsAParentNotifyAndOnADisabledOneNothing) {
    const POINT onField = At(10, 8);
    UserDoubleClick(panel_, onField);
    UserDoubleClick(panel_, At(10, 35));
    UserDoubleClick(panel_, At(45, 32)); // a label
    const auto notes = MessagesOf(WM_PARENTNOTIFY);
    // Only the double click on the edit is reported; those on the disabled button and the label
    // leave no notice.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].wParam, WM_LBUTTONDBLCLK);
    EXPECT_EQ(LOWORD(notes[0].lParam), onField.x);
    EXPECT_EQ(HIWORD(notes[0].lParam), onField.y);
}

TEST_F(PanelTest, OwnerDrawnButtonIsDrawnByItsParentWithItsState) {
    DrawnItems().clear();
    // Makes the button paint now rather than when messages are next pumped, so the request is in
    // DrawnItems() on the next line.
    UpdateWindow(Item(PanelPicture));
    ASSERT_FALSE(DrawnItems().empty());
    // A copy, because the list is cleared further down, and the last entry, because that is the
    // latest drawing.
    const DRAWITEMSTRUCT first = DrawnItems().back();
    EXPECT_EQ(first.CtlType, ODT_BUTTON);
    EXPECT_EQ(first.CtlID, static_cast<UINT>(PanelPicture));
    EXPECT_EQ(first.hwndItem, Item(PanelPicture));
    EXPECT_NE(first.hDC, nullptr);
    EXPECT_EQ(first.itemAction, ODA_DRAWENTIRE);
    // The states are bits in one value, so each is tested by its own mask and others may be set
    // beside it.
    EXPECT_EQ(first.itemState & ODS_DISABLED, 0u);
    RECT client;
    GetClientRect(Item(PanelPicture), &client);
    EXPECT_EQ(first.rcItem.right, client.right);

    UserSetFocus(Item(PanelPicture));
    EnableWindow(Item(PanelField), FALSE);
    // Emptied so that the entry read below was drawn after the focus moved.
    DrawnItems().clear();
    UpdateWindow(Item(PanelPicture));
    ASSERT_FALSE(DrawnItems().empty());
    EXPECT_NE(DrawnItems().back().itemState & ODS_FOCUS, 0u);

    EnableWindow(Item(PanelPicture), FALSE);
    DrawnItems().clear();
    UpdateWindow(Item(PanelPicture));
    ASSERT_FALSE(DrawnItems().empty());
    EXPECT_NE(DrawnItems().back().itemState & ODS_DISABLED, 0u);
}

TEST_F(PanelTest, MinMaxInfoFixesTheSizeTheProcedureAsksFor) {
    RECT before;
    GetWindowRect(panel_, &before);
    // The panel's present outer size is set as both minimum and maximum. The move then asks for
    // 400 by 300, and the unchanged size afterwards shows that the procedure's answer won.
    PanelFixedSize = POINT{before.right - before.left, before.bottom - before.top};
    MoveWindow(panel_, before.left, before.top, 400, 300, TRUE);
    RECT after;
    GetWindowRect(panel_, &after);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    EXPECT_FALSE(MessagesOf(WM_GETMINMAXINFO).empty());
}

TEST_F(PanelTest, TimerPostsTimerMessagesUntilKilled) {
    ASSERT_NE(SetTimer(panel_, 1, 1, nullptr), 0u);
    MSG msg{};
    // The message is fetched but not dispatched, so it is checked here in msg and not in the log.
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0)); // waits for the system's timer event
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.hwnd, panel_);
    EXPECT_EQ(msg.wParam, 1u);
    EXPECT_TRUE(KillTimer(panel_, 1));
    // The second call has no timer left to stop and says so.
    EXPECT_FALSE(KillTimer(panel_, 1));
}

TEST_F(PanelTest, SystemMenuItemsShowInOrderAndEachSendsItsSysCommand) {
    HMENU menu = GetSystemMenu(panel_, FALSE);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(AppendMenu(menu, MF_SEPARATOR, 0, nullptr));
    EXPECT_TRUE(AppendMenu(menu, MF_STRING, 100, "&About..."));
    EXPECT_TRUE(AppendMenu(menu, MF_STRING, 101, "Find &Order..."));
    // The program hands over é as the single byte E9; the texts read back below have it in UTF-8.
    EXPECT_TRUE(AppendMenu(menu, MF_STRING, 102, "&Caf\xE9..."));
    EXPECT_EQ(GetSystemMenu(panel_, FALSE), menu);
    // The separator keeps its place in the list as an empty text.
    EXPECT_EQ(SystemMenuTexts(panel_), (std::vector<std::string>{"", "&About...", "Find &Order...", "&Caf\u00e9..."}));
    // Chosen in another order than the menu's, so that an ID found by position or by turn would
    // fail. The first entry spells out std::pair, which gives the braced ones after it their type.
    for (const auto& [text, id] : {std::pair{"Find &Order...", 101u}, {"&About...", 100u}, {"&Caf\u00e9...", 102u}}) {
        Received().clear();
        EXPECT_TRUE(UserChooseSystemMenuItem(panel_, text));
        const auto commands = MessagesOf(WM_SYSCOMMAND);
        ASSERT_EQ(commands.size(), 1u) << text;
        EXPECT_EQ(commands[0].wParam, static_cast<WPARAM>(id)) << text;
    }
    Received().clear();
    EXPECT_FALSE(UserChooseSystemMenuItem(panel_, "&Export..."));
    EXPECT_TRUE(MessagesOf(WM_SYSCOMMAND).empty());
}

using DialogKeysTest = PickDialogTest;

// Enter is pressed in an edit, not on a button, so the command has to come from the dialog's
// default button.
TEST_F(DialogKeysTest, EnterGivesTheDefaultButtonAndEscCancel) {
    UserSetFocus(Item(PickName));
    UserPressKey(Dialog(), VK_RETURN);
    EXPECT_EQ(CommandCodesFor(IDOK), std::vector<UINT>{BN_CLICKED});
    // PICKPROC has already ended the first dialog on OK, so Esc needs a new one.
    HWND dialog = CreateDialog(&TestModule, "PICK", nullptr, PICKPROC);
    Received().clear();
    UserSetFocus(GetDlgItem(dialog, PickName));
    UserPressKey(dialog, VK_ESCAPE);
    EXPECT_EQ(CommandCodesFor(IDCANCEL), std::vector<UINT>{BN_CLICKED});
}

// The close box is the system's close request: the window gets SC_CLOSE, and
// a dialog Cancel from there. Behind a modal dialog, or disabled, it does nothing.
TEST_F(DialogKeysTest, TheCloseBoxGivesCloseAndADialogsCancelUnlessTheWindowIsDisabled) {
    // Runs inside the DialogBox call below, while the fixture's dialog is its owner. The log is
    // cleared here because opening the modal has written to it, and EndDialog is needed for
    // DialogBox to return.
    SetNextDialogAction("PICK", [&](HWND modal) {
        Received().clear();
        UserClickCloseBox(Dialog());
        EXPECT_TRUE(MessagesOf(WM_SYSCOMMAND).empty()) << "behind a modal dialog";
        EndDialog(modal, IDOK);
    });
    EXPECT_EQ(DialogBox(&TestModule, "PICK", Dialog(), PICKPROC), IDOK);
    EnableWindow(Dialog(), FALSE);
    Received().clear();
    UserClickCloseBox(Dialog());
    EXPECT_TRUE(MessagesOf(WM_SYSCOMMAND).empty()) << "disabled";

    EnableWindow(Dialog(), TRUE);
    Received().clear();
    // Given a control, the click is meant for the close box of the dialog around it.
    UserClickCloseBox(Item(PickName));
    const auto closes = MessagesOf(WM_SYSCOMMAND);
    ASSERT_EQ(closes.size(), 1u);
    // The system uses the low four bits of a WM_SYSCOMMAND value for itself, so they are masked
    // off before comparing.
    EXPECT_EQ(closes[0].wParam & 0xFFF0, static_cast<WPARAM>(SC_CLOSE));
    EXPECT_EQ(CommandCodesFor(IDCANCEL), std::vector<UINT>{BN_CLICKED});
}

TEST_F(PanelTest, EnterOnAFocusedPictureButtonGivesItsCommand) {
    UserSetFocus(Item(PanelPicture));
    Received().clear();
    UserPressKey(panel_, VK_RETURN);
    // The focused button takes Enter for itself, owner-drawn or not.
    EXPECT_EQ(CommandCodesFor(PanelPicture), std::vector<UINT>{BN_CLICKED});
    UserSetFocus(Item(PanelField));
    Received().clear();
    UserPressKey(panel_, VK_RETURN); // no default button: IDOK, which the panel ignores
    EXPECT_EQ(CommandCodesFor(IDOK), std::vector<UINT>{BN_CLICKED});
    EXPECT_TRUE(CommandCodesFor(PanelPicture).empty());
}

TEST_F(DialogKeysTest, EnterInANotesFieldMakesANewLine) {
    // The "\n" is typed as Enter. The edit has ES_WANTRETURN, so it keeps the key as the line
    // break "\r\n" and the OK button is not pressed.
    UserTypeText(Item(PickNotes), "a\nb");
    char text[16];
    GetDlgItemText(Dialog(), PickNotes, text, sizeof text);
    EXPECT_STREQ(text, "a\r\nb");
    EXPECT_TRUE(CommandCodesFor(IDOK).empty());
}

TEST_F(DialogKeysTest, ArrowKeysMoveWithinAGroupOfRadioButtonsAndCheckThem) {
    // Starts from a known state: the first button checked, the second not.
    CheckRadioButton(Dialog(), PickFirstRadio, PickFirstRadio + 1, PickFirstRadio);
    UserSetFocus(Item(PickFirstRadio));
    UserPressKey(Dialog(), VK_DOWN);
    EXPECT_EQ(GetFocus(), Item(PickFirstRadio + 1));
    EXPECT_EQ(IsDlgButtonChecked(Dialog(), PickFirstRadio), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(Dialog(), PickFirstRadio + 1), BST_CHECKED);
    UserPressKey(Dialog(), VK_DOWN); // round to the first of the group, not on to the label
    EXPECT_EQ(GetFocus(), Item(PickFirstRadio));
    EXPECT_EQ(IsDlgButtonChecked(Dialog(), PickFirstRadio), BST_CHECKED);
    // Up from the first button wraps to the last of the group, as Down wrapped from the last to
    // the first.
    UserPressKey(Dialog(), VK_UP);
    EXPECT_EQ(GetFocus(), Item(PickFirstRadio + 1));
}

TEST_F(DialogKeysTest, TabFollowsTheTemplateOrder) {
    UserSetFocus(Item(PickName));
    UserPressKey(Dialog(), VK_TAB);
    EXPECT_EQ(GetFocus(), Item(PickNotes));
    // With Shift held, Tab goes back one control.
    UserPressKey(Dialog(), VK_TAB, true);
    EXPECT_EQ(GetFocus(), Item(PickName));
}

} // namespace

namespace {

// Lists the windows that asked for colours, taken from lParam as whole handles. Only requests sent
// to this dialog count, and one that painted twice is listed twice.
std::vector<HWND> AskedForColoursOf(HWND dialog) {
    std::vector<HWND> asked;
    for (const ReceivedMessage& m : Received()) {
        if (m.message == WM_CTLCOLOR && m.window == dialog) {
            asked.push_back(reinterpret_cast<HWND>(m.lParam));
        }
    }
    return asked;
}

bool Contains(const std::vector<HWND>& windows, HWND window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

using ColoursTest = PickDialogTest;

TEST_F(ColoursTest, ControlsAndTheDialogAskTheProcedureForTheirColoursAsTheyPaint) {
    // Painting is what sends the requests; the fixture cleared the log, so those found come from
    // painting after its setup.
    UpdateWindow(Dialog());
    const std::vector<HWND> asked = AskedForColoursOf(Dialog());
    EXPECT_TRUE(Contains(asked, Dialog()));         // CTLCOLOR_DLG, the background
    EXPECT_TRUE(Contains(asked, Item(PickName)));   // an edit
    EXPECT_TRUE(Contains(asked, Item(PickList)));   // a list box
    EXPECT_TRUE(Contains(asked, Item(PickLabel)));  // a label
    EXPECT_TRUE(Contains(asked, Item(PickCheck)));  // a check box
    EXPECT_FALSE(Contains(asked, Item(IDOK)));      // push buttons draw their own faces
    EXPECT_FALSE(Contains(asked, Item(PickFrame))); // frames are black whatever is answered
    // Each handle must be a live window, which also catches one damaged on its way through lParam.
    for (HWND window : asked) {
        EXPECT_TRUE(IsWindow(window));
    }
}

} // namespace
