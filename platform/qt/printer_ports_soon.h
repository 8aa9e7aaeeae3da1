// SPDX-License-Identifier: GPL-3.0-or-later
// The printer refresh that RefreshPrinterPortsSoon started: waits for the
// system's answer and writes it to WIN.INI, if that is still to do. Internal
// to platform/.
#pragma once

void FinishPrinterPortsRefresh();
