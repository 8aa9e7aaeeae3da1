// SPDX-License-Identifier: GPL-3.0-or-later
// How a text command reads its arguments, so that every command follows the
// same conventions (store/command_output.h has the rest):
//
//     int RunFooCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
//         const CommandArguments arguments = ReadCommandArguments(argc, argv, FooCommandHelp, out, err);
//         if (arguments.done)
//             return *arguments.done;
//         if (arguments.operands.size() != 1)
//             return TellUsageError(err, "...what is wrong, naming the argument...");
//         ...
//
// Options are read as getopt_long reads them (platform/command_options.h):
// anywhere among the operands, by any unambiguous prefix of their long name,
// their value after "=" or as the next argument, "--" ending them, "-" an
// operand. Every command takes --help (and -h), which prints its help: its
// usage line, the lines `vantrel --help` gives it, and a line for each of its
// options (CommandHelpText).
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A long option the command takes besides --help: "--pdf FILE" is {"pdf",
// "FILE", "prints into the PDF file FILE ..."}.
struct CommandOption {
    const char* name;
    const char* value; // the name of its value, or null when it takes none
    const char* help;  // one line, for the command's --help
};

// A command as help gives it. The same lines serve `vantrel --help`, which
// lists every command, and the command's own --help.
struct CommandHelp {
    const char* word;
    const char* synopsis;    // its usage after "vantrel "
    const char* description; // lines separated by "\n", each short enough for the column
    std::span<const CommandOption> options;
};

struct CommandArguments {
    // Set when the command is to end at once with that status: after --help
    // (0, or 1 when the usage could not be written) or a usage error (2), both
    // already written.
    std::optional<int> done;
    std::vector<std::string> operands;
    // Each option given, by its full name, with its value, in the order given.
    std::vector<std::pair<std::string, std::string>> options;

    // The value of the option given last under that name, or null.
    const std::string* Value(const char* name) const;
};

// argv[0] is the command word; `help` names the options the command takes
// and is what its --help prints.
CommandArguments ReadCommandArguments(int argc, const char* const* argv, const CommandHelp& help, std::FILE* out,
                                      std::FILE* err);

// No line of the program's help is wider than this.
constexpr std::size_t HelpColumns = 80;
// `lead` and the synopsis, on as many lines as keep each within HelpColumns:
// a line is broken between words (a bracketed group is one word), and goes on
// under the command's first argument.
std::string SynopsisLines(const std::string& lead, std::string_view synopsis);
// "usage: vantrel " and the synopsis (SynopsisLines).
std::string CommandUsageLine(const char* synopsis);
// What `vantrel COMMAND --help` prints: the usage line; the command as
// `vantrel --help` lists it; "Options:" and a line for each option, -h and
// --help last.
std::string CommandHelpText(const CommandHelp& help);
// "  ITEM        first line" and the further lines under the first, at the
// column where every help text of the program describes its items.
std::string DescribedHelpItem(const std::string& item, const char* description);
