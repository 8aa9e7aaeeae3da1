// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP;
constexpr DWORD Frame = WS_CHILD | WS_VISIBLE | SS_BLACKFRAME;
constexpr DWORD CheckBox = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;

// Export and Import: which records go to or come from a CSV file. The caption
// and the text are set when the dialog opens; as in the report selection, a
// button chooses and goes on. Export hides Both files and Update.
const ControlTemplate Controls[] = {
    {IDC_TRANSFERTEXT, ControlClass::Static, "", Label, 6, 5, 208, 50},
    {IDC_STATIC, ControlClass::Static, "Records", Label, 6, 58, 40, 8},
    {IDC_STATIC, ControlClass::Static, "", Frame, 6, 67, 208, 24},
    {IDC_TRANSFERCOMPANIES, ControlClass::Button, "&Companies", Button, 14, 72, 58, 14},
    {IDC_TRANSFERORDERS, ControlClass::Button, "&Orders", Button, 81, 72, 58, 14},
    {IDC_TRANSFERBOTH, ControlClass::Button, "&Both files", Button, 148, 72, 58, 14},
    {IDC_TRANSFERUPDATE, ControlClass::Button, "&Update the records already there", CheckBox, 8, 96, 206, 10},
    {IDC_TRANSFERHELP, ControlClass::Button, "&Help", Button, 14, 112, 58, 14},
    {IDC_TRANSFERCANCEL, ControlClass::Button, "Cancel", Button, 148, 112, 58, 14},
};

} // namespace

const DialogTemplate TransferTemplate = {"TRANSFER",
                                         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                         30,
                                         30,
                                         220,
                                         132,
                                         "Export",
                                         "",
                                         "MS Sans Serif",
                                         8,
                                         Controls,
                                         sizeof Controls / sizeof Controls[0]};
