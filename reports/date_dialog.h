// SPDX-License-Identifier: GPL-3.0-or-later
// "Report Selection" (template DATE): the range and the kind of a report. It
// leaves ReportKind, ReportFrom and ReportTo in the application state; every
// way of closing it sets ReportKind.
#pragma once

#include "platform/windows.h"

LRESULT DATEPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
