// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

// The entry adds WS_GROUP, which keeps the text field out of the group formed by the buttons.
constexpr DWORD Edit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// The button type is left to each entry because BS_PUSHBUTTON and BS_DEFPUSHBUTTON are
// alternatives, and one button alone should be the default. Find is, so Enter in the text field
// searches from the first record.
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// Find a company by part of its name or of its contact's name.
const ControlTemplate Controls[] = {
    {IDC_STATIC, ControlClass::Static, "Partial Company or Contact to find:", Label, 4, 4, 122, 8},
    {IDC_FINDTEXT, ControlClass::Edit, "", Edit | WS_GROUP, 4, 14, 122, 12},
    {IDC_STATIC, ControlClass::Static, "(case insensitive)", WS_CHILD | WS_VISIBLE | SS_CENTER, 4, 28, 122, 8},
    {IDC_FINDFIRST, ControlClass::Button, "&Find", Button | WS_GROUP | BS_DEFPUSHBUTTON, 4, 42, 38, 14},
    {IDC_FINDNEXT, ControlClass::Button, "Find &Next", Button | BS_PUSHBUTTON, 46, 42, 38, 14},
    {IDC_FINDCANCEL, ControlClass::Button, "&Cancel", Button | BS_PUSHBUTTON, 88, 42, 38, 14},
};

} // namespace

// The row of buttons fills the same width as the text field: 3 buttons of 38 and 2 gaps of 4 make
// 122, and margins of 4 on both sides make 130. Changing one width means changing the others.
const DialogTemplate FindCustomerTemplate = {"FINDCUSTOMER",
                                             WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
                                             40,
                                             40,
                                             130,
                                             61,
                                             "Find Customer",
                                             "",
                                             "MS Sans Serif",
                                             8,
                                             Controls,
                                             sizeof Controls / sizeof Controls[0]};
