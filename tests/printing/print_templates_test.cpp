// SPDX-License-Identifier: GPL-3.0-or-later
// The PRINTLABEL and PRINTENVELOPE templates as the dialogs are described.
#include "resources/resource_ids.h"
#include "resources/tables.h"
#include "tests/support/template_rows.h"

namespace {

// ES_AUTOHSCROLL lets the user type more than fits in the 21 units these fields are wide.
constexpr DWORD Edit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// CBS_DROPDOWNLIST allows choosing but not typing. CBS_SORT orders the entries by their text, so
// an index in the box need not be the order in which printers were added.
constexpr DWORD Printers = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT;
constexpr auto S = ControlClass::Static;

// Checks what the two dialogs share, which is position, width and font; name, caption and height
// are passed in. Strings are compared by content, not by pointer.
void ExpectDialogFrame(const DialogTemplate& dialog, const char* name, const char* caption, int cy) {
    EXPECT_STREQ(dialog.name, name);
    EXPECT_STREQ(dialog.caption, caption);
    EXPECT_EQ(dialog.x, 20);
    EXPECT_EQ(dialog.y, 20);
    EXPECT_EQ(dialog.cx, 129);
    EXPECT_EQ(dialog.cy, cy);
    EXPECT_STREQ(dialog.fontName, "MS Sans Serif");
    EXPECT_EQ(dialog.pointSize, 8);
    // Compared with the full mask and not just tested for non-zero, because WS_CAPTION is itself
    // more than one bit and all of them must be set. Other style bits are left unchecked here.
    EXPECT_EQ(dialog.style & (DS_MODALFRAME | WS_CAPTION), DS_MODALFRAME | WS_CAPTION);
    // Without WS_SYSMENU the title bar has no close box, so the dialog's own buttons are the
    // visible way out.
    EXPECT_EQ(dialog.style & WS_SYSMENU, 0u) << name << " has no system menu";
}

// The five edit fields share the column at 71 and stand 16 units apart, from 9 down to 73. The
// buttons start at 154 and are 14 high, ending at 168 within the height of 175. Moving a field or
// button in the template means changing its row here.
TEST(PrintTemplates, Label) {
    ExpectDialogFrame(PrintLabelTemplate, "PRINTLABEL", "Print Label", 175);
    ExpectTemplateRows(PrintLabelTemplate,
                       {
                           {400, ControlClass::Button, "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, -1, 154, 35, 14},
                           {950, ControlClass::Button, "&Help", BS_PUSHBUTTON, -1, 154, 35, 14},
                           {401, ControlClass::Button, "&Cancel", BS_PUSHBUTTON, -1, 154, 35, 14},
                           {100, ControlClass::Edit, "", Edit, 71, 9, 21, 12},
                           {101, ControlClass::Edit, "", Edit, 71, 25, 21, 12},
                           {102, ControlClass::Edit, "", Edit, 71, 41, 21, 12},
                           {103, ControlClass::Edit, "", Edit, 71, 57, 21, 12},
                           {104, ControlClass::Edit, "", Edit, 71, 73, 21, 12},
                           {201, ControlClass::Button, "Use RMA address", BS_AUTOCHECKBOX, -1, -1, -1, -1},
                           {200, ControlClass::Button, "Print my return address", BS_AUTOCHECKBOX, -1, -1, -1, -1},
                           {600, ControlClass::ComboBox, "", Printers, -1, -1, -1, -1},
                           {-1, S, "Label Height", SS_LEFT, -1, -1, -1, -1},
                           {-1, S, "Label Width", SS_LEFT, -1, -1, -1, -1},
                           {-1, S, "Left Margin", SS_LEFT, -1, -1, -1, -1},
                           {-1, S, "Top Margin", SS_LEFT, -1, -1, -1, -1},
                           {-1, S, "Font Height", SS_LEFT, -1, -1, -1, -1},
                           {-1, S, "in", SS_LEFT, -1, -1, -1, -1},
                           {-1, S, "pt", SS_LEFT, -1, -1, -1, -1},
                           {-1, S, "Printer", SS_LEFT, -1, -1, -1, -1},
                       });
}

// Edit ids 102 and 103 of the label dialog do not occur here; 104 keeps its id and moves up from
// 73 to 41. The buttons end at 138 + 14 = 152 within the height of 158. WS_GROUP on Portrait alone
// puts Landscape in the same group, so choosing one radio button clears the other.
TEST(PrintTemplates, Envelope) {
    ExpectDialogFrame(PrintEnvelopeTemplate, "PRINTENVELOPE", "Print Envelope", 158);
    ExpectTemplateRows(PrintEnvelopeTemplate,
                       {
                           {400, ControlClass::Button, "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, -1, 138, 35, 14},
                           {950, ControlClass::Button, "&Help", BS_PUSHBUTTON, -1, 138, 35, 14},
                           {401, ControlClass::Button, "&Cancel", BS_PUSHBUTTON, -1, 138, 35, 14},
                           {100, ControlClass::Edit, "", Edit, 71, 9, 21, 12},
                           {101, ControlClass::Edit, "", Edit, 71, 25, 21, 12},
                           {104, ControlClass::Edit, "", Edit, 71, 41, 21, 12},
                           {500, ControlClass::Button, "Portrait", WS_GROUP | BS_AUTORADIOBUTTON, -1, -1, -1, -1},
                           {501, ControlClass::Button, "Landscape", BS_AUTORADIOBUTTON, -1, -1, -1, -1},
                           {200, ControlClass::Button, "Print my return address", BS_AUTOCHECKBOX, -1, -1, -1, -1},
                           {600, ControlClass::ComboBox, "", Printers, -1, -1, -1, -1},
                           {-1, S, "Envelope Height", SS_LEFT, -1, -1, -1, -1},
                           {-1, S, "Envelope Width", SS_LEFT, -1, -1, -1, -1},
                           {-1, S, "Font Height", SS_LEFT, -1, -1, -1, -1},
                           {-1, S, "Orientation", SS_LEFT, -1, -1, -1, -1},
                           {-1, S, "in", SS_LEFT, -1, -1, -1, -1},
                           {-1, S, "pt", SS_LEFT, -1, -1, -1, -1},
                           {-1, S, "Printer", SS_LEFT, -1, -1, -1, -1},
                       });
}

} // namespace
