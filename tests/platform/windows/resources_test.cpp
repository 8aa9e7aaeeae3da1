// SPDX-License-Identifier: GPL-3.0-or-later
// Icons, cursors and base units from the platform's resource calls.
#include "platform/seams.h"
#include "platform/windows.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

namespace {

// Checks icon lookup in a module's picture table, the cursor that SetCursor hands back, and the
// range of the dialog base units. The icon test uses a module made here with nothing but pictures;
// the others ask the system with no module. The picture is XPM text: 2 wide, 2 high, 2 colours, 1
// character per pixel.
const char* const TwoByTwo[] = {"2 2 2 1", ". c #C0C0C0", "# c None", ".#", "#."};
// The count 3 in IconModule has to follow this array.
const PictureResource Icons[] = {{600, nullptr, TwoByTwo}, {0, "vantrel", TwoByTwo}, {601, nullptr, nullptr}};
const ModuleObject IconModule = {"Icons", nullptr, 0, nullptr, 0, nullptr, 0, Icons, 3, nullptr, 0, nullptr, 0};

using ResourcesTest = WindowsFolderTest;

TEST_F(ResourcesTest, IconsAreFoundByNumberOrNameWithoutRegardToCase) {
    HICON byNumber = LoadIcon(&IconModule, MAKEINTRESOURCE(600));
    HICON byName = LoadIcon(&IconModule, "VANTREL");
    EXPECT_NE(byNumber, nullptr);
    EXPECT_NE(byName, nullptr);
    EXPECT_EQ(LoadIcon(&IconModule, MAKEINTRESOURCE(601)), nullptr); // no picture
    EXPECT_EQ(LoadIcon(&IconModule, MAKEINTRESOURCE(602)), nullptr);
    EXPECT_EQ(LoadIcon(&IconModule, "other"), nullptr);
    EXPECT_TRUE(DestroyIcon(byNumber));
    EXPECT_TRUE(DestroyIcon(byName));
    EXPECT_FALSE(DestroyIcon(nullptr));
}

TEST_F(ResourcesTest, TheHourglassStaysUntilTheArrowIsSetAgain) {
    HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    ASSERT_NE(wait, nullptr);
    ASSERT_NE(arrow, nullptr);
    EXPECT_NE(wait, arrow);
    SetCursor(arrow);
    // SetCursor returns the cursor it replaces, so each call proves what the call before it set.
    EXPECT_EQ(SetCursor(wait), arrow);
    EXPECT_EQ(SetCursor(arrow), wait);
}

TEST_F(ResourcesTest, DialogBaseUnitsAreThoseOfASmallDialogFont) {
    // The low word is the horizontal unit, the high word the vertical one.
    const LONG units = GetDialogBaseUnits();
    // The picture buttons expect small fonts: a horizontal unit below 9.
    EXPECT_GE(LOWORD(units), 5);
    EXPECT_LT(LOWORD(units), 9);
    EXPECT_GE(HIWORD(units), 11);
    EXPECT_LE(HIWORD(units), 16);
}

} // namespace
