// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/transfer_command.h"

#include "app/app_state.h"
#include "store/ansi_text.h"
#include "store/command_arguments.h"
#include "store/command_output.h"
#include "store/data_file_location.h"
#include "store/data_file_lock.h"
#include "store/data_upkeep.h"
#include "store/settings.h"
#include "store/startup_files.h"
#include "transfer/csv_export.h"
#include "transfer/csv_import.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::optional<TableKind> KindNamed(const std::string& word, std::string& problem) {
    if (word == "companies")
        return TableKind::Companies;
    if (word == "orders")
        return TableKind::Orders;
    problem = "unknown kind of record '" + word + "' (companies or orders)";
    return std::nullopt;
}

// "KIND FILE" pairs: one for export, one or two for import (companies first).
bool ReadPairs(const std::vector<std::string>& operands, std::size_t most,
               std::vector<std::pair<TableKind, std::string>>& pairs, std::string& problem) {
    if (operands.empty()) {
        problem = "missing the kind of record (companies or orders)";
        return false;
    }
    for (std::size_t i = 0; i < operands.size(); i += 2) {
        if (pairs.size() == most) {
            problem = "unexpected argument '" + operands[i] + "'";
            return false;
        }
        const std::optional<TableKind> kind = KindNamed(operands[i], problem);
        if (!kind)
            return false;
        if (i + 1 >= operands.size()) {
            problem = "missing the FILE";
            return false;
        }
        if (operands[i + 1].empty()) {
            problem = "an empty FILE name";
            return false;
        }
        if (!pairs.empty() && (pairs.front().first == *kind || *kind == TableKind::Companies)) {
            problem = "'" + operands[i] + "' after '" + TableWord(pairs.front().first) +
                      "' (the companies file comes first, then its orders file)";
            return false;
        }
        pairs.emplace_back(*kind, operands[i + 1]);
    }
    return true;
}

constexpr CommandOption ExportOptionList[] = {
    {"raw", nullptr, "writes formula-like texts without the apostrophe that guards them"}};
constexpr CommandOption ImportOptionList[] = {
    {"update", nullptr, "replaces the fields of the stored records the rows match"}};

// The import's report is UTF-8 (transfer/csv_import.h).
void WriteMessage(std::FILE* stream, const std::string& message) {
    WriteText(stream, message + "\n");
}

std::string ShownFileName(const std::string& file) {
    return file == "-" ? StandardInputName : file;
}

// Why nothing was imported. Rows that cannot be taken get a line each that
// names the file, as a compiler names a line of a source.
void TellImportFailure(std::FILE* err, const ImportFiles& files, const ImportResult& result) {
    if (result.refusedRows.empty()) {
        TellFailure(err, ImportReport(result));
        return;
    }
    // With two files each row names its own.
    const bool both = files.companies && files.orders;
    const std::string file = both ? "" : ShownFileName(files.companies ? *files.companies : *files.orders) + ": ";
    const std::size_t refused = result.refusedRows.size();
    TellFailure(err, file + "Nothing was imported: " + std::to_string(refused) +
                         (refused == 1 ? " row cannot" : " rows cannot") + " be taken.");
    for (const std::string& row : result.refusedRows)
        TellFailure(err, file + row);
}

// The settings unreadable, or a data file no file of records: said, and nothing done.
bool FilesCanBeUsed(std::FILE* err) {
    const std::string problem = StartupFilesProblem();
    if (!problem.empty())
        TellFailure(err, problem);
    return problem.empty();
}

} // namespace

const CommandHelp ExportCommandHelp = {"export", ExportCommandSynopsis,
                                       "writes the companies or the orders as CSV (UTF-8, a first row of\n"
                                       "the field names) into FILE, or to standard output for -",
                                       ExportOptionList};
const CommandHelp ImportCommandHelp = {"import", ImportCommandSynopsis,
                                       "takes the rows of the CSV files (companies, orders or both) as\n"
                                       "new records, or updates the stored ones they match; all or\n"
                                       "nothing, the data files backed up first",
                                       ImportOptionList};

int RunExportCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    const CommandArguments arguments = ReadCommandArguments(argc, argv, ExportCommandHelp, out, err);
    if (arguments.done)
        return *arguments.done;
    std::string problem;
    std::vector<std::pair<TableKind, std::string>> pairs;
    if (!ReadPairs(arguments.operands, 1, pairs, problem))
        return TellUsageError(err, problem);
    const auto& [kind, file] = pairs.front();
    const ExportOptions options{arguments.Value("raw") != nullptr};
    if (!FilesCanBeUsed(err))
        return TransferCommandFailure;
    // The data files the settings name, without creating one or writing the settings.
    Store.CompanyFilePath = DataFilePathOf(Setting::CompanyFile.name, "company.db");
    Store.OrderFilePath = DataFilePathOf(Setting::OrderFile.name, "order.db");
    SettleDataFilesBeforeReading(err);
    // The store's messages name the file whose call failed; a CSV file's give their reason.
    const TransferFailure failure = [err](const std::string& message) { TellFileFailure(err, message); };
    std::int64_t records = -1;
    if (file == "-") {
        records = ExportCsv(
            kind, [&](std::string_view bytes) { return WriteOutput(out, err, bytes); }, failure, options);
    } else {
        records = ExportCsvFile(kind, file, failure, options);
    }
    return records < 0 ? TransferCommandFailure : 0;
}

int RunImportCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    const CommandArguments arguments = ReadCommandArguments(argc, argv, ImportCommandHelp, out, err);
    if (arguments.done)
        return *arguments.done;
    std::string problem;
    std::vector<std::pair<TableKind, std::string>> pairs;
    if (!ReadPairs(arguments.operands, 2, pairs, problem))
        return TellUsageError(err, problem);
    if (pairs.size() == 2 && pairs[0].second == "-" && pairs[1].second == "-")
        return TellUsageError(err, "standard input (-) for both files");
    ImportFiles files;
    files.update = arguments.Value("update") != nullptr;
    for (const auto& [kind, file] : pairs)
        (kind == TableKind::Companies ? files.companies : files.orders) = file;
    if (!FilesCanBeUsed(err))
        return TransferCommandFailure;
    const CommandStoreVoice voice(err);
    // As at start-up: a data file that is missing is made, so that a first
    // import can fill an empty folder.
    Store.CompanyFilePath = "company.db";
    Store.OrderFilePath = "order.db";
    LocateDataFile(Store.CompanyFilePath, Setting::CompanyFile.name);
    LocateDataFile(Store.OrderFilePath, Setting::OrderFile.name);
    // A window of another copy holds the locks while it may change the files.
    if (const std::string locked = LockDataFilesWithoutAsking(); !locked.empty()) {
        TellFailure(err, locked + "\nNothing was imported.");
        return TransferCommandFailure;
    }
    // What a kill cut short is finished or taken back first, as at a start.
    if (const std::string settled = SettleDataFiles(); !settled.empty())
        TellFailure(err, settled);
    const ImportResult result = ImportCsvFiles(files);
    UnlockDataFiles();
    if (result.imported) {
        WriteMessage(out, ImportReport(result));
        return 0;
    }
    TellImportFailure(err, files, result);
    return TransferCommandFailure;
}

int RunExportCommand(int argc, const char* const* argv) {
    return RunExportCommand(argc, argv, stdout, stderr);
}

int RunImportCommand(int argc, const char* const* argv) {
    return RunImportCommand(argc, argv, stdout, stderr);
}
