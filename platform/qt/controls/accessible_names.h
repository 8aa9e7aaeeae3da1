// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible names for a template's controls, so that a screen reader reads
// each field by the label a sighted user reads beside or above it. Internal to platform/.
#pragma once

#include "platform/resource_format.h"
#include "platform/windows.h"

#include <cstddef>

// The index in the template of the static text that labels control `index`:
// the nearest text on its row to its left with no other control between them,
// else the nearest text just above it. A button without a caption belongs to
// the field it sits against and takes that field's label. -1 when there is none.
int LabelIndexOf(const DialogTemplate& t, std::size_t index);

// Gives the control built from entry `index` of `t` its accessible name: the
// template's own name for it, else its label; a button with a caption and a
// label keep the name their text gives.
void NameControlFromLabel(const DialogTemplate& t, std::size_t index, HWND control);
