// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

// Lays out the dialog for editing how many days each way of shipping takes. Tab goes from the list
// to the picked row's days and Remove, then to the new name and Add, then to OK, Help and Cancel.
constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
constexpr DWORD Field = Child | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
// OK adds WS_GROUP in the table, which parts the bottom row from the controls above it when the
// arrow keys move the focus.
constexpr DWORD Button = Child | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD Label = Child | SS_LEFT;
// Without LBS_SORT the rows keep the order they are added in, so Default and Handling can stay
// last instead of being sorted among the names. LBS_NOTIFY reports a change of selection to the
// dialog, which lets the days and their meaning follow it.
constexpr DWORD List = Child | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

// Transit Times: the ways of shipping with their days on the left, the
// picked one's days and what they stand for on the right, a new Ship Via
// text below.
const ControlTemplate Controls[] = {
    {IDC_STATIC, ControlClass::Static, "Ship Via", Label, 6, 5, 60, 8},
    {IDC_TRANSITLIST, ControlClass::ListBox, "", List, 6, 15, 118, 96},
    {IDC_STATIC, ControlClass::Static, "Days", Label, 132, 15, 30, 8},
    {IDC_TRANSITDAYS, ControlClass::Edit, "", Field, 132, 25, 24, 12},
    {IDC_TRANSITMEANING, ControlClass::Static, "", Label, 132, 41, 62, 42},
    {IDC_TRANSITREMOVE, ControlClass::Button, "&Remove", Button, 132, 97, 50, 14},
    {IDC_STATIC, ControlClass::Static, "New Ship Via", Label, 6, 116, 80, 8},
    {IDC_TRANSITNEWNAME, ControlClass::Edit, "", Field, 6, 126, 86, 12},
    {IDC_TRANSITADD, ControlClass::Button, "&Add", Button, 96, 125, 28, 14},
    {IDC_TRANSITOK, ControlClass::Button, "OK", Child | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 14, 148, 50, 14},
    {IDC_TRANSITHELP, ControlClass::Button, "&Help", Button, 75, 148, 50, 14},
    {IDC_TRANSITCANCEL, ControlClass::Button, "&Cancel", Button, 136, 148, 50, 14},
};

} // namespace

// Sizes are dialog units, a quarter of the font's average width and an eighth of its height: with
// a base of 6 by 13 pixels, 200 by 168 becomes 300 by 273.
const DialogTemplate TransitTemplate = {"TRANSIT",
                                        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                        20,
                                        20,
                                        200,
                                        168,
                                        "Transit Times",
                                        "",
                                        "MS Sans Serif",
                                        8,
                                        Controls,
                                        sizeof Controls / sizeof Controls[0]};
