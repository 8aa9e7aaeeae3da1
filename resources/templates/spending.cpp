// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

// Lays out the dialog that shows the spending chart: a large frame with Print, Cancel and Help in
// a row below it. Print spells out its own style instead of this one, as it is the default button
// that Enter presses. The control numbers also occur in the report dialog; an ID has to be unique
// only within its own dialog.
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The size of the Report Listing; the chart is painted inside the frame,
// where the listing has its text.
const ControlTemplate Controls[] = {
    {IDC_SPENDINGCHART, ControlClass::Static, "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 2, 3, 348, 204},
    {IDC_PRINTSPENDING, ControlClass::Button, "&Print", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 66, 211,
     44, 14},
    {IDC_SPENDINGCANCEL, ControlClass::Button, "&Cancel", Button, 154, 211, 44, 14},
    {IDC_SPENDINGHELP, ControlClass::Button, "&Help", Button, 242, 211, 44, 14},
};

} // namespace

// The frame ends at 3 + 204 = 207 and the buttons start at 211, so a taller frame means moving the
// buttons and raising the height of 228.
const DialogTemplate SpendingTemplate = {"SPENDING",
                                         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                         20,
                                         20,
                                         353,
                                         228,
                                         "Spending Chart",
                                         "",
                                         "MS Sans Serif",
                                         8,
                                         Controls,
                                         sizeof Controls / sizeof Controls[0]};
