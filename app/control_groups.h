// SPDX-License-Identifier: GPL-3.0-or-later
// The groups of controls that the editing steps enable and disable together.
#pragma once

#include "platform/windows.h"

#include <initializer_list>

// The company fields, the dial buttons and the function buttons: disabled
// while a new order is entered.
void EnableCompanyControls(HWND window, BOOL enable);
// The order fields and buttons: disabled while no order can be edited.
// Enabling them also enables the order list; disabling leaves it as it is.
void EnableOrderControls(HWND window, BOOL enable);
void EnableControls(HWND window, std::initializer_list<int> ids, BOOL enable);

// The controls of each group, for tests.
extern const int CompanyControls[];
extern const int CompanyControlCount;
extern const int OrderControls[];
extern const int OrderControlCount;
