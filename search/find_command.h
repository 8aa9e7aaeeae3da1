// SPDX-License-Identifier: GPL-3.0-or-later
// The find command, for scripts:
//
//     vantrel find TEXT
//
// searches every order as Find Order does and prints one line per matching
// order, in file order, to standard output in UTF-8: company, description,
// order #, PO #, order date and status, separated by tabs (a tab or line
// break inside a field becomes a blank), each line ended by LF. Exit code 0
// when an order matched, 1 when none did, 2 for an error, as grep: a missing
// or empty TEXT or a stray argument is a usage error naming it; a data file
// that cannot be read or a standard output that takes nothing gives the
// reason on standard error and nothing on standard output. "--" before TEXT
// lets it begin with "-".
#pragma once

#include "store/command_arguments.h"

#include <cstdio>

// argv[0] is the command word "find"; argv[1] is the text.
int RunFindCommand(int argc, const char* const* argv);
// The same, writing to the given streams.
int RunFindCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

constexpr const char* FindCommandSynopsis = "find TEXT";
// What `vantrel --help` and `vantrel find --help` say of it.
extern const CommandHelp FindCommandHelp;
constexpr int FindCommandNoMatch = 1;
constexpr int FindCommandUsageError = 2;
constexpr int FindCommandError = 2;
