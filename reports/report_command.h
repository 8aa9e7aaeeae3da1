// SPDX-License-Identifier: GPL-3.0-or-later
// The report command, for scripts and scheduled jobs:
//
//     vantrel report orders|payment|late FROM TO [--pdf FILE] [--today M/D/YYYY]
//
// prints the report that the listing would show for that kind and range
// (late: the orders late today, by the [Transit] section of the settings or
// the built-in days, which the command never writes), as of today or of the
// day --today gives,
// built from the data files that the settings in the windows folder name, to
// standard output in UTF-8 with its CR LF line ends; with --pdf it prints the
// listing into that PDF file as Print would instead, or to standard output
// for "-". FROM and TO are M/D/YY or M/D/YYYY. The arguments are read as every
// command reads them (store/command_arguments.h): a kind other than the three,
// a missing date, a date of another form or a stray argument is a usage error
// naming it, exit code 2. A settings file that cannot be read, a data file
// that is a folder, FIFO, device or socket, or one that cannot be opened: the
// message on standard error, exit code 1, and no report. The report is written
// in blocks as it is made, so a data file whose reading fails part-way ends it
// there, with its message and exit code 1. A PDF file that cannot be written:
// its name and the reason, exit code 1. Otherwise 0.
#pragma once

#include "platform/clock.h"
#include "store/command_arguments.h"

#include <cstdio>
#include <optional>
#include <string>

// argv[0] is the command word "report"; argv[1] on are its arguments.
int RunReportCommand(int argc, const char* const* argv);
// The same, writing to the given streams.
int RunReportCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

// A date as the commands take it: M/D/YY or M/D/YYYY, month and day of one or
// two digits, a year of two or four.
bool IsCommandDate(const char* text);

// "--today M/D/YYYY", which the report and late commands take: the day they
// take for today, for the report's date and for what is late.
constexpr CommandOption TodayCommandOption = {"today", "M/D/YYYY", "takes that day for today (M/D/YY or M/D/YYYY)"};
// The day --today names (M/D/YY or M/D/YYYY, a day of the calendar), or
// today when it is not given; none, with the usage error in `problem`, for
// any other text.
std::optional<LocalDate> TodayOfArguments(const CommandArguments& arguments, std::string& problem);

// Its usage after "vantrel ", as --help and its own usage line give it.
constexpr const char* ReportCommandSynopsis = "report orders|payment|late FROM TO [--pdf FILE] [--today M/D/YYYY]";
// What `vantrel --help` and `vantrel report --help` say of it.
extern const CommandHelp ReportCommandHelp;

constexpr int ReportCommandUsageError = 2;
constexpr int ReportCommandFileError = 1;
