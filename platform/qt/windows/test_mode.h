// SPDX-License-Identifier: GPL-3.0-or-later
// Test mode, as platform/seams.h switches it on. Internal to platform/; the
// other parts of platform/ (files, drawing, printing) hook into it here.
#pragma once

#include "platform/windows.h"

#include <functional>

bool InTestMode();
// Runs at every ResetTestSeams, after the windows are gone (file faults,
// recording DCs, the next save-file answer forget their state).
void AddTestResetHook(void (*hook)());

// The action queued for the next DialogBox of that template, or an empty one.
std::function<void(HWND)> TakeDialogAction(const char* templateName);
void CountUnansweredDialog();

// A message box ("box", its Windows-1252 text) or a modal dialog ("dialog",
// its template name) is up for a person: what WatchWhatPersonsAreShown asked to hear.
void TellShownToPerson(const char* kind, const char* what);
