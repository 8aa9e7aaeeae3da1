// SPDX-License-Identifier: GPL-3.0-or-later
// The chart command, for scripts and scheduled jobs:
//
//     vantrel chart FROM TO [--pdf FILE | --png FILE]
//
// draws the spending chart of the orders dated FROM to TO (M/D/YY or
// M/D/YYYY) from the data files that the settings in the windows folder
// name: into a PDF file, one landscape page of the system's paper as Print
// gives it, or a PNG picture of 1600 x 1000 pixels, each written to a
// temporary file beside FILE and renamed over it only once it is whole; "-"
// writes it to standard output. With neither it prints the numbers behind
// the chart (spending_chart.h's text form) in UTF-8. The arguments are read
// as every command reads them (store/command_arguments.h): a missing or stray
// argument, a date of another form, or both files, is a usage error naming
// it, exit code 2. A data file that cannot be read, or a file that cannot be
// written: the reason on standard error, exit code 1, and FILE as it was.
// Otherwise 0.
#pragma once

#include "store/command_arguments.h"

#include <cstdio>

// argv[0] is the command word "chart"; argv[1] on are its arguments.
int RunChartCommand(int argc, const char* const* argv);
int RunChartCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

constexpr const char* ChartCommandSynopsis = "chart FROM TO [--pdf FILE | --png FILE]";
// What `vantrel --help` and `vantrel chart --help` say of it.
extern const CommandHelp ChartCommandHelp;
