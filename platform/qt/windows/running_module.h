// SPDX-License-Identifier: GPL-3.0-or-later
// The resource module of this run, for the calls that are not given an
// instance handle (the help window finds its topics there).
#pragma once

#include "platform/resource_format.h"

void SetRunningModule(const ModuleObject* module);
const ModuleObject* RunningModule(); // null before RunWinMain or RunConsoleMain
