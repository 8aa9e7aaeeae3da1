// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
// The fields start empty, and the unit beside each is fixed text: whatever fills or reads them
// must work in inches, or in points for the font.
constexpr DWORD Field = Child | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD Label = Child | SS_LEFT;

// Portrait's WS_GROUP opens the radio group and Landscape, without one, joins it, so choosing
// either clears the other. The WS_GROUP on the check box ends that group; keep these entries in
// this order. Neither radio button is checked at creation, so code has to set one. The combo box's
// height of 60 includes its dropped list, which is why 112 + 60 may pass the dialog's height of
// 158.
const ControlTemplate PrintEnvelopeControls[] = {
    {IDC_PRINTOK, ControlClass::Button, "OK", Child | WS_TABSTOP | BS_DEFPUSHBUTTON, 6, 138, 35, 14},
    {IDC_PRINTHELP, ControlClass::Button, "&Help", Child | WS_TABSTOP | BS_PUSHBUTTON, 47, 138, 35, 14},
    {IDC_PRINTCANCEL, ControlClass::Button, "&Cancel", Child | WS_TABSTOP | BS_PUSHBUTTON, 88, 138, 35, 14},
    {IDC_ENVELOPEHEIGHT, ControlClass::Edit, "", Field, 71, 9, 21, 12},
    {IDC_STATIC, ControlClass::Static, "Envelope Height", Label, 8, 11, 62, 8},
    {IDC_STATIC, ControlClass::Static, "in", Label, 96, 11, 12, 8},
    {IDC_ENVELOPEWIDTH, ControlClass::Edit, "", Field, 71, 25, 21, 12},
    {IDC_STATIC, ControlClass::Static, "Envelope Width", Label, 8, 27, 62, 8},
    {IDC_STATIC, ControlClass::Static, "in", Label, 96, 27, 12, 8},
    {IDC_ENVELOPEFONTHEIGHT, ControlClass::Edit, "", Field, 71, 41, 21, 12},
    {IDC_STATIC, ControlClass::Static, "Font Height", Label, 8, 43, 62, 8},
    {IDC_STATIC, ControlClass::Static, "pt", Label, 96, 43, 12, 8},
    {IDC_PORTRAIT, ControlClass::Button, "Portrait", Child | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 55, 58, 60,
     10},
    {IDC_LANDSCAPE, ControlClass::Button, "Landscape", Child | BS_AUTORADIOBUTTON, 55, 70, 60, 10},
    {IDC_STATIC, ControlClass::Static, "Orientation", Label, 8, 59, 45, 8},
    {IDC_PRINTRETURN, ControlClass::Button, "Print my return address", Child | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX,
     8, 86, 113, 10},
    {IDC_PRINTERLIST, ControlClass::ComboBox, "", Child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, 8, 112,
     113, 60},
    {IDC_STATIC, ControlClass::Static, "Printer", Label, 8, 102, 60, 8},
};

} // namespace

// The OK, Cancel, Help, printer list and return address IDs are the same as in the label dialog,
// and height, width and font height share their numbers too. The margins and the RMA check box
// have no control here, so looking up their IDs finds nothing.
const DialogTemplate PrintEnvelopeTemplate = {"PRINTENVELOPE",
                                              WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                                              20,
                                              20,
                                              129,
                                              158,
                                              "Print Envelope",
                                              "",
                                              "MS Sans Serif",
                                              8,
                                              PrintEnvelopeControls,
                                              sizeof PrintEnvelopeControls / sizeof PrintEnvelopeControls[0]};
