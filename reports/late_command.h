// SPDX-License-Identifier: GPL-3.0-or-later
// The late command, for scripts and reminders:
//
//     vantrel late [--today M/D/YYYY]
//
// prints a line for each order late today (reports/late_list.h), in UTF-8,
// from the data files that the settings in the windows folder name, with the
// transit times of its [Transit] section (the built-in ones while it has
// none; the settings file is never written). --today takes another day for
// today, M/D/YY or M/D/YYYY: what will be late next week. Like grep, the
// exit status is 0 when an order is late, 1 when none is, and 2 for a usage
// error or a file that cannot be read (the reason on standard error).
#pragma once

#include "store/command_arguments.h"

#include <cstdio>

// argv[0] is the command word "late"; argv[1] on are its arguments.
int RunLateCommand(int argc, const char* const* argv);
// The same, writing to the given streams.
int RunLateCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

constexpr const char* LateCommandSynopsis = "late [--today M/D/YYYY]";
// What `vantrel --help` and `vantrel late --help` say of it.
extern const CommandHelp LateCommandHelp;

constexpr int LateCommandNoneLate = 1;
constexpr int LateCommandError = 2;
