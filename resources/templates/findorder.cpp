// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

// Tab goes from this field to Find, then to the list and to Show, in table order.
constexpr DWORD Edit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// WS_GROUP is added per entry: Find stands alone, while Show starts a group with Cancel and Help,
// among which the arrow keys move.
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// LBS_SORT is left out on purpose of the order: rows stay as they were added. LBS_NOTIFY is what
// makes the list report selections and double-clicks to the dialog. LBS_NOINTEGRALHEIGHT keeps the
// full height of 102 instead of shrinking it to whole rows, so the last row may be cut.
constexpr DWORD List = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

// Find any order by part of any of its texts or of its company's name; the
// matching orders are listed in file order, and Show picks one in the main window.
const ControlTemplate Controls[] = {
    {IDC_STATIC, ControlClass::Static, "Part of any order or company name (case insensitive):", Label, 4, 4, 240, 8},
    {IDC_ORDERSEARCHTEXT, ControlClass::Edit, "", Edit | WS_GROUP, 4, 14, 240, 12},
    {IDC_FINDORDERS, ControlClass::Button, "&Find", Button | WS_GROUP | BS_DEFPUSHBUTTON, 252, 13, 44, 14},
    {IDC_STATIC, ControlClass::Static, "Matching orders:", Label | WS_GROUP, 4, 32, 240, 8},
    {IDC_FOUNDORDERS, ControlClass::ListBox, "", List | WS_GROUP, 4, 42, 240, 102},
    {IDC_SHOWORDER, ControlClass::Button, "&Show", Button | WS_GROUP | BS_PUSHBUTTON, 252, 42, 44, 14},
    {IDC_FINDORDERCANCEL, ControlClass::Button, "&Cancel", Button | BS_PUSHBUTTON, 252, 60, 44, 14},
    {IDC_FINDORDERHELP, ControlClass::Button, "&Help", Button | BS_PUSHBUTTON, 252, 78, 44, 14},
};

} // namespace

// The close box and Esc send IDCANCEL, not the Cancel button's IDC_FINDORDERCANCEL (102), so both
// need handling.
const DialogTemplate FindOrderTemplate = {"FINDORDER",
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                          30,
                                          30,
                                          300,
                                          148,
                                          "Find Order",
                                          "",
                                          "MS Sans Serif",
                                          8,
                                          Controls,
                                          sizeof Controls / sizeof Controls[0]};
