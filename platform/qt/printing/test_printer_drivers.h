// SPDX-License-Identifier: GPL-3.0-or-later
// Driver modules that tests add through platform/seams.h, looked up before the
// built-in ones. Internal to platform/.
#pragma once

#include "platform/printer.h"

// The test's module of that file name (case ignored), or null.
HMODULE FindTestPrinterDriver(const char* fileName);
bool IsTestPrinterDriver(HMODULE module);
// Its "ExtDeviceMode" as the test gave it (null when it has none).
FARPROC TestPrinterDriverEntry(HMODULE module, const char* name);
void ReleaseTestPrinterDriver(HMODULE module);
