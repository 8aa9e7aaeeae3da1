// SPDX-License-Identifier: GPL-3.0-or-later
// The export and import commands, for scripts:
//
//     vantrel export [--raw] companies|orders FILE
//     vantrel import [--update] companies FILE [orders FILE]
//     vantrel import [--update] orders FILE
//
// export writes the CSV form of the data file into FILE (replaced whole, or
// left as it was after a failure), or to standard output for "-"; --raw
// writes formula-like texts without the apostrophe before them. import takes
// the rows of the files given, both in one step, all or nothing, and prints
// how many records were added (and, with --update, updated and unchanged);
// when a row cannot be taken it writes nothing and names every such row on
// standard error; FILE "-" is standard input. A wrong
// kind or a missing or stray argument is a usage error naming it, exit code 2.
// A failure: its message on standard error, exit code 1. Otherwise 0.
#pragma once

#include "store/command_arguments.h"

#include <cstdio>

// argv[0] is the command word; argv[1] on are its arguments.
int RunExportCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
int RunImportCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
int RunExportCommand(int argc, const char* const* argv);
int RunImportCommand(int argc, const char* const* argv);

constexpr const char* ExportCommandSynopsis = "export [--raw] companies|orders FILE";
constexpr const char* ImportCommandSynopsis = "import [--update] companies FILE [orders FILE] | orders FILE";
// What `vantrel --help` and `vantrel export --help` or `import --help` say of them.
extern const CommandHelp ExportCommandHelp;
extern const CommandHelp ImportCommandHelp;
constexpr int TransferCommandUsageError = 2;
constexpr int TransferCommandFailure = 1;
