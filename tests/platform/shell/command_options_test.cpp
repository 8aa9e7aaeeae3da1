// SPDX-License-Identifier: GPL-3.0-or-later
// The GNU reading of a command line: options among operands, prefixes of long
// options, "--", "-" and each kind of wrong option, named as given.
#include "platform/command_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how ReadOptions sorts a command line into options with their values, operands and the
// text of a problem. One small table serves all the tests: "ver" fits both version and verbose,
// while "p" and "he" fit one name each. The case table covers the sorting, and two further tests
// cover the index of the first operand and the independence of one call from the next.
const OptionSpec Options[] = {{"help", 'h', false}, {"pdf", 'o', true}, {"version", 0, false}, {"verbose", 0, false}};

struct OptionsCase {
    std::vector<const char*> arguments; // after the command word
    // When true, the first operand ends the options, so "--pdf" after "report" is an operand too;
    // when false, options and operands may mix.
    bool stopAtOperand;
    std::string options; // "name=value " for each option read
    std::vector<std::string> operands;
    std::string problem;
};

std::string Shown(const OptionsRead& read) {
    std::string shown;
    for (const OptionFound& found : read.options)
        shown += std::string(found.spec->longName) + "=" + found.value + " ";
    return shown;
}

TEST(ReadOptions, ReadsTheCommandLineAsGetoptLongDoes) {
    // An option that needs a value takes the next word whatever it is, even "--". In "-ho x.pdf"
    // the h takes none, so o is read from the same word and takes x.pdf.
    const OptionsCase cases[] = {
        {{}, false, "", {}, ""},
        {{"orders", "1/1/26", "--pdf", "x.pdf", "1/31/26"}, false, "pdf=x.pdf ", {"orders", "1/1/26", "1/31/26"}, ""},
        {{"--pdf=x.pdf", "orders"}, false, "pdf=x.pdf ", {"orders"}, ""},
        {{"--p", "x.pdf"}, false, "pdf=x.pdf ", {}, ""},
        {{"-ox.pdf", "-h"}, false, "pdf=x.pdf help= ", {}, ""},
        {{"-ho", "x.pdf"}, false, "help= pdf=x.pdf ", {}, ""},
        {{"--ver"}, false, "", {}, "option '--ver' is ambiguous: --version, --verbose"},
        {{"--pdf", "x", "--ver"}, false, "", {}, "option '--ver' is ambiguous: --version, --verbose"},
        {{"--vers"}, false, "version= ", {}, ""},
        {{"--he"}, false, "help= ", {}, ""},
        {{"-", "--", "--pdf", "-h"}, false, "", {"-", "--pdf", "-h"}, ""},
        {{"--pdf", "--", "a"}, false, "pdf=-- ", {"a"}, ""},
        {{"--frob"}, false, "", {}, "unrecognized option '--frob'"},
        {{"--frob=1"}, false, "", {}, "unrecognized option '--frob=1'"},
        {{"-x"}, false, "", {}, "invalid option '-x'"},
        {{"-platform", "xcb"}, false, "", {}, "invalid option '-p'"},
        {{"a", "--pdf"}, false, "", {}, "option '--pdf' requires an argument"},
        {{"a", "-o"}, false, "", {}, "option '-o' requires an argument"},
        {{"--help=yes"}, false, "", {}, "option '--help' allows no argument"},
        {{"--he=yes"}, false, "", {}, "option '--help' allows no argument"},
        // The program's own options: the first operand ends them.
        {{"--verb", "report", "--pdf", "x"}, true, "verbose= ", {"report", "--pdf", "x"}, ""},
        {{"--", "--help"}, true, "", {"--help"}, ""},
    };
    for (const OptionsCase& c : cases) {
        // Reading starts after the command word, so a filler stands at index 0 and counts towards
        // the size passed.
        std::vector<const char*> argv = {"word"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const OptionsRead read = ReadOptions(static_cast<int>(argv.size()), argv.data(), Options, c.stopAtOperand);
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments[0];
        EXPECT_EQ(read.problem, c.problem) << shown;
        // After a problem only its text is compared; options read before it, such as the pdf ahead
        // of "--ver", are not checked.
        if (!c.problem.empty())
            continue;
        EXPECT_EQ(Shown(read), c.options) << shown;
        EXPECT_EQ(read.operands, c.operands) << shown;
    }
}

// The caller hands a command its arguments from the first operand on.
TEST(ReadOptions, StoppingAtTheFirstOperandSaysWhereItIs) {
    const char* argv[] = {"vantrel", "--help", "--", "find", "-x"};
    const OptionsRead read = ReadOptions(5, argv, Options, true);
    // The "--" at index 2 is used up as the end of the options, so the operands start at 3.
    EXPECT_EQ(read.operandsAt, 3);
    EXPECT_EQ(std::string(argv[read.operandsAt]), "find");
    const char* none[] = {"vantrel", "--help"};
    // With no operand the index equals the count, which leaves the caller an empty rest and no
    // element to read there.
    EXPECT_EQ(ReadOptions(2, none, Options, true).operandsAt, 2);
}

// getopt_long keeps its state between calls; each reading starts afresh.
TEST(ReadOptions, EachReadingStartsAfresh) {
    const char* first[] = {"word", "-h", "a", "-"};
    const char* second[] = {"word", "b", "--pdf", "y"};
    ASSERT_EQ(Shown(ReadOptions(4, first, Options, false)), "help= ");
    // A position kept from the first reading would start this one beyond some of its words.
    const OptionsRead read = ReadOptions(4, second, Options, false);
    EXPECT_EQ(Shown(read), "pdf=y ");
    EXPECT_EQ(read.operands, std::vector<std::string>{"b"});
    // getopt_long may move operands behind the options, which would put "--pdf" at index 1 here.
    EXPECT_EQ(std::string(second[1]), "b") << "argv itself is left in its order";
}

} // namespace
