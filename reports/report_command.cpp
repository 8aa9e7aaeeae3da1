// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_command.h"

#include "app/app_state.h"
#include "late/expected_arrival.h"
#include "late/transit_settings.h"
#include "platform/clock.h"
#include "reports/command_pdf.h"
#include "reports/date_presets.h"
#include "reports/report_dialog.h"
#include "reports/report_files.h"
#include "reports/report_pdf.h"
#include "store/ansi_text.h"
#include "store/command_arguments.h"
#include "store/command_output.h"
#include "store/data_file_location.h"
#include "store/data_upkeep.h"
#include "store/settings.h"
#include "store/startup_files.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Takes the report command from its arguments to its exit code. ParseArguments turns the arguments
// into a ReportRequest or a usage error before the data files are looked at. RunReportCommand then
// checks the startup files, sets the data file paths in Store, settles the files and either
// streams the report through ReportOutput or builds it whole for a PDF. The paths have to be in
// Store before the files are settled and read.
struct ReportRequest {
    // Left unset for the late report, so `late` has to be tested before this is read.
    ReportChoice choice;
    bool late = false; // the late-orders report, in place of `choice`
    LocalDate today{};
    std::string from;
    std::string to;
    std::optional<std::string> pdfFile;
};

// Moves past at most `most` digits at `text`; true when there were at least `least`.
bool TakeDigits(const char*& text, int least, int most) {
    int count = 0;
    // Stops at `most` even when more digits follow, which leaves the longer number to the caller's
    // next check: of "123/1/25" it takes 12, and the caller then finds 3 where the slash belongs.
    while (count < most && *text >= '0' && *text <= '9') {
        ++text;
        ++count;
    }
    return count >= least;
}

} // namespace

std::optional<LocalDate> TodayOfArguments(const CommandArguments& arguments, std::string& problem) {
    const std::string* given = arguments.Value(TodayCommandOption.name);
    if (given == nullptr)
        return Today();
    // IsCommandDate looks only at digits and slashes and lets 2/30/2025 through, so whether the
    // day exists is left to ReadCalendarDate.
    const std::optional<LocalDate> day = IsCommandDate(given->c_str()) ? ReadCalendarDate(*given) : std::nullopt;
    if (!day)
        problem = "invalid date '" + *given + "' for --today (M/D/YY or M/D/YYYY, a day of the calendar)";
    return day;
}

// A script's "2026-01-01" or "1/5" would otherwise read as some other range
// without a word.
bool IsCommandDate(const char* text) {
    const char* p = text;
    // The || chain ends at the first mismatch, so a text that stops early, such as "1/5", returns
    // false at its closing zero and nothing past it is read.
    if (!TakeDigits(p, 1, 2) || *p++ != '/' || !TakeDigits(p, 1, 2) || *p++ != '/')
        return false;
    const char* year = p;
    if (!TakeDigits(p, 2, 4) || *p != '\0')
        return false;
    // TakeDigits took two to four digits, so the three-digit year is ruled out here: 1/5/25 gives
    // 2 and 1/5/2025 gives 4, while 1/5/202 gives 3 and is refused.
    return p - year != 3;
}

namespace {

constexpr CommandOption ReportOptions[] = {
    {"pdf", "FILE", "prints the report into the PDF file FILE (- for standard output)"}, TodayCommandOption};

// The request the arguments make, or the usage error that names what is wrong.
std::optional<ReportRequest> ParseArguments(const CommandArguments& arguments, std::string& problem) {
    const std::vector<std::string>& operands = arguments.operands;
    ReportRequest request;
    if (operands.empty()) {
        problem = "missing the kind of report (orders, payment or late)";
        return std::nullopt;
    }
    if (operands[0] == "orders") {
        request.choice = ReportChoice::Orders;
    } else if (operands[0] == "payment") {
        request.choice = ReportChoice::Payment;
    } else if (operands[0] == "late") {
        request.late = true;
    } else {
        problem = "unknown kind of report '" + operands[0] + "' (orders, payment or late)";
        return std::nullopt;
    }
    // The kind is known to be valid by now, so one operand means that both dates are missing and
    // two mean that only TO is.
    if (operands.size() < 3) {
        problem = operands.size() == 1 ? "missing the dates FROM and TO" : "missing the date TO";
        return std::nullopt;
    }
    if (operands.size() > 3) {
        problem = "unexpected argument '" + operands[3] + "'";
        return std::nullopt;
    }
    // Only the form of FROM and TO is checked; unlike the day of --today they are not looked up in
    // the calendar, and they go on to the report as text.
    for (const std::string& date : {operands[1], operands[2]}) {
        if (!IsCommandDate(date.c_str())) {
            problem = "invalid date '" + date + "' (M/D/YY or M/D/YYYY)";
            return std::nullopt;
        }
    }
    request.from = operands[1];
    request.to = operands[2];
    const std::optional<LocalDate> today = TodayOfArguments(arguments, problem);
    if (!today)
        return std::nullopt;
    request.today = *today;
    // Without --pdf, pdfFile stays empty, which is how RunReportCommand chooses streaming over
    // printing. The name "-" is passed on as it is.
    if (const std::string* pdf = arguments.Value("pdf")) {
        if (pdf->empty()) {
            problem = "an empty file name for --pdf";
            return std::nullopt;
        }
        request.pdfFile = *pdf;
    }
    return request;
}

// The report in UTF-8 on standard output, a block at a time as it is made.
// After a failure nothing more is written: the files' failures come before
// the first block, so such a report writes nothing at all.
class ReportOutput {
public:
    explicit ReportOutput(std::FILE* stream) : stream_(stream) {}
    void Write(std::string_view block) {
        // A short write stops all later blocks too, so the stream never continues after a gap.
        if (failed_ || !written_)
            return;
        // Most reports are ASCII, which goes out as it is.
        if (IsAsciiText(block)) {
            written_ = std::fwrite(block.data(), 1, block.size(), stream_) == block.size();
            return;
        }
        // Sized for the longest possible result before converting; the buffer is a member so that
        // its room is reused from block to block, and only the `size` bytes made are written.
        utf8_.resize(block.size() * Utf8BytesPerAnsiByte);
        const std::size_t size = AnsiToUtf8(block, utf8_.data());
        written_ = std::fwrite(utf8_.data(), 1, size, stream_) == size;
    }
    void Fail() { failed_ = true; }
    // True when every block reached the stream.
    bool Finish() { return written_ && FlushedWhole(stream_); }
    // Flushes on the paths that return without Finish, such as a failed read. The stream is not
    // closed, as it belongs to the caller.
    ~ReportOutput() { std::fflush(stream_); }
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;

private:
    std::FILE* stream_;
    std::string utf8_;
    bool failed_ = false;
    bool written_ = true;
};

} // namespace

const CommandHelp ReportCommandHelp = {"report", ReportCommandSynopsis,
                                       "prints the order, payment or late report of the orders dated FROM\n"
                                       "to TO (M/D/YY or M/D/YYYY) to standard output, or into a PDF file",
                                       ReportOptions};

int RunReportCommand(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    const CommandArguments arguments = ReadCommandArguments(argc, argv, ReportCommandHelp, out, err);
    // When set, `done` is the exit code of a command that reading the arguments has already
    // finished.
    if (arguments.done)
        return *arguments.done;
    std::string problem;
    const std::optional<ReportRequest> request = ParseArguments(arguments, problem);
    if (!request)
        return TellUsageError(err, problem);
    if (const std::string problemOfFiles = StartupFilesProblem(); !problemOfFiles.empty()) {
        TellFailure(err, problemOfFiles);
        return ReportCommandFileError;
    }
    // The data files the settings name, without creating one or writing the settings.
    Store.CompanyFilePath = DataFilePathOf(Setting::CompanyFile.name, "company.db");
    Store.OrderFilePath = DataFilePathOf(Setting::OrderFile.name, "order.db");
    SettleDataFilesBeforeReading(err);
    const auto tell = [err](const std::string& message) { TellFileFailure(err, message); };
    if (!request->pdfFile) {
        ReportOutput output(out);
        // The streaming functions hand over the report's tail even after a failure, so the output
        // has to be marked failed to keep that tail off the stream.
        const auto failed = [&](const std::string& message) {
            output.Fail();
            tell(message);
        };
        const auto write = [&](std::string_view block) { output.Write(block); };
        const bool read = request->late
                              ? StreamLateReportFromFiles(request->from.c_str(), request->to.c_str(), request->today,
                                                          ReadTransitTimes(TransitDefaults::LeaveFile), failed, write)
                              : StreamReportFromFiles(request->choice, request->from.c_str(), request->to.c_str(),
                                                      DateText(request->today), failed, write);
        // Tested before Finish, which knows of failed writes but not of Fail. The message has
        // already been told by `failed`.
        if (!read)
            return ReportCommandFileError;
        if (!output.Finish()) {
            WriteText(err, StandardOutputFailureText() + "\n");
            return ReportCommandFileError;
        }
        return 0;
    }
    const ReportFromFiles report =
        request->late ? BuildLateReportFromFiles(request->from.c_str(), request->to.c_str(), request->today,
                                                 ReadTransitTimes(TransitDefaults::LeaveFile), tell)
                      : BuildReportFromFiles(request->choice, request->from.c_str(), request->to.c_str(),
                                             DateText(request->today), tell);
    // After a failed read the text may hold only part of the orders, so no PDF is begun from it.
    if (!report.filesRead)
        return ReportCommandFileError;
    // `choice` is read only when the report is not the late one. The cast relies on
    // ReportChoice::Payment having the value 2 that ReportDocumentName tests for; with another
    // value a payment PDF would be named as an order report.
    const char* documentName = ReportDocumentName(request->late ? LateReportKind : static_cast<int>(request->choice));
    const bool printed = PrintCommandPdf(
        *request->pdfFile, [&](const char* path) { return PrintReportToPdf(documentName, path, report.text); }, out,
        err);
    return printed ? 0 : ReportCommandFileError;
}

int RunReportCommand(int argc, const char* const* argv) {
    return RunReportCommand(argc, argv, stdout, stderr);
}
