// SPDX-License-Identifier: GPL-3.0-or-later
// "Report Listing" (template REPORT): the chosen report in a fixed-pitch,
// read-only text, printed on Print.
#pragma once

#include "platform/windows.h"

LRESULT REPORTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The print job's name for ReportKind.
const char* ReportDocumentName(int reportKind);
