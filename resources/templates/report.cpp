// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

// ES_AUTOHSCROLL with the horizontal scroll bar keeps long lines whole; without them the control
// would wrap the listing's lines. ES_READONLY blocks typing but still allows selecting and
// copying.
constexpr DWORD Listing = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | ES_LEFT |
                          ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL;

// The listing lacks ES_WANTRETURN, so Enter pressed in it goes to the default button and prints.
const ControlTemplate Controls[] = {
    {IDC_LISTING, ControlClass::Edit, "", Listing, 2, 3, 348, 204},
    {IDC_PRINTLISTING, ControlClass::Button, "&Print", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 111, 211,
     44, 14},
    {IDC_REPORTCANCEL, ControlClass::Button, "&Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 201, 211,
     44, 14},
};

} // namespace

// The close box and Esc send IDCANCEL, while the Cancel button sends IDC_REPORTCANCEL, the ID it
// shares with the date dialog.
const DialogTemplate ReportTemplate = {"REPORT",
                                       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                       20,
                                       20,
                                       353,
                                       228,
                                       "Report Listing",
                                       "",
                                       "MS Sans Serif",
                                       8,
                                       Controls,
                                       sizeof Controls / sizeof Controls[0]};
