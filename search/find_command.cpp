// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/find_command.h"

#include "app/app_state.h"
#include "search/order_files.h"
#include "store/ansi_text.h"
#include "store/command_output.h"
#include "store/data_file_location.h"
#include "store/settings.h"

#include <optional>
#include <string>

namespace {

// A field of a line: tabs and line breaks would split it, so they are blanks.
std::string Column(const std::string& ansi) {
    // Converting first does no harm to the replacing below: the bytes of a multi-byte UTF-8
    // character all lie above the ASCII range, so none can be taken for a tab or line break.
    std::string text = AnsiToUtf8(ansi);
    for (char& c : text) {
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

// Scripts rely on this order of columns. An empty field still gets its tab, so the later columns
// keep their places.
std::string CommandLine(const FoundOrder& order) {
    return Column(order.companyName) + '\t' + Column(order.description) + '\t' + Column(order.orderNumber) + '\t' +
           Column(order.poNumber) + '\t' + Column(order.orderDate) + '\t' + Column(order.status) + '\n';
}

} // namespace

int RunFindCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    // argc counts the command word, so exactly one text makes 2; the count is tested before
    // argv[1] is touched.
    if (argc != 2 || argv[1][0] == '\0') {
        WriteText(err, std::string("usage: vantrel ") + FindCommandSynopsis + "\n");
        return FindCommandUsageError;
    }
    // A character that Windows-1252 lacks is in no record.
    const std::optional<std::string> text = Utf8ToAnsi(argv[1]);
    if (!text)
        return FindCommandNoMatch;
    // The search below is given no file names, so both paths are set in App before it.
    App.CompanyFilePath = DataFilePathOf(Setting::CompanyFile.name, "company.db");
    App.OrderFilePath = DataFilePathOf(Setting::OrderFile.name, "order.db");
    const OrdersFound found =
        FindOrdersInFiles(*text, [err](const std::string& message) { WriteText(err, AnsiToUtf8(message) + "\n"); });
    if (!found.filesRead)
        return FindCommandNoMatch;
    // Gathered whole and written in one go, after the search has succeeded, so a failed read
    // leaves standard output empty.
    std::string lines;
    for (const FoundOrder& order : found.orders)
        lines += CommandLine(order);
    // A failed write returns 1 even though orders matched, so a script does not take cut-off
    // output for a full result.
    if (!WriteWholeText(out, lines)) {
        WriteText(err, StandardOutputFailureText() + "\n");
        return FindCommandNoMatch;
    }
    return found.orders.empty() ? FindCommandNoMatch : 0;
}

int RunFindCommand(int argc, const char* const* argv) {
    return RunFindCommand(argc, argv, stdout, stderr);
}
