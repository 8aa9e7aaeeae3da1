// SPDX-License-Identifier: GPL-3.0-or-later
// The memo to a company: its address block on the clipboard, then the user's
// word processor started in its working folder, for the user to paste into.
#pragma once

#include "platform/windows.h"

// Puts the memo text of the current company as last loaded or saved (not the
// fields on the screen) on the clipboard as CF_TEXT, owned by the main window.
void PutMemoOnClipboard();

// The Memo command: the clipboard first, so the text is there even when the
// word processor cannot be started; then WordProcessorEXE in
// WordProcessorWorkDir (an empty one: the program's own current folder), the
// program's own current folder put back afterwards. A working folder that
// cannot be entered is told with its reason, and nothing is started.
void StartMemo(HWND main);
