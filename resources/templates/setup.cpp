// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

// Lays out the dialog for the user's own address, word processor, tax rate, dialing and late-order
// settings. The controls that take input come first, in Tab order from the company fields to OK,
// Help and Cancel. Titles, frames and labels follow; no label has an "&", so none needs to stand
// right before its field. A new setting goes among the input controls at the place where Tab
// should reach it.
constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
// ES_AUTOHSCROLL matters most for the command line and working directory, which can be longer than
// 89 units show; without it the field refuses text past its right edge.
constexpr DWORD Field = Child | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
// Label widths stop short of the fields: "City, ST Zip" starts at 8 and is 40 wide, so it ends at
// 48, just where its field begins.
constexpr DWORD Label = Child | SS_LEFT;
constexpr DWORD Frame = Child | SS_BLACKFRAME;

// The Modem Port height of 51 includes the opened list, so 110 + 51 = 161 may pass the dialog's
// height of 153. CBS_DROPDOWNLIST allows a choice from the list but no typed text. BS_AUTOCHECKBOX
// makes the reminder box flip its own mark on a click.
const ControlTemplate SetupControls[] = {
    {IDC_SETUPCOMPANYNAME, ControlClass::Edit, "", Field, 48, 16, 92, 12},
    {IDC_SETUPADDRESS1, ControlClass::Edit, "", Field, 48, 32, 92, 12},
    {IDC_SETUPADDRESS2, ControlClass::Edit, "", Field, 48, 48, 92, 12},
    {IDC_SETUPCITYSTATEZIP, ControlClass::Edit, "", Field, 48, 64, 92, 12},
    {IDC_SETUPWPCOMMAND, ControlClass::Edit, "", Field, 206, 16, 89, 12},
    {IDC_SETUPWPWORKDIR, ControlClass::Edit, "", Field, 206, 31, 89, 12},
    {IDC_SETUPTAXRATE, ControlClass::Edit, "", Field, 190, 64, 24, 12},
    {IDC_SETUPDIALPREFIX, ControlClass::Edit, "", Field, 260, 96, 33, 12},
    {IDC_SETUPMODEMPORT, ControlClass::ComboBox, "", Child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 260, 110, 33,
     51},
    {IDC_SETUPLATEREMINDER, ControlClass::Button, "Tell me about late orders at &start",
     Child | WS_TABSTOP | BS_AUTOCHECKBOX, 9, 97, 150, 10},
    {IDC_SETUPTRANSIT, ControlClass::Button, "&Transit...", Child | WS_TABSTOP | BS_PUSHBUTTON, 9, 109, 50, 13},
    {IDC_SETUPOK, ControlClass::Button, "OK", Child | WS_TABSTOP | BS_DEFPUSHBUTTON, 60, 134, 50, 14},
    {IDC_SETUPHELP, ControlClass::Button, "&Help", Child | WS_TABSTOP | BS_PUSHBUTTON, 126, 134, 50, 14},
    {IDC_SETUPCANCEL, ControlClass::Button, "&Cancel", Child | WS_TABSTOP | BS_PUSHBUTTON, 192, 134, 50, 14},

    {IDC_STATIC, ControlClass::Static, "Company Information", Label, 8, 4, 80, 8},
    {IDC_STATIC, ControlClass::Static, "", Frame, 4, 12, 140, 68},
    {IDC_STATIC, ControlClass::Static, "Company", Label, 8, 18, 38, 8},
    {IDC_STATIC, ControlClass::Static, "Address #1", Label, 8, 34, 38, 8},
    {IDC_STATIC, ControlClass::Static, "Address #2", Label, 8, 50, 38, 8},
    {IDC_STATIC, ControlClass::Static, "City, ST Zip", Label, 8, 66, 40, 8},

    {IDC_STATIC, ControlClass::Static, "Word Processor", Label, 156, 4, 60, 8},
    {IDC_STATIC, ControlClass::Static, "", Frame, 152, 12, 146, 35},
    {IDC_STATIC, ControlClass::Static, "Command Line", Label, 155, 18, 51, 8},
    {IDC_STATIC, ControlClass::Static, "Working Dir", Label, 155, 33, 51, 8},

    {IDC_STATIC, ControlClass::Static, "Tax Information", Label, 156, 51, 60, 8},
    {IDC_STATIC, ControlClass::Static, "", Frame, 152, 59, 146, 22},
    {IDC_STATIC, ControlClass::Static, "Tax Rate", Label, 156, 66, 32, 8},
    {IDC_STATIC, ControlClass::Static, "%", Label, 216, 66, 8, 8},

    {IDC_STATIC, ControlClass::Static, "Dialing", Label, 217, 85, 40, 8},
    {IDC_STATIC, ControlClass::Static, "", Frame, 213, 93, 85, 32},
    {IDC_STATIC, ControlClass::Static, "Dial Prefix", Label, 217, 98, 41, 8},
    {IDC_STATIC, ControlClass::Static, "Modem Port", Label, 217, 112, 41, 8},

    {IDC_STATIC, ControlClass::Static, "Late Orders", Label, 8, 85, 60, 8},
    {IDC_STATIC, ControlClass::Static, "", Frame, 4, 93, 205, 32},
    {IDC_STATIC, ControlClass::Static, "The days each way of shipping takes", Label, 63, 111, 140, 8},
};

} // namespace

// The width of 302 leaves 4 units beside the right-hand frames, which end at 298, and centres the
// buttons: OK starts at 60, and Cancel ends at 192 + 50 = 242, also 60 from the edge.
const DialogTemplate SetupTemplate = {"SETUP",
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                      0,
                                      0,
                                      302,
                                      153,
                                      "Vantrel Setup",
                                      "",
                                      "MS Sans Serif",
                                      8,
                                      SetupControls,
                                      sizeof SetupControls / sizeof SetupControls[0]};
