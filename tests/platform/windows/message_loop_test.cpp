// SPDX-License-Identifier: GPL-3.0-or-later
// Posted messages wait in our queue in order; GetMessage hands them out and
// ends with the quit message; SendMessage calls the procedure at once.
#include "platform/seams.h"
#include "tests/platform/windows/test_dialogs.h"

#include <gtest/gtest.h>

namespace {

// Checks when a message reaches the dialog procedure: at once when sent, and only through a loop
// when posted. The tests act on the fixture's dialog and then read the log its procedure keeps.
// Both test messages lie above WM_USER, so UserMessages can filter out the system's own traffic
// before comparing.
constexpr UINT First = WM_USER + 68;
constexpr UINT Second = WM_USER + 88;

using MessageLoopTest = PickDialogTest;

std::vector<UINT> UserMessages() {
    std::vector<UINT> messages;
    for (const ReceivedMessage& m : Received()) {
        if (m.message >= WM_USER) {
            messages.push_back(m.message);
        }
    }
    return messages;
}

TEST_F(MessageLoopTest, PostedMessagesArriveInOrderThroughGetMessage) {
    ASSERT_TRUE(PostMessage(Dialog(), First, 1, 2));
    ASSERT_TRUE(PostMessage(Dialog(), Second, 3, 4));
    PostQuitMessage(7);
    EXPECT_TRUE(UserMessages().empty()); // nothing runs before the loop takes it
    MSG msg;
    std::vector<UINT> taken;
    // GetMessage returns zero for the quit message, so that one ends the loop without entering the
    // list, while msg still holds it and its exit code 7.
    while (GetMessage(&msg, nullptr, 0, 0)) {
        taken.push_back(msg.message);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(taken, (std::vector<UINT>{First, Second}));
    EXPECT_EQ(UserMessages(), (std::vector<UINT>{First, Second}));
}

TEST_F(MessageLoopTest, PumpMessagesRunsWhatTheHandlersPost) {
    PostMessage(Dialog(), First, 0, 0);
    PumpMessages();
    EXPECT_EQ(UserMessages(), std::vector<UINT>{First});
}

TEST_F(MessageLoopTest, SendMessageCallsAtOnceAndPostToADestroyedWindowFails) {
    SendMessage(Dialog(), Second, 0, 0);
    EXPECT_EQ(UserMessages(), std::vector<UINT>{Second});
    PostMessage(Dialog(), First, 0, 0);
    HWND dialog = Dialog();
    ASSERT_TRUE(DestroyWindow(dialog));
    // The handle is kept in a local variable so that it can be tried after the window is
    // destroyed.
    EXPECT_FALSE(PostMessage(dialog, First, 0, 0));
    Received().clear();
    PumpMessages(); // the message posted before is dropped with its window
    EXPECT_TRUE(UserMessages().empty());
}

TEST_F(MessageLoopTest, CloseOfAPlainDialogGivesCancel) {
    // A dialog answers WM_CLOSE as a press of Cancel, unlike the plain DefWindowProc below, which
    // destroys the window.
    SendMessage(Dialog(), WM_CLOSE, 0, 0);
    EXPECT_EQ(CommandCodesFor(IDCANCEL), std::vector<UINT>{BN_CLICKED});
}

TEST_F(MessageLoopTest, DefWindowProcDestroysOnClose) {
    HWND dialog = Dialog();
    DefWindowProc(dialog, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(MessageLoopTest, LoadStringCopiesTheTextCutToTheBuffer) {
    char text[8];
    // Eight bytes hold seven characters and the closing NUL, which the returned count leaves out.
    EXPECT_EQ(LoadString(&TestModule, 100, text, sizeof text), 7);
    EXPECT_STREQ(text, "Select ");
    EXPECT_EQ(LoadString(&TestModule, 999, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
}

} // namespace
