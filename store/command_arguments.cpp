// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/command_arguments.h"

#include "platform/command_options.h"
#include "platform/files.h"
#include "store/command_output.h"

#include <cstring>

// Reads a command's arguments and lays out its usage and help texts, both from the same
// CommandHelp, so an option added there is accepted and described at once. ReadCommandArguments
// either sets `done` to an exit status, after a usage error or --help, or fills the options and
// operands; callers look at `done` first. Value then looks an option up: the last one given wins,
// null means it was not given, and the pointer leads into `options`, so it lasts only while that
// list is unchanged.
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
    // --help ends the reading wherever it stands among the options, but a usage problem found
    // above goes before it.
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

std::string SynopsisLines(const std::string& lead, std::string_view synopsis) {
    // The words of the synopsis, a bracketed group such as "[--pdf FILE]" one word.
    std::vector<std::string_view> words;
    int depth = 0;
    std::size_t start = 0;
    // Runs one step past the end, where a made-up space closes the last word.
    for (std::size_t i = 0; i <= synopsis.size(); ++i) {
        const char c = i < synopsis.size() ? synopsis[i] : ' ';
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        // Only a space outside brackets ends a word: "list [--pdf FILE] NAME" gives three words.
        // Doubled spaces give none, as i is then equal to start.
        if (c == ' ' && depth <= 0) {
            if (i > start)
                words.push_back(synopsis.substr(start, i - start));
            start = i + 1;
        }
    }
    std::string text = lead;
    // A lead of 15 characters and the first word "list" give 15 + 4 + 1 = 20.
    std::size_t lineStart = 0;
    // Further lines begin under the command's first argument.
    const std::size_t indent = lead.size() + (words.empty() ? 0 : words[0].size() + 1);
    for (std::size_t w = 0; w < words.size(); ++w) {
        // The first argument (w = 1) never wraps, since a new line would start it at the same
        // column. The 1 added is the space before the word.
        if (w > 1 && text.size() - lineStart + 1 + words[w].size() > HelpColumns) {
            text += "\n";
            lineStart = text.size();
            text += std::string(indent, ' ');
        } else if (w > 0) {
            text += ' ';
        }
        text += words[w];
    }
    return text + "\n";
}

std::string CommandUsageLine(const char* synopsis) {
    return SynopsisLines(std::string("usage: ") + ProgramName + " ", synopsis);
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
    // "--pdf FILE" has 10 characters and gets 2 spaces, so its description starts at column 14.
    // From 12 characters on, no gap would be left, and the description goes on the next line.
    text += item.size() + 2 < Column ? std::string(Column - 2 - item.size(), ' ') : "\n" + std::string(Column, ' ');
    for (const char* c = description; *c != '\0'; ++c) {
        text += *c;
        if (*c == '\n')
            text += std::string(Column, ' ');
    }
    return text + "\n";
}
