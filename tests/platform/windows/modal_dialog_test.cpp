// SPDX-License-Identifier: GPL-3.0-or-later
// DialogBox under a test: the queued action drives the dialog inside its
// loop; one left open ends with IDCANCEL and is counted.
#include "platform/seams.h"
#include "tests/platform/windows/test_dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs DialogBox on the PICK template and checks its return value, the actions queued for it and
// the state of its owner. An action has to be queued with SetNextDialogAction before DialogBox,
// which does not return until the dialog has ended. PICKPROC records messages in the shared
// Received() list, so the fixture empties it before each test.
class ModalDialogTest : public WindowsFolderTest {
protected:
    void SetUp() override {
        WindowsFolderTest::SetUp();
        Received().clear();
    }
};

TEST_F(ModalDialogTest, ActionRunsAfterInitDialogAndTheResultIsEndDialogs) {
    std::string typed;
    bool initialised = false;
    // The name is in lower case although the template is PICK: matching ignores case.
    SetNextDialogAction("pick", [&](HWND dialog) {
        for (const ReceivedMessage& m : Received()) {
            initialised = initialised || m.message == WM_INITDIALOG;
        }
        SetDlgItemText(dialog, PickName, "Acme");
        char text[16];
        GetDlgItemText(dialog, PickName, text, sizeof text);
        typed = text;
        UserSetFocus(GetDlgItem(dialog, PickName));
        // Enter presses the default button; PICKPROC passes its ID to EndDialog, and that ID
        // becomes the result of DialogBox.
        UserPressKey(dialog, VK_RETURN);
    });
    EXPECT_EQ(DialogBox(&TestModule, "PICK", nullptr, PICKPROC), IDOK);
    EXPECT_TRUE(initialised);
    EXPECT_EQ(typed, "Acme");
    EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(ModalDialogTest, DialogWithoutAnActionEndsWithCancelAndIsCounted) {
    EXPECT_EQ(DialogBox(&TestModule, "PICK", nullptr, PICKPROC), IDCANCEL);
    EXPECT_EQ(UnansweredDialogs(), 1);
}

TEST_F(ModalDialogTest, MissingTemplateGivesMinusOne) {
    EXPECT_EQ(DialogBox(&TestModule, "NOSUCH", nullptr, PICKPROC), -1);
}

TEST_F(ModalDialogTest, OwnerIsDisabledWhileTheDialogRunsAndTheDialogGoesAway) {
    // A modeless copy of the same template serves as the owner.
    HWND owner = CreateDialog(&TestModule, "PICK", nullptr, PICKPROC);
    ASSERT_NE(owner, nullptr);
    BOOL ownerEnabledInside = TRUE;
    HWND inside = nullptr;
    SetNextDialogAction("PICK", [&](HWND dialog) {
        inside = dialog;
        ownerEnabledInside = IsWindowEnabled(owner);
        EXPECT_EQ(GetParent(dialog), owner);
        // 42 is no button's ID, so the result can only come from this call.
        EndDialog(dialog, 42);
    });
    EXPECT_EQ(DialogBox(&TestModule, "PICK", owner, PICKPROC), 42);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(IsWindow(inside));
}

TEST_F(ModalDialogTest, ActionsAreTakenInTheOrderQueued) {
    SetNextDialogAction("PICK", [](HWND dialog) { EndDialog(dialog, 1); });
    SetNextDialogAction("PICK", [](HWND dialog) { EndDialog(dialog, 2); });
    EXPECT_EQ(DialogBox(&TestModule, "PICK", nullptr, PICKPROC), 1);
    EXPECT_EQ(DialogBox(&TestModule, "PICK", nullptr, PICKPROC), 2);
}

} // namespace
