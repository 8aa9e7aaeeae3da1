// SPDX-License-Identifier: GPL-3.0-or-later
// ReadOptions over getopt_long, which keeps its state in globals: each call
// starts it afresh and reads a copy of argv, which getopt_long may reorder.
#include "platform/command_options.h"

#include <getopt.h>

#include <cstring>

namespace {

// Values getopt_long returns for the long options: beyond every character.
constexpr int FirstLongValue = 0x100;

// "option '--ver' is ambiguous: ..." when the name is no option's whole name
// but the start of several; empty otherwise.
std::string AmbiguityOf(const std::string& name, std::span<const OptionSpec> options) {
    std::vector<const char*> matches;
    for (const OptionSpec& option : options) {
        if (name == option.longName)
            return "";
        if (std::strncmp(option.longName, name.c_str(), name.size()) == 0)
            matches.push_back(option.longName);
    }
    if (matches.size() < 2)
        return "";
    std::string problem = "option '--" + name + "' is ambiguous:";
    for (std::size_t i = 0; i < matches.size(); ++i)
        problem += std::string(i == 0 ? " --" : ", --") + matches[i];
    return problem;
}

// Why getopt_long refused a long option: unknown, ambiguous, or given a value
// it takes none of. `given` is the argument without its leading "--".
std::string LongOptionProblem(const std::string& given, std::span<const OptionSpec> options) {
    const std::string name = given.substr(0, given.find('='));
    if (std::string ambiguous = AmbiguityOf(name, options); !ambiguous.empty())
        return ambiguous;
    for (const OptionSpec& option : options) {
        if (std::strncmp(option.longName, name.c_str(), name.size()) == 0)
            return "option '--" + std::string(option.longName) + "' allows no argument";
    }
    return "unrecognized option '--" + given + "'";
}

} // namespace

OptionsRead ReadOptions(int argc, const char* const* argv, std::span<const OptionSpec> options, bool stopAtOperand) {
    OptionsRead read;
    // ':' first: a missing value is told apart from an unknown option.
    std::string shortOptions = stopAtOperand ? "+:" : ":";
    std::vector<option> longOptions;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const OptionSpec& spec = options[i];
        longOptions.push_back({spec.longName, spec.takesValue ? required_argument : no_argument, nullptr,
                               FirstLongValue + static_cast<int>(i)});
        if (spec.shortName != 0) {
            shortOptions += spec.shortName;
            if (spec.takesValue)
                shortOptions += ':';
        }
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(const_cast<char*>(argv[i])); // getopt_long reorders the pointers only
    arguments.push_back(nullptr);

    optind = 0; // a full restart, also of what glibc keeps for reordering
    opterr = 0;
    int found = 0;
    while ((found = getopt_long(argc, arguments.data(), shortOptions.c_str(), longOptions.data(), nullptr)) != -1) {
        const bool isLong = found >= FirstLongValue;
        const char* given = arguments[optind - 1];
        if (found == '?' || found == ':') {
            const bool longGiven = std::strncmp(given, "--", 2) == 0 && optopt == 0;
            if (found == ':')
                read.problem = optopt >= FirstLongValue || optopt == 0
                                   ? "option '" + std::string(given) + "' requires an argument"
                                   : std::string("option '-") + static_cast<char>(optopt) + "' requires an argument";
            else if (longGiven || (optopt >= FirstLongValue))
                read.problem = LongOptionProblem(given + 2, options);
            else
                read.problem = std::string("invalid option '-") + static_cast<char>(optopt) + "'";
            return read;
        }
        const OptionSpec* spec = nullptr;
        if (isLong) {
            spec = &options[static_cast<std::size_t>(found - FirstLongValue)];
        } else {
            for (const OptionSpec& option : options)
                spec = option.shortName == found ? &option : spec;
        }
        read.options.push_back({spec, spec->takesValue && optarg != nullptr ? optarg : ""});
    }
    read.operandsAt = optind;
    for (int i = optind; i < argc; ++i)
        read.operands.emplace_back(arguments[static_cast<std::size_t>(i)]);
    return read;
}
