// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line:
//
//     vantrel                            opens the window
//     vantrel COMMAND ARGUMENT...        runs a command without a window
//     vantrel --demo [COMMAND ARGUMENT...]  either, on a sample data set
//     vantrel --help | --version
//
// The program's own options come before the command word and are read as
// getopt_long reads them (platform/command_options.h): "--vers" is
// --version, "--" ends them. --help prints the usage of the window and of
// every command on standard output, --version the version, both with exit
// code 0, or 1 when standard output does not take it. An unknown option or
// command is a usage error: "vantrel: unknown command 'x'" and the line that
// points at --help on standard error, exit code 2, and the window is never
// opened. Commands run under RunConsoleMain, so none needs a display.
//
// Every command is one row of the command table (command_line.cpp): its help
// (its word, its usage after "vantrel ", the lines --help gives it and its
// options, kept beside the command) and the function that runs it. A command
// reads its own arguments with ReadCommandArguments
// (store/command_arguments.h), which also answers `vantrel COMMAND --help`
// with the same lines and a line for each option,
// and writes its messages and output with store/command_output.h, so that
// every command keeps the same conventions.
#pragma once

#include "platform/windows.h"
#include "store/command_arguments.h"

#include <span>
#include <string>

struct CommandEntry {
    const CommandHelp* help; // its word, usage and description, as --help gives them
    CONSOLEMAIN run;         // gets the command word as argv[0]
};

enum class StartKind { Window, Command, Help, Version, UsageError };

struct StartChoice {
    StartKind kind = StartKind::Window;
    const CommandEntry* command = nullptr; // for Command
    int commandAt = 0;                     // argv index of the command word
    bool demo = false;                     // --demo came before it (app/demo.h)
    std::string problem;                   // for UsageError: "unknown command 'x'"
};

// Every command, in the order --help lists them.
std::span<const CommandEntry> Commands();

// What a command line asks for; argv[0] is the program.
StartChoice ChooseStart(int argc, const char* const* argv);

// The usage of everything, as --help prints it.
std::string UsageText();
// "usage: vantrel " and the command's synopsis, one line.
std::string CommandUsage(const CommandEntry& command);
// What --version prints.
std::string VersionText();

// The program's main: acts on ChooseStart.
int VantrelMain(int argc, char** argv);
