// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does with its data files once it holds their lock, at
// start (the window, the import command) before anything else: a change cut
// short by a kill is finished or taken back (change_step.h), and what earlier
// runs left behind is removed (leftovers.h).
#pragma once

#include <cstdio>
#include <string>

// What the person is to be told, "" for nothing.
std::string SettleDataFiles();

// Before a command reads the data files without changing them: a change a
// kill cut short is settled as at a start, when no other copy holds the
// files, so that what is read is the files as before that change or after it,
// never half of it. Another copy holds them while its own change is under way
// (or while it would have settled this one at its start): they are read as
// they are. What was done is told on `err`, as the import command tells it.
void SettleDataFilesBeforeReading(std::FILE* err);
