// SPDX-License-Identifier: GPL-3.0-or-later
// The DIAL template as the dialog is described.
#include "resources/resource_ids.h"
#include "resources/tables.h"
#include "tests/support/template_rows.h"

#include <string>

namespace {

// Compares the dialog's resource table with its expected caption, size, font and control rows,
// without opening a window. The four number buttons have consecutive identifiers, 200 to 203,
// which code that reaches them by adding an index to the first one relies on.
TEST(DialTemplate, ControlsKindsTextsAndPlaces) {
    EXPECT_STREQ(DialTemplate.name, "DIAL");
    EXPECT_STREQ(DialTemplate.caption, "Dial Company");
    EXPECT_EQ(DialTemplate.cx, 102);
    EXPECT_EQ(DialTemplate.cy, 92);
    EXPECT_STREQ(DialTemplate.fontName, "MS Sans Serif");
    EXPECT_EQ(DialTemplate.pointSize, 8);
    // The mask limits the comparison to these three style bits, so other bits may be set without
    // failing the test.
    EXPECT_EQ(DialTemplate.style & (WS_POPUP | WS_CAPTION | DS_MODALFRAME), WS_POPUP | WS_CAPTION | DS_MODALFRAME);
    // The number buttons start disabled and read "No number", so a form that is not available
    // needs no change when the dialog opens.
    const DWORD form = WS_DISABLED | BS_PUSHBUTTON;
    ExpectTemplateRows(DialTemplate,
                       {
                           {200, ControlClass::Button, "No number", form, 8, 15, 86, 13},
                           {201, ControlClass::Button, "No number", form, 8, 29, 86, 13},
                           {202, ControlClass::Button, "No number", form, 8, 43, 86, 13},
                           {203, ControlClass::Button, "No number", form, 8, 57, 86, 13},
                           {208, ControlClass::Button, "Cancel", BS_DEFPUSHBUTTON, 4, 76, 94, 14},
                           {-1, ControlClass::Static, "", SS_GRAYFRAME, -1, -1, -1, -1},
                           {-1, ControlClass::Static, "Dial what phone number...", SS_LEFT, -1, -1, -1, -1},
                       });
}

} // namespace
