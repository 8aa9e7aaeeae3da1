// SPDX-License-Identifier: GPL-3.0-or-later
// One call through the modem: the Hayes dial command on the port named in the
// settings, a box telling the user to pick up the phone, then the hang-up.
#pragma once

// Reads ModemPort and DialingPrefix afresh, so a change made in Setup counts
// from the next call. Every failure is told in a box owned by the main window;
// the port is open only for the length of this call.
void DialNumber(const char* number);
