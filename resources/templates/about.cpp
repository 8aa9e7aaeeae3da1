// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_ids.h"
#include "resources/tables.h"

namespace {

// SS_CENTER centres text within the control, not within the dialog, so each rectangle must itself
// be centred: the version line starts at 58 and is 69 wide, which puts its middle at 92.5, half of
// the dialog's 185.
constexpr DWORD Centred = WS_CHILD | WS_VISIBLE | SS_CENTER | WS_GROUP;

// The name picture is painted between the version lines and the authors' lines.
const ControlTemplate Controls[] = {
    {IDC_ABOUTOK, ControlClass::Button, "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 2, 81, 180, 13},
    {IDC_ABOUTVERSION, ControlClass::Static, "Vantrel Version 1.00", Centred, 58, 3, 69, 8},
    {IDC_STATIC, ControlClass::Static, "Release 1.00, by the Vantrel authors", Centred, 22, 13, 141, 8},
    {IDC_STATIC, ControlClass::Static, "\xA9 2026 the Vantrel authors", Centred, 42, 58, 100, 8},
    {IDC_STATIC, ControlClass::Static, "Free software: GNU GPL 3 or later", Centred, 11, 68, 162, 8},
};

} // namespace

// DS_ABSALIGN makes the position 100, 100 count from the screen's corner instead of the owner
// window's. Sizes are in dialog units, which follow the font, so another font or point size
// rescales the whole layout.
const DialogTemplate AboutTemplate = {"ABOUT",
                                      WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_ABSALIGN | DS_SETFONT,
                                      100,
                                      100,
                                      185,
                                      97,
                                      "About Vantrel",
                                      "",
                                      "Arial",
                                      10,
                                      Controls,
                                      sizeof Controls / sizeof Controls[0]};
