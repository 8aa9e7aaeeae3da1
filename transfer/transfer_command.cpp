// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/transfer_command.h"

#include "app/app_state.h"
#include "store/ansi_text.h"
#include "store/command_arguments.h"
#include "store/command_output.h"
#include "store/data_file_location.h"
#include "store/data_file_lock.h"
#include "store/settings.h"
#include "store/startup_files.h"
#include "transfer/csv_export.h"
#include "transfer/csv_import.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct TransferRequest {
    TableKind kind;
    std::string file;
};

// The request the arguments make, or the usage error that names what is wrong.
std::optional<TransferRequest> ParseArguments(const CommandArguments& arguments, std::string& problem) {
    const std::vector<std::string>& operands = arguments.operands;
    if (operands.empty()) {
        problem = "missing the kind of record (companies or orders)";
        return std::nullopt;
    }
    TableKind kind = TableKind::Companies;
    if (operands[0] == "orders") {
        kind = TableKind::Orders;
    } else if (operands[0] != "companies") {
        problem = "unknown kind of record '" + operands[0] + "' (companies or orders)";
        return std::nullopt;
    }
    if (operands.size() < 2) {
        problem = "missing the FILE";
        return std::nullopt;
    }
    if (operands.size() > 2) {
        problem = "unexpected argument '" + operands[2] + "'";
        return std::nullopt;
    }
    if (operands[1].empty()) {
        problem = "an empty FILE name";
        return std::nullopt;
    }
    return TransferRequest{kind, operands[1]};
}

// The store's messages are Windows-1252; a terminal shows UTF-8.
void WriteMessage(std::FILE* stream, const std::string& message) {
    WriteText(stream, AnsiToUtf8(message) + "\n");
}

// Why nothing was imported. Rows that cannot be taken get a line each that
// names the file, as a compiler names a line of a source.
void TellImportFailure(std::FILE* err, const std::string& file, TableKind kind, const ImportResult& result) {
    if (result.refusedRows.empty()) {
        TellFailure(err, ImportReport(kind, result));
        return;
    }
    const std::size_t refused = result.refusedRows.size();
    TellUtf8Failure(err, file + ": Nothing was imported: " + std::to_string(refused) +
                             (refused == 1 ? " row cannot" : " rows cannot") + " be taken.");
    for (const std::string& row : result.refusedRows)
        TellUtf8Failure(err, file + ": " + AnsiToUtf8(row));
}

// The settings unreadable, or a data file no file of records: said, and nothing done.
bool FilesCanBeUsed(std::FILE* err) {
    const std::string problem = StartupFilesProblem();
    if (!problem.empty())
        TellFailure(err, problem);
    return problem.empty();
}

} // namespace

int RunExportCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    const CommandArguments arguments = ReadCommandArguments(argc, argv, ExportCommandSynopsis, {}, out, err);
    if (arguments.done)
        return *arguments.done;
    std::string problem;
    const std::optional<TransferRequest> request = ParseArguments(arguments, problem);
    if (!request)
        return TellUsageError(err, problem);
    if (!FilesCanBeUsed(err))
        return TransferCommandFailure;
    // The data files the settings name, without creating one or writing the settings.
    App.CompanyFilePath = DataFilePathOf(Setting::CompanyFile.name, "company.db");
    App.OrderFilePath = DataFilePathOf(Setting::OrderFile.name, "order.db");
    const TransferFailure failure = [err](const std::string& message) { TellFailure(err, message); };
    std::int64_t records = -1;
    if (request->file == "-") {
        records = ExportCsv(
            request->kind, [&](std::string_view bytes) { return WriteOutput(out, err, bytes); }, failure);
    } else {
        records = ExportCsvFile(request->kind, request->file, failure);
    }
    return records < 0 ? TransferCommandFailure : 0;
}

int RunImportCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    const CommandArguments arguments = ReadCommandArguments(argc, argv, ImportCommandSynopsis, {}, out, err);
    if (arguments.done)
        return *arguments.done;
    std::string problem;
    const std::optional<TransferRequest> request = ParseArguments(arguments, problem);
    if (!request)
        return TellUsageError(err, problem);
    if (!FilesCanBeUsed(err))
        return TransferCommandFailure;
    // As at start-up: a data file that is missing is made, so that a first
    // import can fill an empty folder.
    App.CompanyFilePath = "company.db";
    App.OrderFilePath = "order.db";
    LocateDataFile(App.CompanyFilePath, Setting::CompanyFile.name);
    LocateDataFile(App.OrderFilePath, Setting::OrderFile.name);
    // A window of another copy holds the locks while it may change the files.
    if (const std::string locked = LockDataFilesWithoutAsking(); !locked.empty()) {
        TellFailure(err, locked + "\nNothing was imported.");
        return TransferCommandFailure;
    }
    const ImportResult result = request->file == "-" ? ImportCsvStream(request->kind, stdin, StandardInputName)
                                                     : ImportCsvFile(request->kind, request->file);
    UnlockDataFiles();
    if (result.imported) {
        WriteMessage(out, ImportReport(request->kind, result));
        return 0;
    }
    TellImportFailure(err, request->file == "-" ? StandardInputName : request->file, request->kind, result);
    return TransferCommandFailure;
}

int RunExportCommand(int argc, const char* const* argv) {
    return RunExportCommand(argc, argv, stdout, stderr);
}

int RunImportCommand(int argc, const char* const* argv) {
    return RunImportCommand(argc, argv, stdout, stderr);
}
