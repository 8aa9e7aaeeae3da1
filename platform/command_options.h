// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a command line's options the GNU way (getopt_long), for the
// program's commands.
//
// Contract:
// - argv[0] is the program or command word and is skipped.
// - A long option may be given by any prefix that names only it ("--vers"
//   for "--version"); its value follows after "=" or as the next argument.
//   Short options may be grouped ("-hx"); a short option's value may follow
//   at once ("-ofile") or as the next argument.
// - "--" ends the options: everything after it is an operand. "-" alone is an
//   operand (a command reads it as standard input or output).
// - Options may come before, between and after the operands, unless
//   `stopAtOperand`: then the first operand and all that follow it are
//   operands (for the program's own options, which come before the command
//   word and must leave the command's options to the command).
// - Nothing is printed. A wrong option ends the reading with `problem` set,
//   naming the argument as given: "unrecognized option '--frob'", "invalid
//   option '-x'", "option '--vers' is ambiguous: --version, --verbose",
//   "option '--pdf' requires an argument", "option '--help' allows no
//   argument".
#pragma once

#include <span>
#include <string>
#include <vector>

struct OptionSpec {
    const char* longName; // "pdf", given as "--pdf"
    char shortName;       // 'h', given as "-h"; 0 for none
    bool takesValue;
};

struct OptionFound {
    const OptionSpec* spec;
    std::string value; // empty for an option that takes none
};

struct OptionsRead {
    std::vector<OptionFound> options;  // in the order given
    std::vector<std::string> operands; // in the order given
    // The argv index of the first operand once `stopAtOperand` stopped the
    // reading; argc when there is none.
    int operandsAt = 0;
    std::string problem; // empty when every option was known
};

OptionsRead ReadOptions(int argc, const char* const* argv, std::span<const OptionSpec> options, bool stopAtOperand);
