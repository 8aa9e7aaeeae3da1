// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/transfer_command.h"

#include "app/app_state.h"
#include "store/ansi_text.h"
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

std::optional<TransferRequest> ParseArguments(int argc, const char* const* argv) {
    if (argc != 3 || argv[2][0] == '\0')
        return std::nullopt;
    if (std::strcmp(argv[1], "companies") == 0)
        return TransferRequest{TableKind::Companies, argv[2]};
    if (std::strcmp(argv[1], "orders") == 0)
        return TransferRequest{TableKind::Orders, argv[2]};
    return std::nullopt;
}

// The store's messages are Windows-1252; a terminal shows UTF-8.
void WriteMessage(std::FILE* stream, const std::string& message) {
    WriteText(stream, AnsiToUtf8(message) + "\n");
}

int Usage(std::FILE* err, const char* synopsis) {
    WriteText(err, std::string("usage: vantrel ") + synopsis + "\n");
    return TransferCommandUsageError;
}

// The settings unreadable, or a data file no file of records: said, and nothing done.
bool FilesCanBeUsed(std::FILE* err) {
    const std::string problem = StartupFilesProblem();
    if (!problem.empty())
        WriteMessage(err, problem);
    return problem.empty();
}

} // namespace

int RunExportCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    const std::optional<TransferRequest> request = ParseArguments(argc, argv);
    if (!request)
        return Usage(err, ExportCommandSynopsis);
    if (!FilesCanBeUsed(err))
        return TransferCommandFailure;
    // The data files the settings name, without creating one or writing the settings.
    App.CompanyFilePath = DataFilePathOf(Setting::CompanyFile.name, "company.db");
    App.OrderFilePath = DataFilePathOf(Setting::OrderFile.name, "order.db");
    const TransferFailure failure = [err](const std::string& message) { WriteMessage(err, message); };
    std::int64_t records = -1;
    if (request->file == "-") {
        records = ExportCsv(
            request->kind,
            [&](std::string_view bytes) {
                if (WriteWholeText(out, bytes))
                    return true;
                failure("Error, could not write to the standard output.");
                return false;
            },
            failure);
    } else {
        records = ExportCsvFile(request->kind, request->file, failure);
    }
    return records < 0 ? TransferCommandFailure : 0;
}

int RunImportCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    const std::optional<TransferRequest> request = ParseArguments(argc, argv);
    if (!request)
        return Usage(err, ImportCommandSynopsis);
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
        WriteMessage(err, locked + "\nNothing was imported.");
        return TransferCommandFailure;
    }
    const ImportResult result = ImportCsvFile(request->kind, request->file);
    UnlockDataFiles();
    WriteMessage(result.imported ? out : err, ImportReport(request->kind, result));
    return result.imported ? 0 : TransferCommandFailure;
}

int RunExportCommand(int argc, const char* const* argv) {
    return RunExportCommand(argc, argv, stdout, stderr);
}

int RunImportCommand(int argc, const char* const* argv) {
    return RunImportCommand(argc, argv, stdout, stderr);
}
