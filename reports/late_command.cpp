// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/late_command.h"

#include "app/app_state.h"
#include "late/transit_settings.h"
#include "reports/report_command.h"
#include "reports/report_files.h"
#include "store/ansi_text.h"
#include "store/command_arguments.h"
#include "store/command_output.h"
#include "store/data_file_location.h"
#include "store/data_upkeep.h"
#include "store/settings.h"
#include "store/startup_files.h"

namespace {

// Takes one run of the command from its arguments to an exit status. The arguments and the day are
// settled first, then the startup files, then the data file paths in the shared Store; the list is
// built from the files after that. A step that fails returns at once, so the list is written only
// when its files were read.
constexpr CommandOption LateOptions[] = {TodayCommandOption};

} // namespace

const CommandHelp LateCommandHelp = {"late", LateCommandSynopsis,
                                     "prints each order late today, tab-separated: expected date, days\n"
                                     "late, company, order # and description; exit status 1 when none is",
                                     LateOptions};

int RunLateCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    const CommandArguments arguments = ReadCommandArguments(argc, argv, LateCommandHelp, out, err);
    // `done` holds an exit status settled while the arguments were read; it goes back unchanged,
    // before the operands or the day are looked at.
    if (arguments.done)
        return *arguments.done;
    if (!arguments.operands.empty())
        return TellUsageError(err, "unexpected argument '" + arguments.operands[0] + "'");
    std::string problem;
    const std::optional<LocalDate> today = TodayOfArguments(arguments, problem);
    if (!today)
        return TellUsageError(err, problem);
    if (const std::string problem = StartupFilesProblem(); !problem.empty()) {
        TellFailure(err, problem);
        return LateCommandError;
    }
    // The data files the settings name, without creating one or writing the settings.
    Store.CompanyFilePath = DataFilePathOf(Setting::CompanyFile.name, "company.db");
    Store.OrderFilePath = DataFilePathOf(Setting::OrderFile.name, "order.db");
    // Neither this call nor the list builder is handed a path, so both paths are put in Store
    // before them.
    SettleDataFilesBeforeReading(err);
    const LateListFromFiles late =
        BuildLateListFromFiles(*today, ReadTransitTimes(TransitDefaults::LeaveFile),
                               [err](const std::string& message) { TellFileFailure(err, message); });
    if (!late.filesRead)
        return LateCommandError;
    if (!WriteOutput(out, err, AnsiToUtf8(late.text)))
        return LateCommandError;
    // An empty list is still a good run: its 1 stays apart from the 2 of a failure.
    return late.count > 0 ? ExitSuccess : LateCommandNoneLate;
}

int RunLateCommand(int argc, const char* const* argv) {
    return RunLateCommand(argc, argv, stdout, stderr);
}
