// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does with its data files once it holds their lock, at
// start (the window, the import command) before anything else: a change cut
// short by a kill is finished or taken back (change_step.h), and what earlier
// runs left behind is removed (leftovers.h).
#pragma once

#include <string>

// What the person is to be told, "" for nothing.
std::string SettleDataFiles();
