// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/spending_command.h"

#include "app/app_state.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/printer.h"
#include "printing/changed_settings_dc.h"
#include "reports/report_command.h"
#include "reports/spending_files.h"
#include "reports/spending_output.h"
#include "store/ansi_text.h"
#include "store/command_output.h"
#include "store/data_file_location.h"
#include "store/safe_file.h"
#include "store/settings.h"
#include "store/startup_files.h"

#include <cstring>
#include <optional>
#include <string>

namespace {

enum class ChartOutput { Text, Pdf, Png };

struct ChartRequest {
    std::string from;
    std::string to;
    ChartOutput output = ChartOutput::Text;
    std::string file;
};

std::optional<ChartRequest> ParseArguments(int argc, const char* const* argv) {
    if ((argc != 3 && argc != 5) || !IsCommandDate(argv[1]) || !IsCommandDate(argv[2]))
        return std::nullopt;
    ChartRequest request{argv[1], argv[2]};
    if (argc == 5) {
        if (std::strcmp(argv[3], "--pdf") == 0)
            request.output = ChartOutput::Pdf;
        else if (std::strcmp(argv[3], "--png") == 0)
            request.output = ChartOutput::Png;
        else
            return std::nullopt;
        if (argv[4][0] == '\0')
            return std::nullopt;
        request.file = argv[4];
    }
    return request;
}

bool IsStandardOutput(const std::string& file) {
    return file == "-";
}

// The bytes read back from a file that the program wrote itself.
std::optional<std::string> WholeFile(const std::string& path) {
    const HFILE file = _lopen(path.c_str(), OF_READ);
    if (file == HFILE_ERROR)
        return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    long got = 0;
    while ((got = _lread(file, block, sizeof block)) > 0)
        bytes.append(block, static_cast<std::size_t>(got));
    _lclose(file);
    if (got < 0)
        return std::nullopt;
    return bytes;
}

// The chart on one landscape page of the PDF printer, into `path`.
bool PrintPdf(const SpendingChart& chart, const std::string& path) {
    const DeviceEntry pdf{PdfPrinterName, PdfDriverName, PdfPortName, true};
    HDC printer = CreateLandscapeDC(pdf);
    if (printer == nullptr)
        return false;
    const bool printed = PrintSpendingOn(printer, SpendingDocumentName, path.c_str(), chart);
    DeleteDC(printer);
    return printed;
}

class ChartWriter {
public:
    ChartWriter(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

    bool Text(const SpendingChart& chart) { return ToStandardOutput(AnsiToUtf8(SpendingText(chart))); }

    bool Png(const SpendingChart& chart, const std::string& file) {
        const std::string bytes = SpendingPngBytes(chart);
        if (bytes.empty())
            return Fail(file, "the picture could not be made");
        if (IsStandardOutput(file))
            return ToStandardOutput(bytes);
        SafeFileWriter writer(file);
        if (!writer.Write(bytes.data(), bytes.size()) || !writer.Commit())
            return Fail(file, FileErrorText(writer.Error()));
        return true;
    }

    bool Pdf(const SpendingChart& chart, const std::string& file) {
        if (IsStandardOutput(file))
            return PdfToStandardOutput(chart);
        SafeFileWriter writer(file);
        if (writer.Failed())
            return Fail(file, FileErrorText(writer.Error()));
        if (!PrintPdf(chart, writer.TemporaryPath()))
            return Fail(file, "the PDF file could not be written");
        if (!writer.Commit())
            return Fail(file, FileErrorText(writer.Error()));
        return true;
    }

private:
    bool PdfToStandardOutput(const SpendingChart& chart) {
        const std::string folder = MakeTemporaryFolder("vantrel-chart-");
        if (folder.empty())
            return Fail("-", "no temporary folder could be made");
        const std::string path = folder + "/chart.pdf";
        const std::optional<std::string> bytes = PrintPdf(chart, path) ? WholeFile(path) : std::optional<std::string>();
        RemoveTemporaryFolder(folder);
        if (!bytes)
            return Fail("-", "the PDF file could not be written");
        return ToStandardOutput(*bytes);
    }

    bool ToStandardOutput(const std::string& bytes) {
        if (WriteWholeText(out_, bytes))
            return true;
        WriteText(err_, "vantrel: " + StandardOutputFailureText() + "\n");
        return false;
    }

    bool Fail(const std::string& file, const std::string& reason) {
        WriteText(err_, "vantrel: " + file + ": " + reason + "\n");
        return false;
    }

    std::FILE* out_;
    std::FILE* err_;
};

} // namespace

int RunChartCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    const std::optional<ChartRequest> request = ParseArguments(argc, argv);
    if (!request) {
        WriteText(err, std::string("usage: vantrel ") + ChartCommandSynopsis + "\n");
        return ChartCommandUsageError;
    }
    if (const std::string problem = StartupFilesProblem(); !problem.empty()) {
        WriteText(err, "vantrel: " + AnsiToUtf8(problem) + "\n");
        return ChartCommandFailure;
    }
    // The data files the settings name, without creating one or writing the settings.
    App.CompanyFilePath = DataFilePathOf(Setting::CompanyFile.name, "company.db");
    App.OrderFilePath = DataFilePathOf(Setting::OrderFile.name, "order.db");
    const SpendingFromFiles made =
        BuildSpendingFromFiles(request->from.c_str(), request->to.c_str(), [err](const std::string& message) {
            WriteText(err, "vantrel: " + AnsiToUtf8(message) + "\n");
        });
    if (!made.filesRead)
        return ChartCommandFailure;
    ChartWriter writer(out, err);
    bool written = false;
    switch (request->output) {
    case ChartOutput::Text:
        written = writer.Text(made.chart);
        break;
    case ChartOutput::Png:
        written = writer.Png(made.chart, request->file);
        break;
    case ChartOutput::Pdf:
        written = writer.Pdf(made.chart, request->file);
        break;
    }
    return written ? 0 : ChartCommandFailure;
}

int RunChartCommand(int argc, const char* const* argv) {
    return RunChartCommand(argc, argv, stdout, stderr);
}
