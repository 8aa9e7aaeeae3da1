// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/spending_command.h"

#include "app/app_state.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/output_file.h"
#include "platform/printer.h"
#include "printing/changed_settings_dc.h"
#include "reports/command_pdf.h"
#include "reports/report_command.h"
#include "reports/spending_files.h"
#include "reports/spending_output.h"
#include "store/ansi_text.h"
#include "store/command_arguments.h"
#include "store/command_output.h"
#include "store/data_file_location.h"
#include "store/data_upkeep.h"
#include "store/leftovers.h"
#include "store/settings.h"
#include "store/startup_files.h"

#include <future>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class ChartOutput { Text, Pdf, Png };

struct ChartRequest {
    std::string from;
    std::string to;
    ChartOutput output = ChartOutput::Text;
    // As given on the command line, "-" included; stays empty for text output.
    std::string file;
};

constexpr CommandOption ChartOptions[] = {
    {"pdf", "FILE", "prints the chart into the PDF file FILE (- for standard output)"},
    {"png", "FILE", "draws the chart into the PNG file FILE (- for standard output)"},
};

// The request the arguments make, or the usage error that names what is wrong.
std::optional<ChartRequest> ParseArguments(const CommandArguments& arguments, std::string& problem) {
    // The checks run in order and the first one that fails sets the problem, so one usage error
    // names one fault. Past the two count checks there are exactly two operands.
    const std::vector<std::string>& operands = arguments.operands;
    if (operands.size() < 2) {
        problem = operands.empty() ? "missing the dates FROM and TO" : "missing the date TO";
        return std::nullopt;
    }
    if (operands.size() > 2) {
        problem = "unexpected argument '" + operands[2] + "'";
        return std::nullopt;
    }
    for (const std::string& date : operands) {
        if (!IsCommandDate(date.c_str())) {
            problem = "invalid date '" + date + "' (M/D/YY or M/D/YYYY)";
            return std::nullopt;
        }
    }
    // Output and file keep their defaults here, so a request without options prints the numbers.
    ChartRequest request{operands[0], operands[1]};
    // A null pointer stands for an option not given. An option given with an empty name is a
    // different case and is refused below.
    const std::string* pdf = arguments.Value("pdf");
    const std::string* png = arguments.Value("png");
    if (pdf != nullptr && png != nullptr) {
        problem = "--pdf and --png together (one file at a time)";
        return std::nullopt;
    }
    if (pdf != nullptr || png != nullptr) {
        request.output = pdf != nullptr ? ChartOutput::Pdf : ChartOutput::Png;
        request.file = pdf != nullptr ? *pdf : *png;
        if (request.file.empty()) {
            problem = std::string("an empty file name for ") + (pdf != nullptr ? "--pdf" : "--png");
            return std::nullopt;
        }
    }
    return request;
}

bool IsStandardOutput(const std::string& file) {
    return file == "-";
}

// The chart on one landscape page of the PDF printer, into `path`.
bool PrintPdf(const SpendingChart& chart, const char* path) {
    const DeviceEntry pdf{PdfPrinterName, PdfDriverName, PdfPortName, true};
    HDC printer = CreateLandscapeDC(pdf);
    if (printer == nullptr)
        return false;
    // The result is kept so that the DC is deleted whether or not printing succeeded. Anything
    // other than Printed counts as failure.
    const bool printed = PrintSpendingOn(printer, SpendingDocumentName, path, chart) == ListingPrinted::Printed;
    DeleteDC(printer);
    return printed;
}

// Each public method returns whether its output was written, and RunChartCommand turns that into
// the exit code. The streams belong to the caller and are not closed here.
class ChartWriter {
public:
    ChartWriter(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

    // The chart's labels are Windows-1252, so the text is converted as a whole before it goes out.
    bool Text(const SpendingChart& chart) { return ToStandardOutput(AnsiToUtf8(SpendingText(chart))); }

    bool Png(const SpendingChart& chart, const std::string& file) {
        // The whole picture is made in memory before any output is opened, so a failure here
        // leaves an existing file as it was. No bytes means the drawing failed.
        const std::string bytes = SpendingPngBytes(chart);
        if (bytes.empty())
            return Fail(file, "the picture could not be made");
        if (IsStandardOutput(file))
            return ToStandardOutput(bytes);
        OutputFile writer(file);
        // Commit is reached only after Write took all the bytes; a failure of either is told with
        // the writer's own error.
        if (!writer.Write(bytes.data(), bytes.size()) || !writer.Commit())
            return Fail(file, std::string("could not write the PNG file: ") + FileErrorText(writer.Error()));
        // Runs only after a successful commit, and is skipped when the writer reports a stream.
        if (!writer.IsStream())
            RemoveLeftoversBeside(writer.Replaced());
        return true;
    }

    bool Pdf(const SpendingChart& chart, const std::string& file) {
        // The callback prints to the path it is handed, which need not be the name the user gave.
        return PrintCommandPdf(
            file, [&chart](const char* path) { return PrintPdf(chart, path); }, out_, err_);
    }

private:
    bool ToStandardOutput(const std::string& bytes) { return WriteOutput(out_, err_, bytes); }

    // The file as the command line named it (UTF-8), and why it was not written.
    bool Fail(const std::string& file, const std::string& reason) {
        TellFailure(err_, file + ": " + reason);
        return false;
    }

    std::FILE* out_;
    std::FILE* err_;
};

} // namespace

const CommandHelp ChartCommandHelp = {"chart", ChartCommandSynopsis,
                                      "draws the spending chart of the orders dated FROM to TO into a PDF\n"
                                      "or PNG file (- for standard output), or prints its numbers: the\n"
                                      "amount of each month, then of each company",
                                      ChartOptions};

// Works in a fixed order: arguments, startup files, data file paths, reading, then output. Each
// stage that fails returns before the next, so nothing is written to the output file unless the
// data files were read. Usage errors return what TellUsageError gives; later failures return
// ExitFailure.
int RunChartCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    const CommandArguments arguments = ReadCommandArguments(argc, argv, ChartCommandHelp, out, err);
    // A value in done is the exit code of a run that ends with its arguments, before any file is
    // looked at.
    if (arguments.done)
        return *arguments.done;
    std::string problem;
    const std::optional<ChartRequest> request = ParseArguments(arguments, problem);
    if (!request)
        return TellUsageError(err, problem);
    if (const std::string problemOfFiles = StartupFilesProblem(); !problemOfFiles.empty()) {
        TellFailure(err, problemOfFiles);
        return ExitFailure;
    }
    // The data files the settings name, without creating one or writing the settings.
    Store.CompanyFilePath = DataFilePathOf(Setting::CompanyFile.name, "company.db");
    Store.OrderFilePath = DataFilePathOf(Setting::OrderFile.name, "order.db");
    // Both paths are set and the files settled before the reading task starts, so this must stay
    // ahead of the std::async call.
    SettleDataFilesBeforeReading(err);
    // The readers read the files while this thread makes the drawing ready.
    std::future<SpendingFromFiles> reading = std::async(std::launch::async, [&request, err] {
        // Runs on another thread. It borrows request by reference, which is sound because get()
        // below waits for the task while request is still alive. The callback writes failures to
        // err from the reading side.
        return BuildSpendingFromFiles(request->from.c_str(), request->to.c_str(),
                                      [err](const std::string& message) { TellFileFailure(err, message); });
    });
    // Text output draws nothing, so it skips the preparation.
    if (request->output != ChartOutput::Text)
        PrepareSpendingDrawing();
    // Waits for the reading to finish, and rethrows here an exception that escaped it.
    const SpendingFromFiles made = reading.get();
    // Prints nothing itself: file failures are told through the callback given to the reader.
    if (!made.filesRead)
        return ExitFailure;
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
    // The reason for a failed write has been left to the writer, so only the exit code is set
    // here.
    return written ? ExitSuccess : ExitFailure;
}

// The form for the real command line; the other one lets a caller supply its own streams.
int RunChartCommand(int argc, const char* const* argv) {
    return RunChartCommand(argc, argv, stdout, stderr);
}
