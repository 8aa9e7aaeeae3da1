// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a shell gives it: --help, --version, unknown options and
// commands, each command's usage, and the commands run without a display
// whatever QT_QPA_PLATFORM and DISPLAY say.
#include "app/command_line.h"
#include "store/records.h"
#include "tests/support/run_program.h"
#include "tests/support/windows_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <vector>

namespace {

// A display that cannot be reached: the platform Qt would take for a window.
const std::vector<EnvironmentChange> NoDisplay = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":7531"}};

// Runs with NoDisplay unless a test passes another environment, so a command that tried to reach a
// display would fail in nearly every test here, not just in those about displays.
ProgramRun Vantrel(const std::vector<std::string>& arguments,
                   const std::vector<EnvironmentChange>& environment = NoDisplay) {
    return RunProgram(VANTREL_EXECUTABLE, arguments, environment);
}

// The program run under a shell with a redirection of its standard streams
// (">/dev/full", ">&-" to close standard output, "<file").
ProgramRun VantrelRedirected(const std::string& redirection, const std::vector<std::string>& arguments) {
    // With `sh -c`, the first word after the script becomes $0 and the rest "$@", so the program's
    // path and its arguments pass through unsplit, blanks and all. The redirection is pasted in as
    // shell text, so a path inside it needs its own quotes. exec puts the program in the shell's
    // place, which makes the exit code the program's own.
    std::vector<std::string> shell = {"-c", "exec \"$0\" \"$@\" " + redirection, VANTREL_EXECUTABLE};
    shell.insert(shell.end(), arguments.begin(), arguments.end());
    return RunProgram("/bin/sh", shell, NoDisplay);
}

// The second line of a usage error. The tests compare it together with the first, so any further
// output on standard error fails them.
const char TryHelp[] = "Try 'vantrel --help' for more information.\n";

// One argument list and what ChooseStart must make of it. commandAt is compared only when a
// command was chosen; the 0 in the other rows is a filler.
struct ChoiceCase {
    std::vector<const char*> arguments; // after the program name
    StartKind kind;
    const char* command; // the command chosen, or ""
    int commandAt;       // its index in argv
    bool demo;
    // The message without the "vantrel: " that the program prints before it, or "" where there is
    // nothing to complain about.
    const char* problem;
};

// Calls ChooseStart directly, without starting the program, so many argument lists cost little.
// What the program then does with such a choice is checked by the tests that run it.
TEST(ChooseStart, ReadsTheOptionsAndTheCommandWord) {
    // The index counts the program's name as 0: "--de find x" makes argv {vantrel, --de, find, x},
    // so find is at 2. Of --version and --help the first one given wins. After "--" nothing is an
    // option any more, which is why "-- --help" is an unknown command, and "-platform" is read as
    // short options, of which -p is the first one refused.
    const ChoiceCase cases[] = {
        {{}, StartKind::Window, "", 0, false, ""},
        {{"--help"}, StartKind::Help, "", 0, false, ""},
        {{"-h"}, StartKind::Help, "", 0, false, ""},
        {{"--he"}, StartKind::Help, "", 0, false, ""},
        {{"--version"}, StartKind::Version, "", 0, false, ""},
        {{"--vers"}, StartKind::Version, "", 0, false, ""},
        {{"--version", "--help"}, StartKind::Version, "", 0, false, ""},
        {{"--demo"}, StartKind::Window, "", 0, true, ""},
        {{"--de", "find", "x"}, StartKind::Command, "find", 2, true, ""},
        {{"report", "orders", "1/1/26", "1/31/26"}, StartKind::Command, "report", 1, false, ""},
        {{"report"}, StartKind::Command, "report", 1, false, ""},
        // A command reads its own options, --help among them.
        {{"report", "--help"}, StartKind::Command, "report", 1, false, ""},
        {{"find", "--version"}, StartKind::Command, "find", 1, false, ""},
        {{"--", "find", "-x"}, StartKind::Command, "find", 2, false, ""},
        {{"export", "orders", "-"}, StartKind::Command, "export", 1, false, ""},
        {{"import", "companies", "x.csv"}, StartKind::Command, "import", 1, false, ""},
        {{"--frobnicate"}, StartKind::UsageError, "", 0, false, "unrecognized option '--frobnicate'"},
        {{"--version=2"}, StartKind::UsageError, "", 0, false, "option '--version' allows no argument"},
        {{"-platform", "xcb"}, StartKind::UsageError, "", 0, false, "invalid option '-p'"},
        {{"Report"}, StartKind::UsageError, "", 0, false, "unknown command 'Report'"},
        {{"company.db"}, StartKind::UsageError, "", 0, false, "unknown command 'company.db'"},
        {{"--", "--help"}, StartKind::UsageError, "", 0, false, "unknown command '--help'"},
    };
    for (const ChoiceCase& c : cases) {
        std::vector<const char*> argv = {"vantrel"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const StartChoice choice = ChooseStart(static_cast<int>(argv.size()), argv.data());
        // Names the row in a failure by its first argument; the first row has none, so argv[1]
        // must not be read there.
        const std::string shown = argv.size() > 1 ? argv[1] : "(none)";
        EXPECT_EQ(choice.kind, c.kind) << shown;
        // A null command is compared as "", so the rows that choose none need no check of their
        // own and nothing is read through a null pointer.
        EXPECT_EQ(choice.command != nullptr ? std::string(choice.command->help->word) : "", c.command) << shown;
        if (choice.command != nullptr)
            EXPECT_EQ(choice.commandAt, c.commandAt) << shown;
        EXPECT_EQ(choice.demo, c.demo) << shown;
        EXPECT_EQ(choice.problem, c.problem) << shown;
    }
}

// The whole output is compared with UsageText() as built in this process. The checks after it look
// for fixed wording, since the comparison alone would pass with any text the two share.
TEST(CommandLine, HelpPrintsTheUsageOfTheWindowAndEveryCommandOnStandardOutput) {
    const ProgramRun run = Vantrel({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, UsageText());
    // rfind with position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(run.out.rfind("usage: vantrel\n", 0), 0u) << run.out;
    // Seven blanks stand where the first line has "usage: ". The wrapped line has 22, the width of
    // "usage: vantrel report ", so that it starts under the first argument.
    EXPECT_NE(run.out.find("       vantrel report orders|payment|late FROM TO [--pdf FILE]\n"
                           "                      [--today M/D/YYYY]\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("       vantrel find TEXT\n"), std::string::npos);
    // The first and the last place found are the same only if there is one. Both would also be
    // npos if there were none, which the check before this one rules out.
    EXPECT_EQ(run.out.find("vantrel find TEXT"), run.out.rfind("vantrel find TEXT")) << "listed once";
    EXPECT_NE(run.out.find("\n  find        prints each order that holds TEXT"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("--version"), std::string::npos);
    EXPECT_TRUE(run.out.ends_with("\n\nReport bugs at: " VANTREL_BUG_ADDRESS "\n")) << run.out;
}

TEST(CommandLine, VersionPrintsTheVersion) {
    const ProgramRun run = Vantrel({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // The newline belongs to the prefix, so a longer version that merely begins the same does not
    // pass.
    EXPECT_EQ(run.out.rfind("vantrel " VANTREL_VERSION "\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("License GPL-3.0-or-later"), std::string::npos) << run.out;
}

// Help that nobody received is no success: a full disk or a closed standard
// output ends with 1 and the reason.
TEST(CommandLine, HelpAndVersionThatCannotBeWrittenEndWith1) {
    // Each write to /dev/full fails with ENOSPC, and ">&-" leaves no descriptor 1, so writing
    // there fails with EBADF. The last row shows that a command's own help is held to the same
    // rule as the program's.
    const struct {
        const char* redirection;
        std::vector<std::string> arguments;
        const char* reason;
    } cases[] = {
        {">/dev/full", {"--help"}, "No space left on device"},
        {">/dev/full", {"--version"}, "No space left on device"},
        {">&-", {"--help"}, "Bad file descriptor"},
        {">&-", {"--version"}, "Bad file descriptor"},
        {">/dev/full", {"report", "--help"}, "No space left on device"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = VantrelRedirected(c.redirection, c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.redirection << " " << c.arguments[0];
        EXPECT_EQ(run.err, std::string("vantrel: could not write to standard output: ") + c.reason + "\n");
    }
}

TEST(CommandLine, AUsageErrorNamesTheArgumentInOneLineAndEndsWith2) {
    // The first three rows fail before any command is chosen, the others inside a command; both
    // must come out in the same form. "report --txt x" also lacks its kind and dates, but the
    // unknown option is what gets reported.
    const struct {
        std::vector<std::string> arguments;
        const char* firstLine;
    } cases[] = {
        {{"--frobnicate"}, "vantrel: unrecognized option '--frobnicate'\n"},
        {{"-x", "report"}, "vantrel: invalid option '-x'\n"},
        {{"invoices", "1/1/26"}, "vantrel: unknown command 'invoices'\n"},
        {{"report", "orders", "2026-01-01", "1/31/26"}, "vantrel: invalid date '2026-01-01' (M/D/YY or M/D/YYYY)\n"},
        {{"report", "orders", "1/1/26", "1/31/26", "--pdf"}, "vantrel: option '--pdf' requires an argument\n"},
        {{"report", "--txt", "x"}, "vantrel: unrecognized option '--txt'\n"},
        {{"find"}, "vantrel: missing the TEXT to find\n"},
        {{"export", "invoices", "-"}, "vantrel: unknown kind of record 'invoices' (companies or orders)\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Vantrel(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.firstLine;
        EXPECT_EQ(run.out, "") << c.firstLine;
        // One side has to be a std::string, since two character pointers cannot be added.
        EXPECT_EQ(run.err, c.firstLine + std::string(TryHelp));
    }
}

TEST(CommandLine, ACommandsHelpGivesItsUsageAndALineForEachOption) {
    // Only the first element names its type, because the bare braces after it give the loop
    // nothing to deduce one from. The rows ask for help alone, abbreviated after another argument
    // with FROM and TO still missing, and as -h behind an option of the program itself.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"report", "--help"}, {"report", "orders", "--he"}, {"--demo", "report", "-h"}}) {
        const ProgramRun help = Vantrel(arguments);
        EXPECT_EQ(help.exitCode, 0) << arguments[1];
        EXPECT_EQ(help.out, "usage: vantrel report orders|payment|late FROM TO [--pdf FILE]\n"
                            "                      [--today M/D/YYYY]\n"
                            "\n"
                            "  report      prints the order, payment or late report of the orders dated FROM\n"
                            "              to TO (M/D/YY or M/D/YYYY) to standard output, or into a PDF file\n"
                            "\n"
                            "Options:\n"
                            "  --pdf FILE  prints the report into the PDF file FILE (- for standard output)\n"
                            "  --today M/D/YYYY\n"
                            "              takes that day for today (M/D/YY or M/D/YYYY)\n"
                            "  -h, --help  prints this text\n"
                            "\n"
                            "See vantrel(1) for more.\n");
        EXPECT_EQ(help.err, "");
    }
}

// The lines that `vantrel --help` gives a command: its item under
// "Commands" and the lines under it.
std::string ListedLinesOf(const std::string& usage, const std::string& word) {
    // The line break and exactly two blanks pass over the usage lines, which are indented further,
    // and the blank after the word keeps it from matching a longer word that begins the same.
    const std::string item = "\n  " + word + " ";
    const std::size_t at = usage.find(item);
    if (at == std::string::npos)
        return "";
    // at is the line break before the item, so the search for the end of its first line starts one
    // further on.
    std::size_t end = usage.find('\n', at + 1);
    // Descriptions begin in column 14, counted from 0, so a line that starts with 14 blanks
    // continues the item. At the end of the text compare sees an empty string, which differs, and
    // the loop stops.
    while (end != std::string::npos && usage.compare(end + 1, 14, std::string(14, ' ')) == 0)
        end = usage.find('\n', end + 1);
    // Takes the closing line break too: with at 10 and end 50 it returns the 40 characters from 11
    // to 50. If no line break was found, the count runs past the end and substr cuts it there.
    return usage.substr(at + 1, end - at);
}

// Every line of a help, its usage lines too, within 80 columns.
void ExpectWithin80Columns(const std::string& help) {
    // The text has to end with a line break, as each step goes on from the one it found. The
    // length leaves the line break out and counts bytes.
    for (std::size_t line = 0, next = 0; line < help.size(); line = next + 1) {
        next = help.find('\n', line);
        EXPECT_LE(next - line, 80u) << help.substr(line, next - line);
    }
}

// A usage of several lines as one: each line break and the blanks after it one blank.
std::string Unwrapped(const std::string& usage) {
    // "[--pdf FILE]", a line break, 22 blanks and "[--today M/D/YYYY]" become "[--pdf FILE]
    // [--today M/D/YYYY]", which is how a synopsis is written in the command table.
    std::string text;
    for (std::size_t at = 0; at < usage.size(); ++at) {
        if (usage[at] != '\n') {
            text += usage[at];
            continue;
        }
        // Stops on the last blank; the loop's own step then moves past it.
        while (at + 1 < usage.size() && usage[at + 1] == ' ')
            ++at;
        // A line break that ends the text leaves no blank behind.
        if (at + 1 < usage.size())
            text += ' ';
    }
    return text;
}

// Every command's own help says of it what `vantrel --help` says, under the
// same usage lines, and names every option of its usage with a line of its own.
TEST(CommandLine, EveryCommandsHelpRepeatsTheProgramsHelpAndDescribesEachOfItsOptions) {
    // Goes through Commands() and keeps no list of its own, so a command added to the table is
    // checked without a change here.
    const ProgramRun all = Vantrel({"--help"});
    ASSERT_EQ(all.exitCode, 0);
    for (const CommandEntry& command : Commands()) {
        const std::string word = command.help->word;
        const ProgramRun own = Vantrel({word, "--help"});
        EXPECT_EQ(own.exitCode, 0) << word;
        EXPECT_EQ(own.err, "") << word;
        const std::string synopsis = command.help->synopsis;
        const std::string usage = CommandUsage(command);
        EXPECT_TRUE(own.out.starts_with(usage + "\n")) << own.out;
        // Wrapping may only change the blanks: joined again, the usage must give the synopsis word
        // for word.
        EXPECT_EQ(Unwrapped(usage), "usage: vantrel " + synopsis) << word;
        // substr(7) drops "usage: " and seven blanks take its place, so the continuation lines
        // must be the same in both texts.
        EXPECT_NE(all.out.find("       " + usage.substr(7)), std::string::npos) << word << ":\n" << all.out;
        const std::string listed = ListedLinesOf(all.out, word);
        // Ends the test here, since an empty text would leave the next check nothing to compare.
        ASSERT_FALSE(listed.empty()) << word << " is not under Commands:\n" << all.out;
        // listed ends with its own line break, so the one before "Options:" makes the empty line
        // between them.
        EXPECT_NE(own.out.find("\n\n" + listed + "\nOptions:\n"), std::string::npos) << own.out;
        // Each "--name" of the usage, and --help, once under Options.
        const std::string options = own.out.substr(own.out.find("\nOptions:\n"));
        // Going on at + 2 steps over the two dashes just found, so each option is visited once.
        for (std::size_t at = synopsis.find("--"); at != std::string::npos; at = synopsis.find("--", at + 2)) {
            // Cuts the bare name out of the synopsis: "[--pdf FILE]" gives "--pdf", ended by the
            // blank, and an option without a value ends at the bracket or the bar.
            const std::string option = synopsis.substr(at, synopsis.find_first_of(" ]|", at) - at);
            const std::size_t line = options.find("\n  " + option + " ");
            EXPECT_NE(line, std::string::npos) << option << " of " << word << ":\n" << own.out;
            EXPECT_EQ(line, options.rfind("\n  " + option + " ")) << option << " of " << word;
        }
        // Looked for by itself because its line begins with -h, which the pattern in the loop
        // would not match.
        EXPECT_NE(options.find("\n  -h, --help  prints this text\n"), std::string::npos) << own.out;
        ExpectWithin80Columns(own.out);
    }
    ExpectWithin80Columns(all.out);
}

// A command once aborted when Qt was told to use a display there was none of.
using CommandWithoutDisplay = WindowsFolderTest;

TEST_F(CommandWithoutDisplay, NeedsNoDisplayWhateverTheEnvironmentSays) {
    WriteWholeFile(PathOf("company.db"), "");
    WriteWholeFile(PathOf("order.db"), "");
    // A display that cannot be reached and one that is not named at all fail in different ways
    // inside Qt, so both are tried, for X11 and for Wayland.
    const std::vector<EnvironmentChange> environments[] = {
        NoDisplay,
        {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", std::nullopt}},
        {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "nowhere-0"}},
        {{"QT_QPA_PLATFORM", std::nullopt}, {"DISPLAY", std::nullopt}},
    };
    for (const auto& environment : environments) {
        const ProgramRun run = Vantrel({"report", "orders", "03/01/95", "03/31/95"}, environment);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("Order Report"), std::string::npos) << run.out;
        // A warning from Qt would show up here even if the report itself came out well.
        EXPECT_EQ(run.err, "");
    }
}

// Only printing brings up what drawing needs, and then without a display too.
TEST_F(CommandWithoutDisplay, APdfNeedsNoDisplayEither) {
    WriteWholeFile(PathOf("company.db"), "");
    WriteWholeFile(PathOf("order.db"), "");
    const std::string pdf = PathOf("report.pdf");
    const ProgramRun run = Vantrel({"report", "orders", "03/01/95", "03/31/95", "--pdf", pdf},
                                   {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", std::nullopt}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(ReadWholeFile(pdf).starts_with("%PDF"));
}

// "-" is standard input for import and standard output for a PDF: no file
// named "-" is read or made.
TEST_F(CommandWithoutDisplay, ADashIsStandardInputForImportAndStandardOutputForAPdf) {
    WriteWholeFile(PathOf("company.db"), "");
    WriteWholeFile(PathOf("order.db"), "");
    WriteWholeFile(PathOf("vendors.csv"), "CompanyName\r\nAcme Tools\r\n");
    // The shell opens the file, so the program sees only "-" and has no name to fall back on. The
    // single quotes keep a path with blanks in one piece.
    const ProgramRun imported = VantrelRedirected("<'" + PathOf("vendors.csv") + "'", {"import", "companies", "-"});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "Added 1 company.\n");
    // The file was empty before, so its size shows that exactly one record was added and the CSV's
    // heading row was not taken for a company.
    EXPECT_EQ(ReadWholeFile(PathOf("company.db")).size(), sizeof(CompanyRecord));

    // The option stands before the report's own words here, and further down it is joined to its
    // value as "--pdf=-"; both spellings must reach standard output.
    const ProgramRun pdf = Vantrel({"report", "--pdf", "-", "orders", "03/01/95", "03/31/95"});
    EXPECT_EQ(pdf.exitCode, 0) << pdf.err;
    EXPECT_EQ(pdf.err, "");
    EXPECT_TRUE(pdf.out.starts_with("%PDF-")) << pdf.out.substr(0, 20);
    // The end marker as the last bytes shows that the file was not cut off and that no other text
    // was printed after it.
    EXPECT_TRUE(pdf.out.ends_with("%%EOF\n")) << "the whole file";
    EXPECT_FALSE(FileExists("-"));

    const ProgramRun full = VantrelRedirected(">/dev/full", {"report", "orders", "03/01/95", "03/31/95", "--pdf=-"});
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err, "vantrel: could not write to standard output: No space left on device\n");
}

TEST_F(CommandWithoutDisplay, FindPrintsTheMatchingOrdersAndSaysByItsExitCodeWhetherAnyMatched) {
    CompanyRecord company{};
    // \xE9 is é as a single byte, the way the data files hold it. The output is expected in UTF-8,
    // where it is the two bytes \xC3\xA9.
    SetFieldText(company.CompanyName, "Caf\xE9 Supply");
    company.CompanyID = 1;
    OrderRecord order{};
    order.CompanyID = 1;
    SetFieldText(order.Description, "Beans");
    SetFieldText(order.ShipNumber, "1Z999AA10123456784");
    // The file is the bare bytes of its records with nothing before them, so a single struct
    // written out is a whole data file.
    WriteWholeFile(PathOf("company.db"), std::string(reinterpret_cast<const char*>(&company), sizeof company));
    WriteWholeFile(PathOf("order.db"), std::string(reinterpret_cast<const char*>(&order), sizeof order));
    // Lower case on purpose: it must find the ship number that begins with "1Z999".
    const ProgramRun found = Vantrel({"find", "1z999"});
    EXPECT_EQ(found.exitCode, 0) << found.err;
    // Six columns parted by tabs, the last four empty. The ship number that matched is not among
    // them, and the company's name comes from the other file by way of CompanyID.
    EXPECT_EQ(found.out, "Caf\xC3\xA9 Supply\tBeans\t\t\t\t\n");
    EXPECT_EQ(found.err, "");
    // No match ends with 1 and prints nothing, which a script can tell from the 2 of a usage
    // error.
    const ProgramRun none = Vantrel({"find", "2z999"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "");
    const ProgramRun usage = Vantrel({"find"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.err, "vantrel: missing the TEXT to find\n" + std::string(TryHelp));
    // "--" lets TEXT begin with a dash.
    const ProgramRun dash = Vantrel({"find", "--", "-1z999"});
    // 1 means that the text was searched for and not found; taken as an option it would have ended
    // with 2.
    EXPECT_EQ(dash.exitCode, 1) << dash.err;
    EXPECT_EQ(dash.err, "");
}

TEST(CommandLine, TheWindowWithoutADisplaySaysSoInOneLineAndEndsWith1) {
    // Once with a display that does not answer and once with none named, as the message must be
    // the same for both.
    for (const auto& environment : {NoDisplay, std::vector<EnvironmentChange>{{"QT_QPA_PLATFORM", std::nullopt},
                                                                              {"DISPLAY", std::nullopt},
                                                                              {"WAYLAND_DISPLAY", std::nullopt}}}) {
        const ProgramRun run = Vantrel({}, environment);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("vantrel: no display to open the window on"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("xvfb-run -a vantrel"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("platform plugin"), std::string::npos) << "Qt's own words are kept back: " << run.err;
    }
}

// The manual page describes every command: a new row of the command table
// needs its entry under COMMANDS.
TEST(CommandLine, TheManualPageDescribesEveryCommand) {
    std::ifstream page(VANTREL_MANUAL_PAGE);
    ASSERT_TRUE(page.is_open()) << VANTREL_MANUAL_PAGE;
    std::string line;
    std::string section;
    std::vector<std::string> described;
    std::string synopsis;
    while (std::getline(page, line)) {
        // A heading sets the section that the lines after it belong to, so a .B line counts as a
        // command's entry only under COMMANDS. substr drops the macro and its blank.
        if (line.rfind(".SH ", 0) == 0)
            section = line.substr(4);
        else if (section == "COMMANDS" && line.rfind(".B ", 0) == 0)
            described.push_back(line.substr(3));
        else if (section == "SYNOPSIS")
            synopsis += line + "\n";
    }
    for (const CommandEntry& command : Commands()) {
        const std::string word = command.help->word;
        bool found = false;
        // The entry is the word alone or the word and a blank before its arguments, so a longer
        // command that begins the same cannot stand in for it.
        for (const std::string& entry : described)
            found = found || entry == word || entry.rfind(word + " ", 0) == 0;
        EXPECT_TRUE(found) << "vantrel.1 has no entry for " << word << " under COMMANDS";
        EXPECT_NE(synopsis.find(".B vantrel " + word), std::string::npos) << "vantrel.1's SYNOPSIS lacks " << word;
    }
}

} // namespace
