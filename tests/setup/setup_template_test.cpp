// SPDX-License-Identifier: GPL-3.0-or-later
// The SETUP template as the dialog is described.
#include "resources/resource_ids.h"
#include "resources/tables.h"
#include "tests/support/template_rows.h"

namespace {

// Compares the constant SETUP template with a written-out copy of it. The frame comes first: name,
// caption, place, size, font and style bits. ExpectTemplateRows then takes the controls as a list,
// with the edits, the combo box and the buttons ahead of the static frames and labels. A last pass
// over the template's own array looks at one style bit that the port list must lack. No dialog is
// opened, so the test needs no fixture.
TEST(SetupTemplate, ControlsInTabOrderWithTheirPlaces) {
    EXPECT_STREQ(SetupTemplate.name, "SETUP");
    EXPECT_STREQ(SetupTemplate.caption, "Vantrel Setup");
    EXPECT_EQ(SetupTemplate.x, 0);
    EXPECT_EQ(SetupTemplate.y, 0);
    EXPECT_EQ(SetupTemplate.cx, 302);
    EXPECT_EQ(SetupTemplate.cy, 153);
    EXPECT_STREQ(SetupTemplate.fontName, "MS Sans Serif");
    EXPECT_EQ(SetupTemplate.pointSize, 8);
    const DWORD frame = DS_MODALFRAME | WS_CAPTION | WS_SYSMENU;
    // Masking first lets the template carry further style bits; the check fails only when a bit of
    // the frame is missing.
    EXPECT_EQ(SetupTemplate.style & frame, frame);
    // ES_AUTOHSCROLL lets an edit take more text than fits its width; control 200, for one, is
    // only 24 dialog units wide.
    const DWORD edit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    const auto S = ControlClass::Static;
    // Windows moves the focus in the order in which a template lists its controls, so the order of
    // these rows matters: Tab goes from 204 to 207, then 202, 203, 200, 201, 400 and on to the
    // buttons.
    ExpectTemplateRows(
        SetupTemplate,
        {
            {204, ControlClass::Edit, "", edit, 48, 16, 92, 12},
            {205, ControlClass::Edit, "", edit, 48, 32, 92, 12},
            {206, ControlClass::Edit, "", edit, 48, 48, 92, 12},
            {207, ControlClass::Edit, "", edit, 48, 64, 92, 12},
            {202, ControlClass::Edit, "", edit, 206, 16, 89, 12},
            {203, ControlClass::Edit, "", edit, 206, 31, 89, 12},
            {200, ControlClass::Edit, "", edit, 190, 64, 24, 12},
            {201, ControlClass::Edit, "", edit, 260, 96, 33, 12},
            {400, ControlClass::ComboBox, "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 260, 110, 33, 51},
            {208, ControlClass::Button, "Tell me about late orders at &start", BS_AUTOCHECKBOX, 9, 97, 150, 10},
            {302, ControlClass::Button, "&Transit...", BS_PUSHBUTTON, 9, 109, 50, 13},
            {300, ControlClass::Button, "OK", BS_DEFPUSHBUTTON, 60, 134, 50, 14},
            {950, ControlClass::Button, "&Help", BS_PUSHBUTTON, 126, 134, 50, 14},
            {301, ControlClass::Button, "&Cancel", BS_PUSHBUTTON, 192, 134, 50, 14},
            {-1, S, "", SS_BLACKFRAME, 4, 12, 140, 68},
            {-1, S, "", SS_BLACKFRAME, 152, 12, 146, 35},
            {-1, S, "", SS_BLACKFRAME, 152, 59, 146, 22},
            {-1, S, "", SS_BLACKFRAME, 213, 93, 85, 32},
            {-1, S, "", SS_BLACKFRAME, 4, 93, 205, 32},
            {-1, S, "Company Information", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "Word Processor", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "Tax Information", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "Dialing", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "Company", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "Address #1", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "Address #2", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "City, ST Zip", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "Command Line", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "Working Dir", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "Tax Rate", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "%", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "Dial Prefix", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "Modem Port", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "Late Orders", SS_LEFT, -1, -1, -1, -1},
            {-1, S, "The days each way of shipping takes", SS_LEFT, -1, -1, -1, -1},
        });
    for (std::size_t i = 0; i < SetupTemplate.controlCount; ++i) {
        if (SetupTemplate.controls[i].id == IDC_SETUPMODEMPORT) {
            // With CBS_SORT the combo box would order its strings as text, whatever order they
            // were added in, and COM10 would stand before COM2.
            EXPECT_EQ(SetupTemplate.controls[i].style & CBS_SORT, 0u) << "the ports stay in their order";
        }
    }
}

} // namespace
