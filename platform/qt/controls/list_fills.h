// SPDX-License-Identifier: GPL-3.0-or-later
// The list fills under way (platform/list_box_fill.h), for the parts of the
// platform that must wait for them: the message loop holds the person's
// input while one is under way, a message to a list finishes its fill first,
// and so does a person's deed in a test. Internal to platform/.
#pragma once

#include "platform/qt/controls/list_entries.h"
#include "platform/types.h"

// Whether any fill is under way.
bool ListFillsUnderWay();
// Finishes the list's fill, if one is under way: waits for its thread, gives
// the list its entries and runs its `done`.
void FinishListFill(HWND list);
void FinishListFills();
// Forgets the list's fill, its window going: waits for its thread, gives nothing.
void DropListFill(HWND list);

// A list box's own (controls_listbox.cpp): whether it sorts, and its entries
// replaced by these, arranged already, the selection index kept.
bool ListBoxSorts(HWND list);
bool GiveListBoxEntries(HWND list, ListEntries&& entries);
