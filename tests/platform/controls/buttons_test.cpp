// SPDX-License-Identifier: GPL-3.0-or-later
// Buttons and statics: clicks notify, check boxes and radio buttons keep
// their marks within their group, labels show their text without '&'.
#include "platform/seams.h"
#include "tests/platform/windows/test_dialogs.h"

#include <gtest/gtest.h>

namespace {

using ButtonsTest = PickDialogTest;

// The exact comparison of codes also fails if one click sends BN_CLICKED twice. The second click
// takes the mark away again.
TEST_F(ButtonsTest, ClickNotifiesTheParentWithTheButtonsIdAndWindow) {
    UserClick(Item(PickCheck));
    ASSERT_EQ(CommandCodesFor(PickCheck), std::vector<UINT>{BN_CLICKED});
    EXPECT_EQ(IsDlgButtonChecked(Dialog(), PickCheck), BST_CHECKED);
    UserClick(Item(PickCheck));
    EXPECT_EQ(IsDlgButtonChecked(Dialog(), PickCheck), BST_UNCHECKED);
}

TEST_F(ButtonsTest, DisabledButtonTakesNoClick) {
    EnableWindow(Item(PickCheck), FALSE);
    EXPECT_FALSE(IsWindowEnabled(Item(PickCheck)));
    UserClick(Item(PickCheck));
    EXPECT_TRUE(CommandCodesFor(PickCheck).empty());
    EXPECT_TRUE(EnableWindow(Item(PickCheck), TRUE)); // it was disabled
}

TEST_F(ButtonsTest, RadioButtonsOfAGroupExcludeEachOther) {
    // The arguments are the first button, the last button and the one to mark, so the group starts
    // with its second button set.
    CheckRadioButton(Dialog(), PickFirstRadio, PickFirstRadio + 1, PickFirstRadio + 1);
    EXPECT_EQ(IsDlgButtonChecked(Dialog(), PickFirstRadio), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(Dialog(), PickFirstRadio + 1), BST_CHECKED);
    UserClick(Item(PickFirstRadio));
    EXPECT_EQ(IsDlgButtonChecked(Dialog(), PickFirstRadio), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(Dialog(), PickFirstRadio + 1), BST_UNCHECKED);
    // The check box is not of the group.
    CheckDlgButton(Dialog(), PickCheck, BST_CHECKED);
    // Moves the mark once more while the check box is set, so a group that reached beyond its
    // radio buttons would clear it here.
    UserClick(Item(PickFirstRadio + 1));
    EXPECT_EQ(IsDlgButtonChecked(Dialog(), PickCheck), BST_CHECKED);
}

TEST_F(ButtonsTest, LabelShowsItsTextWithoutTheMnemonicMark) {
    char text[16];
    // The program reads the stored text with its ampersand, while ShownText gives what the user
    // sees.
    GetDlgItemText(Dialog(), PickLabel, text, sizeof text);
    EXPECT_STREQ(text, "&Name");
    EXPECT_EQ(ShownText(Item(PickLabel)), "Name");
    // A doubled ampersand stands for a literal one, so two stored characters show as one.
    SetDlgItemText(Dialog(), PickLabel, "Fish && Chips");
    EXPECT_EQ(ShownText(Item(PickLabel)), "Fish & Chips");
}

// A frame counts as a static, and the dialog's own window has a kind apart from those of its
// controls.
TEST_F(ButtonsTest, ControlKindsForColouring) {
    EXPECT_EQ(CtlColorKind(Item(PickName)), CTLCOLOR_EDIT);
    EXPECT_EQ(CtlColorKind(Item(PickList)), CTLCOLOR_LISTBOX);
    EXPECT_EQ(CtlColorKind(Item(PickCheck)), CTLCOLOR_BTN);
    EXPECT_EQ(CtlColorKind(Item(PickFrame)), CTLCOLOR_STATIC);
    EXPECT_EQ(CtlColorKind(Dialog()), CTLCOLOR_DLG);
}

} // namespace
