// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/find_command.h"

#include "app/app_state.h"
#include "search/order_files.h"
#include "store/ansi_text.h"
#include "store/command_arguments.h"
#include "store/command_output.h"
#include "store/data_file_location.h"
#include "store/data_upkeep.h"
#include "store/settings.h"
#include "store/startup_files.h"

#include <optional>
#include <string>

namespace {

// A field of a line: tabs and line breaks would split it, so they are blanks.
std::string Column(const std::string& ansi) {
    // Bytes of a multi-byte UTF-8 character are all 0x80 or above, so replacing single bytes after
    // the conversion cannot damage an accented letter.
    std::string text = AnsiToUtf8(ansi);
    for (char& c : text) {
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

// An empty field still gets its tab, so a line has five tabs whatever the order holds. An order
// without a PO number shows two tabs in a row between order number and order date.
std::string CommandLine(const FoundOrder& order) {
    return Column(order.companyName) + '\t' + Column(order.description) + '\t' + Column(order.orderNumber) + '\t' +
           Column(order.poNumber) + '\t' + Column(order.orderDate) + '\t' + Column(order.status) + '\n';
}

} // namespace

const CommandHelp FindCommandHelp = {"find",
                                     FindCommandSynopsis,
                                     "prints each order that holds TEXT in any of its texts or its\n"
                                     "company's name, case ignored: company, description, order #, PO #,\n"
                                     "order date and status, tab-separated; exit status 1 when none does",
                                     {}};

int RunFindCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    const CommandArguments arguments = ReadCommandArguments(argc, argv, FindCommandHelp, out, err);
    // A value here is the exit status of a run that is already settled, so it is returned before
    // the operands are looked at.
    if (arguments.done)
        return *arguments.done;
    // The two size checks come first, so operands[0] and operands[1] are read only where they
    // exist.
    if (arguments.operands.empty())
        return TellUsageError(err, "missing the TEXT to find");
    if (arguments.operands.size() > 1)
        return TellUsageError(err, "unexpected argument '" + arguments.operands[1] + "' (one TEXT to find)");
    if (arguments.operands[0].empty())
        return TellUsageError(err, "an empty TEXT would match every order");
    // A character that Windows-1252 lacks is in no record.
    const std::optional<std::string> text = Utf8ToAnsi(arguments.operands[0]);
    if (!text)
        return FindCommandNoMatch;
    // Settings that cannot be read would name other data files than the ones
    // searched: that is a failure, as for every other command, not "no match".
    if (const std::string problem = StartupFilesProblem(); !problem.empty()) {
        TellFailure(err, problem);
        return FindCommandError;
    }
    // The calls below are handed no paths, so the two in Store have to be set before them.
    Store.CompanyFilePath = DataFilePathOf(Setting::CompanyFile.name, "company.db");
    Store.OrderFilePath = DataFilePathOf(Setting::OrderFile.name, "order.db");
    SettleDataFilesBeforeReading(err);
    const OrdersFound found =
        FindOrdersInFiles(*text, [err](const std::string& message) { TellFileFailure(err, message); });
    // The callback has already written the reason to `err`, so only the status is left to give.
    if (!found.filesRead)
        return FindCommandError;
    // The lines are gathered in one string and written after both files were read, so a failed
    // read leaves `out` without half a result.
    std::string lines;
    for (const FoundOrder& order : found.orders)
        lines += CommandLine(order);
    if (!WriteOutput(out, err, lines))
        return FindCommandError;
    // Three orders found give 0 and none gives 1; a failed write has already returned 2.
    return found.orders.empty() ? FindCommandNoMatch : 0;
}

int RunFindCommand(int argc, const char* const* argv) {
    return RunFindCommand(argc, argv, stdout, stderr);
}
