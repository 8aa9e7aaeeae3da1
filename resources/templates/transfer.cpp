// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP;
constexpr DWORD Frame = WS_CHILD | WS_VISIBLE | SS_BLACKFRAME;

// Export and Import: which records go to or come from a CSV file. The caption
// and the text are set when the dialog opens; as in the report selection, a
// button chooses and goes on.
const ControlTemplate Controls[] = {
    {IDC_TRANSFERTEXT, ControlClass::Static, "", Label, 6, 5, 138, 34},
    {IDC_STATIC, ControlClass::Static, "Records", Label, 6, 43, 40, 8},
    {IDC_STATIC, ControlClass::Static, "", Frame, 6, 52, 138, 24},
    {IDC_TRANSFERCOMPANIES, ControlClass::Button, "&Companies", Button, 13, 57, 58, 14},
    {IDC_TRANSFERORDERS, ControlClass::Button, "&Orders", Button, 79, 57, 58, 14},
    {IDC_TRANSFERHELP, ControlClass::Button, "&Help", Button, 13, 82, 58, 14},
    {IDC_TRANSFERCANCEL, ControlClass::Button, "Cancel", Button, 79, 82, 58, 14},
};

} // namespace

const DialogTemplate TransferTemplate = {"TRANSFER",
                                         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                         30,
                                         30,
                                         150,
                                         101,
                                         "Export",
                                         "",
                                         "MS Sans Serif",
                                         8,
                                         Controls,
                                         sizeof Controls / sizeof Controls[0]};
