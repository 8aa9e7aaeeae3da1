// SPDX-License-Identifier: GPL-3.0-or-later
// The export and import commands, for scripts:
//
//     vantrel export companies|orders FILE
//     vantrel import companies|orders FILE
//
// export writes the CSV form of the data file into FILE (replaced whole, or
// left as it was after a failure), or to standard output for "-". import
// appends every row of FILE as a new record, all or nothing, and prints how
// many records were added; when a row cannot be taken it writes nothing and
// names every such row on standard error; FILE "-" is standard input. A wrong
// kind or a missing or stray argument is a usage error naming it, exit code 2.
// A failure: its message on standard error, exit code 1. Otherwise 0.
#pragma once

#include <cstdio>

// argv[0] is the command word; argv[1] on are its arguments.
int RunExportCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
int RunImportCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
int RunExportCommand(int argc, const char* const* argv);
int RunImportCommand(int argc, const char* const* argv);

constexpr const char* ExportCommandSynopsis = "export companies|orders FILE";
constexpr const char* ImportCommandSynopsis = "import companies|orders FILE";
constexpr int TransferCommandUsageError = 2;
constexpr int TransferCommandFailure = 1;
