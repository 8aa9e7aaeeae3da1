// SPDX-License-Identifier: GPL-3.0-or-later
// How a text command reads its arguments, so that every command follows the
// same conventions (store/command_output.h has the rest):
//
//     int RunFooCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
//         const CommandArguments arguments = ReadCommandArguments(argc, argv, FooCommandSynopsis, FooOptions, out,
//         err); if (arguments.done)
//             return *arguments.done;
//         if (arguments.operands.size() != 1)
//             return TellUsageError(err, "...what is wrong, naming the argument...");
//         ...
//
// Options are read as getopt_long reads them (platform/command_options.h):
// anywhere among the operands, by any unambiguous prefix of their long name,
// their value after "=" or as the next argument, "--" ending them, "-" an
// operand. Every command takes --help (and -h), which prints its usage line.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// A long option the command takes besides --help: "--pdf FILE" is {"pdf", true}.
struct CommandOption {
    const char* name;
    bool takesValue;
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

// argv[0] is the command word; `synopsis` is the command's usage after
// "vantrel ", as --help prints it.
CommandArguments ReadCommandArguments(int argc, const char* const* argv, const char* synopsis,
                                      std::span<const CommandOption> options, std::FILE* out, std::FILE* err);

// "usage: vantrel " and the synopsis, one line, as a command's --help prints it.
std::string CommandUsageLine(const char* synopsis);
