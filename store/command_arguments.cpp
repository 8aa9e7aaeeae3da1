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

CommandArguments ReadCommandArguments(int argc, const char* const* argv, const CommandHelp& help, std::FILE* out,
                                      std::FILE* err) {
    std::vector<OptionSpec> specs = {{"help", 'h', false}};
    for (const CommandOption& option : help.options)
        specs.push_back({option.name, 0, option.value != nullptr});
    const OptionsRead read = ReadOptions(argc, argv, specs, false);
    CommandArguments arguments;
    if (!read.problem.empty()) {
        arguments.done = TellUsageError(err, read.problem);
        return arguments;
    }
    for (const OptionFound& found : read.options) {
        if (std::strcmp(found.spec->longName, "help") == 0) {
            arguments.done = WriteOutput(out, err, CommandHelpText(help)) ? ExitSuccess : ExitFailure;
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

std::string CommandHelpText(const CommandHelp& help) {
    std::string text =
        CommandUsageLine(help.synopsis) + "\n" + DescribedHelpItem(help.word, help.description) + "\nOptions:\n";
    for (const CommandOption& option : help.options) {
        const std::string item = std::string("--") + option.name + (option.value != nullptr ? " " : "") +
                                 (option.value != nullptr ? option.value : "");
        text += DescribedHelpItem(item, option.help);
    }
    return text + DescribedHelpItem("-h, --help", "prints this text") + "\nSee vantrel(1) for more.\n";
}

std::string DescribedHelpItem(const std::string& item, const char* description) {
    constexpr std::size_t Column = 14;
    std::string text = "  " + item;
    text += item.size() + 2 < Column ? std::string(Column - 2 - item.size(), ' ') : "\n" + std::string(Column, ' ');
    for (const char* c = description; *c != '\0'; ++c) {
        text += *c;
        if (*c == '\n')
            text += std::string(Column, ' ');
    }
    return text + "\n";
}
