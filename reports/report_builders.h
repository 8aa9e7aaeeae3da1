// SPDX-License-Identifier: GPL-3.0-or-later
// The report builders as the listing dialog calls them: build the report for
// the range from the data files and set it as the text of the dialog's control.
#pragma once

#include "platform/windows.h"

void BuildOrderReport(HWND dialog, int controlId, const char* fromText, const char* toText);
void BuildPaymentReport(HWND dialog, int controlId, const char* fromText, const char* toText);
// The orders late today (late/expected_arrival.h) placed in the range.
void BuildLateReport(HWND dialog, int controlId, const char* fromText, const char* toText);
