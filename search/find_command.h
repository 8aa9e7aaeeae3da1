// SPDX-License-Identifier: GPL-3.0-or-later
// The find command, for scripts:
//
//     vantrel find TEXT
//
// searches every order as Find Order does and prints one line per matching
// order, in file order, to standard output in UTF-8: company, description,
// order #, PO #, order date and status, separated by tabs (a tab or line
// break inside a field becomes a blank), each line ended by LF. Exit code 0
// when an order matched, 1 when none did; a missing or empty TEXT or a stray
// argument gives the usage line on standard error and exit code 2. A data file
// that cannot be read: the record store's message on standard error, exit
// code 1, and nothing on standard output.
#pragma once

#include <cstdio>

// argv[0] is the command word "find"; argv[1] is the text.
int RunFindCommand(int argc, const char* const* argv);
// The same, writing to the given streams.
int RunFindCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

constexpr const char* FindCommandSynopsis = "find TEXT";
constexpr int FindCommandNoMatch = 1;
constexpr int FindCommandUsageError = 2;
