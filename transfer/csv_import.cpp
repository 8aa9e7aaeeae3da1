// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/csv_import.h"

#include "platform/files.h"
#include "store/ansi_text.h"
#include "store/backups.h"
#include "store/command_output.h"
#include "store/record_store.h"
#include "store/store_messages.h"
#include "transfer/csv_export.h"
#include "transfer/csv_text.h"
#include "transfer/import_plan.h"
#include "transfer/import_write.h"

#include <algorithm>
#include <cerrno>

namespace {

// Turns one or two CSV files into an import plan, writes that plan and puts the outcome into
// words. ImportCsvFiles runs the steps in a fixed order: load the texts, read the stored records,
// plan, copy the findings into the result, back up, write. A step that fails ends the run with
// `imported` still false. ImportReport later works from the ImportResult alone, so whatever it is
// to say must have been put there first.
std::string Counted(std::int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string ShownName(const std::string& path) {
    return path == "-" ? StandardInputName : path;
}

std::string TooLargeText(const std::string& name) {
    return "The file " + name + " is too large to import: it holds more than " +
           std::to_string(LargestImportBytes >> 20) + " MB.";
}

// A pipe or a device, read to its end as standard input is.
bool ReadStream(const std::string& path, std::string& text, std::string& failure) {
    FileHandle file(OpenStreamToRead(path.c_str()));
    if (!file.IsOpen()) {
        failure = FileReadFailureText(path, FileError());
        return false;
    }
    constexpr std::size_t Chunk = 1 << 16;
    for (;;) {
        const std::size_t got = text.size();
        // Room for a whole chunk is made first and cut back after the read: with 65,536 bytes held
        // and 100 read, the size goes to 131,072 and then to 65,636. Without the cut, zero bytes
        // would stand between the pieces.
        text.resize(got + Chunk);
        const long n = _lread(file.get(), text.data() + got, static_cast<long>(Chunk));
        if (n == HFILE_ERROR) {
            failure = FileReadFailureText(path, FileError());
            return false;
        }
        text.resize(got + static_cast<std::size_t>(n));
        if (n == 0)
            return true;
        // Tested after each chunk, so an endless device is left at most one chunk past the limit.
        if (text.size() > static_cast<std::size_t>(LargestImportBytes)) {
            failure = TooLargeText(path);
            return false;
        }
    }
}

bool ReadCsvBytes(const std::string& path, std::FILE* input, std::string& text, std::string& failure) {
    if (path == "-") {
        if (ReadWholeStream(input, text, static_cast<std::size_t>(LargestImportBytes)))
            return true;
        failure = errno == EFBIG ? TooLargeText(StandardInputName) : FileReadFailureText(StandardInputName, errno);
        return false;
    }
    FileHandle file(_lopen(path.c_str(), OF_READ));
    // A pipe or device fails this open with its own error code and is opened anew as a stream.
    // Other open errors go on to the length test below.
    if (!file.IsOpen() && FileError() == ERROR_NOT_REGULAR_FILE)
        return ReadStream(path, text, failure);
    // An unopened file gets length -1, so a failed open and a failed length query share one
    // failure branch.
    const std::int64_t length = file.IsOpen() ? FileLength(file.get()) : -1;
    if (length < 0) {
        failure = FileReadFailureText(path, FileError());
        return false;
    }
    if (length > LargestImportBytes) {
        failure = TooLargeText(path);
        return false;
    }
    text.resize(static_cast<std::size_t>(length));
    std::size_t got = 0;
    while (got < text.size()) {
        // A read may bring fewer bytes than asked for, so the loop goes on from `got`. Requests
        // are capped at 16 MB: a 40 MB file takes at least three.
        const long n =
            _lread(file.get(), text.data() + got, static_cast<long>(std::min<std::size_t>(text.size() - got, 1 << 24)));
        if (n == HFILE_ERROR) {
            failure = FileReadFailureText(path, FileError());
            return false;
        }
        if (n == 0)
            break; // the file shrank meanwhile
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return true;
}

// The file's bytes (standard input's for "-") as UTF-8 text; a file that is
// not UTF-8 is taken as Windows-1252, which every byte is a character of.
bool ReadCsvFile(const std::string& path, std::FILE* input, std::string& text, bool& windows1252,
                 std::string& failure) {
    if (!ReadCsvBytes(path, input, text, failure))
        return false;
    if (text.empty()) {
        failure = "The file " + ShownName(path) + " is empty: it holds no line naming the columns.";
        return false;
    }
    // The choice falls on the whole file: one sequence that is not UTF-8, such as a lone 0xE9
    // before a comma, has the entire text converted. The flag must be set first, as the converted
    // text is UTF-8.
    windows1252 = FirstNonUtf8(text) != std::string::npos;
    if (windows1252)
        text = AnsiToUtf8(text);
    return true;
}

// Companies are read for each import, orders only in an update that has an orders file.
bool ReadStored(bool withOrders, StoredRecords& stored) {
    if (!ForEachCompany([&stored](const CompanyInMemory& company) {
            stored.companies.push_back(company.record);
            return true;
        }))
        return false;
    return !withOrders || ForEachOrder([&stored](const OrderInMemory& order) {
        stored.orders.push_back(order.record);
        return true;
    });
}

struct LoadedFile {
    std::string text;
    bool windows1252 = false;
};

// An empty optional means either that no such file was given or that it could not be read. Only
// result.failure tells the two apart, so the caller must test it after each call.
std::optional<CsvSource> Load(const std::optional<std::string>& path, std::FILE* input, bool labelled, LoadedFile& file,
                              ImportResult& result) {
    if (!path)
        return std::nullopt;
    if (!ReadCsvFile(*path, input, file.text, file.windows1252, result.failure))
        return std::nullopt;
    if (file.windows1252)
        result.readAsWindows1252.push_back(ShownName(*path));
    // A label is needed only when two files are imported, where a line number alone would not tell
    // which one is meant.
    return CsvSource{file.text, CsvSeparatorOf(file.text), labelled ? ShownName(*path) : ""};
}

void Take(ImportResult::Counts& counts, const ImportCounts& planned) {
    counts.added = planned.added;
    counts.updated = planned.updated;
    counts.unchanged = planned.unchanged;
}

std::string CountsLine(TableKind kind, const ImportResult::Counts& counts) {
    return std::string(kind == TableKind::Companies ? "Companies: " : "Orders: ") + std::to_string(counts.added) +
           " added, " + std::to_string(counts.updated) + " updated, " + std::to_string(counts.unchanged) +
           " unchanged.";
}

// A kind that gained nothing is passed over as long as the other gained something. Reading
// parts[0] at the end relies on the empty case having returned before.
std::string AddedText(const ImportResult& result) {
    std::vector<std::string> parts;
    if (result.companies.given && result.companies.added > 0)
        parts.push_back(CountedRecords(TableKind::Companies, result.companies.added));
    if (result.orders.given && result.orders.added > 0)
        parts.push_back(CountedRecords(TableKind::Orders, result.orders.added));
    if (parts.empty()) {
        const bool both = result.companies.given && result.orders.given;
        const std::string what = both ? "companies or orders" : result.companies.given ? "companies" : "orders";
        return "No " + what + " were added: the " + (both ? "files hold" : "file holds") +
               " no rows after the line naming the columns.";
    }
    return "Added " + parts[0] + (parts.size() > 1 ? " and " + parts[1] : "") + ".";
}

} // namespace

// Nothing is written until the plan is complete, without a failure or a refused row. A return with
// `failure` empty and no refused rows means that a store or backup step failed and reports for
// itself.
ImportResult ImportCsvFiles(const ImportFiles& files, std::FILE* input) {
    ImportResult result;
    result.update = files.update;
    result.companies.given = files.companies.has_value();
    result.orders.given = files.orders.has_value();
    const bool both = files.companies && files.orders;
    LoadedFile companiesText;
    LoadedFile ordersText;
    ImportRequest request;
    request.update = files.update;
    request.companies = Load(files.companies, input, both, companiesText, result);
    if (!result.failure.empty())
        return result;
    request.orders = Load(files.orders, input, both, ordersText, result);
    if (!result.failure.empty())
        return result;

    StoredRecords stored;
    if (!ReadStored(files.update && files.orders, stored))
        return result;
    std::string allocationFailure;
    // The planner gets company numbers through this callback, which can return just a list or
    // nothing. The reason for a shortage therefore goes out through allocationFailure; a failure
    // inside the store leaves that text empty.
    const AllocateIdentifiers allocate = [&](std::size_t count) -> std::optional<std::vector<std::int16_t>> {
        std::vector<std::int16_t> ids;
        switch (AllocateCompanyIDs(static_cast<std::int64_t>(count), ids)) {
        case IdentifierSupply::Given:
            return ids;
        case IdentifierSupply::TooFew:
            allocationFailure = "There are not enough company numbers left for " +
                                Counted(static_cast<std::int64_t>(count), "company", "companies") +
                                ": Vantrel keeps at most 32,767 companies.";
            return std::nullopt;
        case IdentifierSupply::Failed:
            return std::nullopt;
        }
        return std::nullopt;
    };
    // Every row of both files is checked before anything is written.
    const ImportPlan plan = PlanImport(request, stored, allocate);
    // Copied before the test for refusals, because the report names ignored columns even when rows
    // were refused.
    result.replacedFields = plan.replacedFields;
    result.zerosKept = plan.zerosKept;
    for (const std::string& column : plan.ignoredCompanyColumns)
        result.ignoredColumns.push_back((both ? "companies: " : "") + column);
    for (const std::string& column : plan.ignoredOrderColumns)
        result.ignoredColumns.push_back((both ? "orders: " : "") + column);
    result.refusedRows = plan.refusedRows;
    result.failure = plan.failure.empty() ? allocationFailure : plan.failure;
    // noIdentifiers needs its own test: after a Failed supply there is no allocation text that
    // would stop the import here.
    if (!result.failure.empty() || !result.refusedRows.empty() || plan.noIdentifiers)
        return result;
    Take(result.companies, plan.companies);
    Take(result.orders, plan.orders);
    // A plan that changes nothing counts as Whole without a backup. Otherwise the backup must
    // succeed before the first write, and its failure gives Nothing, with no record of the plan
    // written.
    const ImportWritten written = !plan.Writes()       ? ImportWritten::Whole
                                  : !BackUpDataFiles() ? ImportWritten::Nothing
                                                       : WriteImportPlan(plan);
    if (written != ImportWritten::Whole) {
        result.unfinished = written;
        // The planned numbers were not reached as a whole, so they go back to zero and only
        // `given` is kept.
        result.companies = {result.companies.given};
        result.orders = {result.orders.given};
        return result;
    }
    result.imported = true;
    return result;
}

// With one file set, messages carry no file label, and `update` stays false, so rows are added.
ImportResult ImportCsvFile(TableKind kind, const std::string& path) {
    ImportFiles files;
    (kind == TableKind::Companies ? files.companies : files.orders) = path;
    return ImportCsvFiles(files);
}

ImportResult ImportCsvStream(TableKind kind, std::FILE* stream) {
    ImportFiles files;
    (kind == TableKind::Companies ? files.companies : files.orders) = "-";
    return ImportCsvFiles(files, stream);
}

// The first part tells one of three outcomes: imported, rows refused, or a failure of the whole.
// The remarks that follow each open with a line break and so count on `report` holding text
// already.
std::string ImportReport(const ImportResult& result, std::size_t rowsShown) {
    std::string report;
    if (result.imported) {
        if (result.update) {
            if (result.companies.given)
                report += CountsLine(TableKind::Companies, result.companies);
            if (result.orders.given)
                report += (report.empty() ? "" : "\n") + CountsLine(TableKind::Orders, result.orders);
        } else {
            report = AddedText(result);
        }
        if (result.replacedFields > 0)
            report += "\n" + Counted(result.replacedFields, "field", "fields") +
                      " held characters that Vantrel cannot keep: each was replaced by its closest letter, or left "
                      "out where it has none.";
    } else if (!result.refusedRows.empty()) {
        report = "Nothing was imported: " +
                 Counted(static_cast<std::int64_t>(result.refusedRows.size()), "row cannot", "rows cannot") +
                 " be taken.";
        // With 12 refused rows and rowsShown 10, ten are listed and the last line says "... and 2
        // more."
        const std::size_t shown = std::min(rowsShown, result.refusedRows.size());
        for (std::size_t i = 0; i < shown; ++i)
            report += "\n" + result.refusedRows[i];
        if (shown < result.refusedRows.size())
            report += "\n... and " + std::to_string(result.refusedRows.size() - shown) + " more.";
    } else {
        // `unfinished` starts as Nothing, so a failure before the writing step ends in "Nothing
        // was imported." The two partial states get their own sentences, as the files then hold
        // part of the import.
        report = (result.failure.empty() ? "" : result.failure + "\n") +
                 (result.unfinished == ImportWritten::UntilNextStart
                      ? "The import was not finished: the records it wrote are taken out when Vantrel next starts "
                        "or changes a file."
                  : result.unfinished == ImportWritten::CompaniesOnly
                      ? std::string(RenameFailureText) +
                            "\nThe import was not finished: its companies were imported, its orders were not."
                      : "Nothing was imported.");
    }
    if (result.imported && !result.zerosKept.empty()) {
        constexpr std::size_t Named = 5;
        report += "\n" +
                  Counted(static_cast<std::int64_t>(result.zerosKept.size()), "field keeps its", "fields keep their") +
                  " leading zeros, which the file left out (as a spreadsheet does with a column it reads as "
                  "numbers): ";
        // Of seven such fields five are named and ", ..." closes the list; exactly five end with a
        // full stop. The texts are Windows-1252, the report UTF-8, hence the conversion.
        for (std::size_t i = 0; i < std::min(Named, result.zerosKept.size()); ++i)
            report += (i > 0 ? ", " : "") + AnsiToUtf8(result.zerosKept[i]);
        report += result.zerosKept.size() > Named ? ", ..." : ".";
    }
    // How a file was read matters only once its rows were looked at, so a failure of the whole
    // import leaves these remarks out.
    const bool rowsRead = result.imported || !result.refusedRows.empty();
    if (rowsRead)
        for (const std::string& path : result.readAsWindows1252)
            report += "\nThe file " + path + " is not UTF-8: it was read as Windows-1252.";
    if (!result.ignoredColumns.empty() && rowsRead) {
        const bool one = result.companies.given != result.orders.given;
        report += "\nColumns ignored, as " +
                  std::string(one ? (result.companies.given ? "companies" : "orders") : "the records") +
                  " have no such field: ";
        for (std::size_t i = 0; i < result.ignoredColumns.size(); ++i)
            report += (i > 0 ? ", " : "") + AnsiToUtf8(result.ignoredColumns[i]);
        report += ".";
    }
    return report;
}

std::string ImportReport(TableKind, const ImportResult& result, std::size_t rowsShown) {
    return ImportReport(result, rowsShown);
}
