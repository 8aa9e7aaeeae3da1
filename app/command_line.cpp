// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/demo.h"
#include "app/winmain.h"
#include "platform/command_options.h"
#include "reports/late_command.h"
#include "reports/report_command.h"
#include "reports/spending_command.h"
#include "resources/module.h"
#include "search/find_command.h"
#include "store/command_output.h"
#include "transfer/transfer_command.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

namespace {

// One row for each command, in the order --help lists them.
const CommandEntry CommandTable[] = {
    {&ReportCommandHelp, RunReportCommand}, {&LateCommandHelp, RunLateCommand},
    {&ChartCommandHelp, RunChartCommand},   {&FindCommandHelp, RunFindCommand},
    {&ExportCommandHelp, RunExportCommand}, {&ImportCommandHelp, RunImportCommand},
};

// The program's own options, before the command word.
const OptionSpec ProgramOptions[] = {{"help", 'h', false}, {"version", 0, false}, {"demo", 0, false}};

// The whole word must match, case included: unlike a long option, a command cannot be shortened.
// The pointer leads into the static table, so it stays valid for the whole run; null makes
// ChooseStart report an unknown command.
const CommandEntry* FindCommand(const std::string& word) {
    for (const CommandEntry& command : CommandTable) {
        if (word == command.help->word)
            return &command;
    }
    return nullptr;
}

} // namespace

std::span<const CommandEntry> Commands() {
    return CommandTable;
}

// Decides only and runs nothing, so the choice can be examined without opening a window. For
// "vantrel --demo find x" the option loop sets demo and leaves the kind at Window; the operand
// "find" then turns it into Command, with commandAt 2.
StartChoice ChooseStart(int argc, const char* const* argv) {
    StartChoice choice;
    const OptionsRead read = ReadOptions(argc, argv, ProgramOptions, true);
    // A mistake among the options wins over the rest of the line, even over a --help that was read
    // before it.
    if (!read.problem.empty()) {
        choice.kind = StartKind::UsageError;
        choice.problem = read.problem;
        return choice;
    }
    // The first of --help and --version decides, as each is taken only while the kind is still
    // Window: "--version --help" prints the version. --demo is noted wherever it stands among
    // them.
    for (const OptionFound& option : read.options) {
        const std::string name = option.spec->longName;
        if (choice.kind == StartKind::Window && name == "help")
            choice.kind = StartKind::Help;
        else if (choice.kind == StartKind::Window && name == "version")
            choice.kind = StartKind::Version;
        else if (name == "demo")
            choice.demo = true;
    }
    // After --help or --version the operands are not looked at, so "vantrel --help nosuch" prints
    // the help and is no usage error. With no operand at all the kind stays Window.
    if (choice.kind != StartKind::Window || read.operands.empty())
        return choice;
    if (const CommandEntry* command = FindCommand(read.operands[0])) {
        choice.kind = StartKind::Command;
        choice.command = command;
        choice.commandAt = read.operandsAt;
    } else {
        choice.kind = StartKind::UsageError;
        choice.problem = "unknown command '" + read.operands[0] + "'";
    }
    return choice;
}

std::string CommandUsage(const CommandEntry& command) {
    return CommandUsageLine(command.help->synopsis);
}

// The synopses and the descriptions both come from the command table, so a new row shows up in
// both places by itself. The program's own options are written out here by hand and have to be
// kept in step with ProgramOptions.
std::string UsageText() {
    std::string text = "usage: vantrel\n";
    // The seven spaces are as wide as "usage: ", so that each command's line starts under the
    // first "vantrel".
    for (const CommandEntry& command : CommandTable)
        text += SynopsisLines("       vantrel ", command.help->synopsis);
    text += "       vantrel --demo [COMMAND ARGUMENT...]\n"
            "       vantrel --help | --version\n"
            "\n"
            "Without a command, opens the window on the data in the windows folder\n"
            "($VANTREL_WINDIR, else $XDG_DATA_HOME/vantrel).\n"
            "\n"
            "Commands (they need no display):\n";
    for (const CommandEntry& command : CommandTable)
        text += DescribedHelpItem(command.help->word, command.help->description);
    text += "\n"
            "Options:\n";
    text += DescribedHelpItem("--help", "prints this text; \"vantrel COMMAND --help\" prints the usage\n"
                                        "of the command and a line for each of its options");
    text += DescribedHelpItem("--demo", "opens the window, or runs the command, on a sample data set made\n"
                                        "in a new temporary windows folder and removed at the end; your\n"
                                        "own files are neither read nor changed");
    text += DescribedHelpItem("--version", "prints the version");
    text += "\n"
            "Options of a command may come anywhere after its word, and a long option\n"
            "may be shortened while it stays unambiguous; \"--\" ends the options. A\n"
            "FILE of \"-\" is standard input or standard output.\n"
            "\n"
            "Exit status: 0 done, 1 a failure (its message on standard error), 2 a usage\n"
            "error; for find and late 0 a match, 1 none, 2 a failure. See vantrel(1).\n"
            "\n"
            "Report bugs at: " VANTREL_BUG_ADDRESS "\n";
    return text;
}

// VANTREL_VERSION has to be a string literal, since it is joined to its neighbours at compile
// time.
std::string VersionText() {
    return "vantrel " VANTREL_VERSION "\n"
           "Copyright (C) 2026 the Vantrel authors\n"
           "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

int VantrelMain(int argc, char** argv) {
    const StartChoice choice = ChooseStart(argc, argv);
    switch (choice.kind) {
    case StartKind::Window:
        // RunDemo makes its temporary folder before it starts the platform's runner, so the demo
        // has to branch off here. The null command stands for the window, and the index is then
        // not used.
        if (choice.demo)
            return RunDemo(argc, argv, nullptr, 0);
        return RunWinMain(argc, argv, &VantrelModule, WinMain);
    case StartKind::Command: {
        if (choice.demo)
            return RunDemo(argc, argv, choice.command, choice.commandAt);
        // The program's name, then the command word and its arguments.
        std::vector<char*> arguments = {argv[0]};
        // The program's own options are dropped on the way: "vantrel -- find x" has argc 4 and
        // commandAt 2, which gives "vantrel", "find", "x" and the closing null, passed on with a
        // count of 3.
        arguments.insert(arguments.end(), argv + choice.commandAt, argv + argc);
        // Argument vectors end with a null pointer that the count leaves out, hence the size less
        // one below.
        arguments.push_back(nullptr);
        return RunConsoleMain(static_cast<int>(arguments.size()) - 1, arguments.data(), &VantrelModule,
                              choice.command->run);
    }
    case StartKind::Help:
        return WriteOutput(stdout, stderr, UsageText()) ? ExitSuccess : ExitFailure;
    case StartKind::Version:
        return WriteOutput(stdout, stderr, VersionText()) ? ExitSuccess : ExitFailure;
    case StartKind::UsageError:
        return TellUsageError(stderr, choice.problem);
    }
    // Each StartKind returns inside the switch, so this only gives the function an end. As there
    // is no default case, a compiler can warn when a new kind is left out above.
    return ExitUsage;
}
