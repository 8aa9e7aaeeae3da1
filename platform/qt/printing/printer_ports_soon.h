// SPDX-License-Identifier: GPL-3.0-or-later
// The printer refresh that RefreshPrinterPortsSoon started: waits for the
// system's answer and writes it to WIN.INI, if that is still to do. Internal
// to platform/.
#pragma once

#include "platform/printer.h"

#include <functional>
#include <vector>

void FinishPrinterPortsRefresh();
// RunWinMain's refresh at start, begun a while after the message loop first
// turns, once the window answers and its lists are filled: loading CUPS's
// libraries for the first question holds up the window's first answers even
// from a thread of its own. Until it begins, whatever would wait for it (a
// profile call over WIN.INI, a printer DC, FinishPrinterPortsRefresh) begins
// it there and waits for it, as it would for a refresh under way; whether a
// window is up is taken when this is called.
void RefreshPrinterPortsAfterStart(std::function<std::vector<SystemPrinter>()> systemPrinters);
// The refresh RefreshPrinterPortsAfterStart put off, begun now if it is still
// to begin (at the program's end, before EndPrinterPortsRefresh).
void BeginPrinterPortsRefresh();
// At the program's end: the same, unless the refresh began before the program
// had a window up and nobody has read WIN.INI since; a program that ends at
// its start (its files cannot be used) leaves WIN.INI as it was.
void EndPrinterPortsRefresh();
// At the program's end: CUPS is still being asked, and has not answered within
// a second. The program then ends without waiting for it.
bool PrinterPortsStillAsked();
