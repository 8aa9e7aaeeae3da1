// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel --demo: the window, or a command, on a sample data set made in a new
// temporary windows folder, which is removed at the end. The user's own
// windows folder is never read or written.
#pragma once

#include "app/command_line.h"

// Runs the window (command null) or the command whose word is argv[commandAt]
// on the sample; the exit code.
int RunDemo(int argc, char** argv, const CommandEntry* command, int commandAt);
