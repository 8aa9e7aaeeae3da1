// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
// ES_AUTOHSCROLL matters in a box 21 units wide: without it, typing would stop at the visible
// edge.
constexpr DWORD Field = Child | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD Label = Child | SS_LEFT;
// An automatic check box toggles itself when clicked, so code needs to set its first state and
// read the result, not handle each click.
constexpr DWORD CheckBox = Child | WS_TABSTOP | BS_AUTOCHECKBOX;

// Each measurement is a row of field, caption and unit. Rows are 16 units apart (9, 25, 41, 57,
// 73), and the captions sit 2 lower than the fields to line up with the text inside the borders.
// OK, Help and Cancel come first in the table though they are drawn at the bottom, so Tab visits
// them before the fields. CBS_SORT orders the printers by name, so a printer's index is not the
// order in which it was added.
const ControlTemplate PrintLabelControls[] = {
    {IDC_PRINTOK, ControlClass::Button, "OK", Child | WS_TABSTOP | BS_DEFPUSHBUTTON, 6, 154, 35, 14},
    {IDC_PRINTHELP, ControlClass::Button, "&Help", Child | WS_TABSTOP | BS_PUSHBUTTON, 47, 154, 35, 14},
    {IDC_PRINTCANCEL, ControlClass::Button, "&Cancel", Child | WS_TABSTOP | BS_PUSHBUTTON, 88, 154, 35, 14},
    {IDC_LABELHEIGHT, ControlClass::Edit, "", Field, 71, 9, 21, 12},
    {IDC_STATIC, ControlClass::Static, "Label Height", Label, 8, 11, 60, 8},
    {IDC_STATIC, ControlClass::Static, "in", Label, 96, 11, 12, 8},
    {IDC_LABELWIDTH, ControlClass::Edit, "", Field, 71, 25, 21, 12},
    {IDC_STATIC, ControlClass::Static, "Label Width", Label, 8, 27, 60, 8},
    {IDC_STATIC, ControlClass::Static, "in", Label, 96, 27, 12, 8},
    {IDC_LEFTMARGIN, ControlClass::Edit, "", Field, 71, 41, 21, 12},
    {IDC_STATIC, ControlClass::Static, "Left Margin", Label, 8, 43, 60, 8},
    {IDC_STATIC, ControlClass::Static, "in", Label, 96, 43, 12, 8},
    {IDC_TOPMARGIN, ControlClass::Edit, "", Field, 71, 57, 21, 12},
    {IDC_STATIC, ControlClass::Static, "Top Margin", Label, 8, 59, 60, 8},
    {IDC_STATIC, ControlClass::Static, "in", Label, 96, 59, 12, 8},
    {IDC_LABELFONTHEIGHT, ControlClass::Edit, "", Field, 71, 73, 21, 12},
    {IDC_STATIC, ControlClass::Static, "Font Height", Label, 8, 75, 60, 8},
    {IDC_STATIC, ControlClass::Static, "pt", Label, 96, 75, 12, 8},
    {IDC_USERMA, ControlClass::Button, "Use RMA address", CheckBox, 8, 91, 113, 10},
    {IDC_PRINTRETURN, ControlClass::Button, "Print my return address", CheckBox, 8, 104, 113, 10},
    {IDC_PRINTERLIST, ControlClass::ComboBox, "", Child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, 8, 129,
     113, 60},
    {IDC_STATIC, ControlClass::Static, "Printer", Label, 8, 119, 60, 8},
};

} // namespace

// A further measurement row would need 16 more units here and in the vertical position of
// everything below it. The printer list may reach past the lower edge, 129 + 60 against 175,
// because that height applies when it is dropped down.
const DialogTemplate PrintLabelTemplate = {"PRINTLABEL",
                                           WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                                           20,
                                           20,
                                           129,
                                           175,
                                           "Print Label",
                                           "",
                                           "MS Sans Serif",
                                           8,
                                           PrintLabelControls,
                                           sizeof PrintLabelControls / sizeof PrintLabelControls[0]};
