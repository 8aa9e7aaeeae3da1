// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/csv_import.h"

#include "platform/files.h"
#include "search/company_match.h"
#include "store/ansi_text.h"
#include "store/backups.h"
#include "store/command_output.h"
#include "store/record_appender.h"
#include "store/record_file.h"
#include "store/record_store.h"
#include "store/store_messages.h"
#include "transfer/csv_export.h"
#include "transfer/csv_records.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <unordered_map>

namespace {

bool ReadCsvFile(const std::string& path, std::string& text, std::string& failure) {
    FileHandle file(_lopen(path.c_str(), OF_READ));
    const std::int64_t length = file.IsOpen() ? FileLength(file.get()) : -1;
    if (length < 0) {
        failure = FileReadFailureText(path, FileError());
        return false;
    }
    if (length > LargestImportBytes) {
        failure = "The file " + path + " is too large to import: it holds more than " +
                  std::to_string(LargestImportBytes >> 20) + " MB.";
        return false;
    }
    text.resize(static_cast<std::size_t>(length));
    std::size_t got = 0;
    while (got < text.size()) {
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

// What any CSV text must be, whichever file or stream `name` is.
bool CheckCsvText(const std::string& name, const std::string& text, std::string& failure) {
    if (text.empty()) {
        failure = "The file " + name + " is empty: it holds no line naming the columns.";
        return false;
    }
    // A file saved in another code page would lose its letters: it is refused whole.
    if (const std::size_t bad = FirstNonUtf8(text); bad != std::string::npos) {
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n');
        failure = "The file " + name + " is not UTF-8 text (line " + std::to_string(line) +
                  " is the first that is not): save it as CSV in UTF-8.";
        return false;
    }
    return true;
}

std::string SearchKey(std::string name) {
    UpperCaseLetters(name.data());
    return name;
}

// The first company of each name, in file order, found without regard to
// the case of A to Z, as Find compares.
bool ReadCompanyIDsByName(std::unordered_map<std::string, std::int16_t>& ids) {
    return ForEachCompany([&ids](const CompanyInMemory& company) {
        ids.emplace(SearchKey(FieldText(company.record.CompanyName)), company.record.CompanyID);
        return true;
    });
}

std::string Counted(std::int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Every row of the text appended as a new record, all or nothing.
ImportResult ImportCsvText(TableKind kind, const std::string& text) {
    ImportResult result;
    std::unordered_map<std::string, std::int16_t> companies;
    if (kind == TableKind::Orders && !ReadCompanyIDsByName(companies))
        return result;
    const CompanyIDOfName companyOf = [&companies](const std::string& name) -> std::optional<std::int16_t> {
        const auto found = companies.find(SearchKey(name));
        if (found == companies.end())
            return std::nullopt;
        return found->second;
    };

    // First every row is checked; only a file whose rows can all be taken is written.
    CsvRecordReader check(kind, text, companyOf);
    if (!check.HeaderProblem().empty()) {
        result.failure = check.HeaderProblem();
        return result;
    }
    result.ignoredColumns = check.IgnoredColumns();
    std::vector<char> record;
    RecordRow row;
    std::int64_t rows = 0;
    while (check.Next(record, row)) {
        ++rows;
        result.replacedFields += row.replacedFields;
        if (!row.problem.empty())
            result.refusedRows.push_back("line " + std::to_string(row.line) + ": " + row.problem);
    }
    if (!result.refusedRows.empty())
        return result;
    if (rows == 0) {
        result.imported = true;
        return result;
    }
    std::vector<std::int16_t> ids;
    if (kind == TableKind::Companies) {
        switch (AllocateCompanyIDs(rows, ids)) {
        case IdentifierSupply::Given:
            break;
        case IdentifierSupply::TooFew:
            result.failure = "There are not enough company numbers left for " + Counted(rows, "company", "companies") +
                             ": Vantrel keeps at most 32,767 companies.";
            return result;
        case IdentifierSupply::Failed:
            return result;
        }
    }
    if (!BackUpDataFiles())
        return result;
    RecordAppender append(kind == TableKind::Companies ? CompanyDataFile() : OrderDataFile());
    CsvRecordReader take(kind, text, companyOf);
    std::size_t added = 0;
    while (append.Opened() && take.Next(record, row)) {
        if (kind == TableKind::Companies)
            std::memcpy(record.data() + offsetof(CompanyRecord, CompanyID), &ids[added], sizeof ids[added]);
        if (!append.Append(record.data()))
            return result;
        ++added;
    }
    if (!append.Finish())
        return result;
    result.imported = true;
    result.added = static_cast<std::int64_t>(added);
    return result;
}

} // namespace

ImportResult ImportCsvFile(TableKind kind, const std::string& path) {
    ImportResult result;
    std::string text;
    if (!ReadCsvFile(path, text, result.failure) || !CheckCsvText(path, text, result.failure))
        return result;
    return ImportCsvText(kind, text);
}

ImportResult ImportCsvStream(TableKind kind, std::FILE* stream, const std::string& name) {
    ImportResult result;
    std::string text;
    if (!ReadWholeStream(stream, text, static_cast<std::size_t>(LargestImportBytes))) {
        result.failure = errno == EFBIG ? "The file " + name + " is too large to import: it holds more than " +
                                              std::to_string(LargestImportBytes >> 20) + " MB."
                                        : FileReadFailureText(name, errno);
        return result;
    }
    if (!CheckCsvText(name, text, result.failure))
        return result;
    return ImportCsvText(kind, text);
}

std::string ImportReport(TableKind kind, const ImportResult& result, std::size_t rowsShown) {
    std::string report;
    if (result.imported) {
        report = result.added == 0 ? std::string("No ") + TableWord(kind) +
                                         " were added: the file holds no rows after the line naming the columns."
                                   : "Added " + CountedRecords(kind, result.added) + ".";
        if (result.replacedFields > 0)
            report += "\n" + Counted(result.replacedFields, "field", "fields") +
                      " held characters that Vantrel cannot keep: each was replaced by its closest letter, or left "
                      "out where it has none.";
    } else if (!result.refusedRows.empty()) {
        report = "Nothing was imported: " +
                 Counted(static_cast<std::int64_t>(result.refusedRows.size()), "row cannot", "rows cannot") +
                 " be taken.";
        const std::size_t shown = std::min(rowsShown, result.refusedRows.size());
        for (std::size_t i = 0; i < shown; ++i)
            report += "\n" + result.refusedRows[i];
        if (shown < result.refusedRows.size())
            report += "\n... and " + std::to_string(result.refusedRows.size() - shown) + " more.";
    } else {
        report = (result.failure.empty() ? "" : result.failure + "\n") + "Nothing was imported.";
    }
    if (!result.ignoredColumns.empty() && (result.imported || !result.refusedRows.empty())) {
        report += "\nColumns ignored, as " + std::string(TableWord(kind)) + " have no such field: ";
        for (std::size_t i = 0; i < result.ignoredColumns.size(); ++i)
            report += (i > 0 ? ", " : "") + result.ignoredColumns[i];
        report += ".";
    }
    return report;
}
