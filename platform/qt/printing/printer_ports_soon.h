// SPDX-License-Identifier: GPL-3.0-or-later
// The printer refresh that RefreshPrinterPortsSoon started: waits for the
// system's answer and writes it to WIN.INI, if that is still to do. Internal
// to platform/.
#pragma once

void FinishPrinterPortsRefresh();
// At the program's end: the same, unless the refresh began before the program
// had a window up and nobody has read WIN.INI since; a program that ends at
// its start (its files cannot be used) leaves WIN.INI as it was.
void EndPrinterPortsRefresh();
// At the program's end: CUPS is still being asked, and has not answered within
// a second. The program then ends without waiting for it.
bool PrinterPortsStillAsked();
