// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/command_arguments.h"

#include "platform/command_options.h"
#include "platform/files.h"
#include "store/command_output.h"

#include <cstring>

const std::string* CommandArguments::Value(const char* name) const {
    const std::string* value = nullptr;
    for (const auto& [option, given] : options)
        value = option == name ? &given : value;
    return value;
}

CommandArguments ReadCommandArguments(int argc, const char* const* argv, const char* synopsis,
                                      std::span<const CommandOption> options, std::FILE* out, std::FILE* err) {
    std::vector<OptionSpec> specs = {{"help", 'h', false}};
    for (const CommandOption& option : options)
        specs.push_back({option.name, 0, option.takesValue});
    const OptionsRead read = ReadOptions(argc, argv, specs, false);
    CommandArguments arguments;
    if (!read.problem.empty()) {
        arguments.done = TellUsageError(err, read.problem);
        return arguments;
    }
    for (const OptionFound& found : read.options) {
        if (std::strcmp(found.spec->longName, "help") == 0) {
            arguments.done = WriteOutput(out, err, CommandUsageLine(synopsis)) ? ExitSuccess : ExitFailure;
            return arguments;
        }
        arguments.options.emplace_back(found.spec->longName, found.value);
    }
    arguments.operands = read.operands;
    // A reason kept from an earlier call is not this command's.
    ClearFileError();
    return arguments;
}

std::string CommandUsageLine(const char* synopsis) {
    return std::string("usage: ") + ProgramName + " " + synopsis + "\n";
}
