// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

// Lays out the dialog that asks for a date range and a kind of report. Tab goes from the two dates
// to the preset ranges, the report buttons, Help and Cancel; labels and frames come last, as they
// take no focus. A date field 39 units wide shows about nine average characters at four units
// each, and ES_AUTOHSCROLL lets longer text scroll instead of being refused.
constexpr DWORD DateField = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
// The underlined letters must stay distinct within the dialog: "Lat&e" uses E because "&Last
// month" already has L.
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// WS_GROUP on the first label ends the group of fields and buttons, so the arrow keys stay among
// those.
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP;
// SS_BLACKFRAME draws just an outline, so the buttons inside a frame stay visible.
constexpr DWORD Frame = WS_CHILD | WS_VISIBLE | SS_BLACKFRAME;

// None of the buttons is the default push button: Enter gives IDOK, the order report.
// The report buttons stand two to a row in their frame.
const ControlTemplate Controls[] = {
    {IDC_REPORTFROM, ControlClass::Edit, "", DateField, 22, 5, 39, 12},
    {IDC_REPORTTO, ControlClass::Edit, "", DateField, 75, 5, 39, 12},
    {IDC_LASTMONTH, ControlClass::Button, "&Last month", Button, 11, 46, 47, 14},
    {IDC_THISMONTH, ControlClass::Button, "&This month", Button, 61, 46, 47, 14},
    {IDC_YEARTODATE, ControlClass::Button, "&Year to date", Button, 11, 63, 47, 14},
    {IDC_ALLORDERS, ControlClass::Button, "&All orders", Button, 61, 63, 47, 14},
    {IDC_ORDERREPORT, ControlClass::Button, "&Orders", Button, 11, 103, 47, 14},
    {IDC_PAYMENTREPORT, ControlClass::Button, "&Payment", Button, 61, 103, 47, 14},
    {IDC_LATEREPORT, ControlClass::Button, "Lat&e", Button, 11, 120, 47, 14},
    {IDC_SPENDINGREPORT, ControlClass::Button, "&Spending", Button, 61, 120, 47, 14},
    {IDC_REPORTHELP, ControlClass::Button, "&Help", Button, 11, 143, 47, 14},
    {IDC_REPORTCANCEL, ControlClass::Button, "&Cancel", Button, 61, 143, 47, 14},
    {IDC_STATIC, ControlClass::Static, "From", Label, 4, 9, 18, 7},
    {IDC_STATIC, ControlClass::Static, "to", Label, 64, 9, 8, 7},
    {IDC_STATIC, ControlClass::Static, "MM/DD/YY", Label, 22, 17, 39, 8},
    {IDC_STATIC, ControlClass::Static, "MM/DD/YY", Label, 75, 17, 38, 8},
    {IDC_STATIC, ControlClass::Static, "", Frame, 6, 40, 107, 43},
    {IDC_STATIC, ControlClass::Static, "Preset date ranges", Label, 6, 31, 63, 8},
    {IDC_STATIC, ControlClass::Static, "", Frame, 6, 98, 107, 41},
    {IDC_STATIC, ControlClass::Static, "Report type", Label, 6, 89, 39, 8},
};

} // namespace

// A const object is private to its file by default in C++; the extern declaration in tables.h,
// seen first, is what lets module.cpp link to it.
const DialogTemplate DateTemplate = {"DATE",
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                     20,
                                     20,
                                     118,
                                     161,
                                     "Report Selection",
                                     "",
                                     "MS Sans Serif",
                                     8,
                                     Controls,
                                     sizeof Controls / sizeof Controls[0]};
