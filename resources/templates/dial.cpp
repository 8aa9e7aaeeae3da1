// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
// Starts disabled, so a row can be neither clicked nor reached with Tab until code enables it.
constexpr DWORD FormButton = Child | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON;

// The four form IDs run without a gap, so a row's index is its ID minus 200. Rows are 14 units
// apart and the last ends at 70, just inside the frame's lower edge at 72.
const ControlTemplate DialControls[] = {
    {IDC_DIALFIRSTFORM + 0, ControlClass::Button, "No number", FormButton, 8, 15, 86, 13},
    {IDC_DIALFIRSTFORM + 1, ControlClass::Button, "No number", FormButton, 8, 29, 86, 13},
    {IDC_DIALFIRSTFORM + 2, ControlClass::Button, "No number", FormButton, 8, 43, 86, 13},
    {IDC_DIALFIRSTFORM + 3, ControlClass::Button, "No number", FormButton, 8, 57, 86, 13},
    {IDC_DIALCANCEL, ControlClass::Button, "Cancel", Child | WS_TABSTOP | BS_DEFPUSHBUTTON, 4, 76, 94, 14},
    {IDC_STATIC, ControlClass::Static, "", Child | SS_GRAYFRAME, 4, 12, 94, 60},
    {IDC_STATIC, ControlClass::Static, "Dial what phone number...", Child | SS_LEFT, 6, 3, 90, 8},
};

} // namespace

// Without DS_ABSALIGN the position 0, 0 is the corner of the owner's client area.
const DialogTemplate DialTemplate = {
    "DIAL",       WS_POPUP | WS_CAPTION | DS_MODALFRAME,       0, 0, 102, 92, "Dial Company", "", "MS Sans Serif", 8,
    DialControls, sizeof DialControls / sizeof DialControls[0]};
