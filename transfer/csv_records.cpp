// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/csv_records.h"

#include "platform/windows1252.h"
#include "store/ansi_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Takes off spaces and tabs only. The result is a view into the caller's text and lives no longer
// than it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Folds A to Z only and compares all other bytes as they are, so the system's locale has no say:
// "COMPANY" matches "Company".
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Line breaks of notes as the program keeps them: every lone LF or CR becomes CR LF.
std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The pair is taken in one step; its LF would otherwise count as a second break.
        // "a\nb\r\nc" becomes "a\r\nb\r\nc".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += "\r\n";
            ++i;
        } else if (c == '\r' || c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// CompanyID is not offered to the user, as TakeField ignores what a file holds there.
std::string ColumnList(TableKind kind) {
    std::string list;
    for (const RecordColumn& column : ColumnsOf(kind)) {
        if (column.kind == ColumnKind::CompanyID)
            continue;
        list += list.empty() ? "" : ", ";
        list += column.name;
    }
    return list;
}

// A field's text as a message shows it (Windows-1252), cut when it is long.
std::string Shown(std::string_view field) {
    constexpr std::size_t Longest = 40;
    // Converted before it is cut: in Windows-1252 each character is one byte, so the cut cannot
    // split one. A text of 45 characters shows 40 and three dots.
    const std::string text = Utf8ToWindows1252(field).bytes;
    return text.size() > Longest ? text.substr(0, Longest) + "..." : text;
}

constexpr const char* NoCompanyProblem = "Company is empty: every order needs the name of its company";

// Keeps the first problem only, so a row is refused with one reason, that of its leftmost bad
// field.
void Note(RecordRow& row, const std::string& problem) {
    if (row.problem.empty())
        row.problem = problem;
}

} // namespace

// The whole trimmed text must be one number: "12.50" is taken, while "12,50" is refused because
// reading stops at the comma.
std::optional<float> CsvAmount(std::string_view text) {
    text = Trimmed(text);
    if (text.empty())
        return 0.0f;
    // from_chars takes a minus sign but not a plus sign.
    if (text.front() == '+') {
        // The sign is dropped here, so a minus after it must be refused: "+-5" would otherwise be
        // read as -5.
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-')
            return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", which isfinite turns away. A value such as 1e39
    // fits a double but not a float, and must be refused before the cast, whose result would be
    // undefined.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
        std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

// Reads the header at once, so HeaderProblem and IgnoredColumns can be asked before the first
// Next. The text is not copied and must outlive the reader.
CsvRecordReader::CsvRecordReader(TableKind kind, std::string_view text, CompanyIDOfName companyOf)
    : kind_(kind), reader_(text), companyOf_(std::move(companyOf)) {
    ReadHeader();
}

// Fills columnOfField_ with one entry for each field of the first row, null for an unknown name,
// so that field i of a later row finds its column at index i.
void CsvRecordReader::ReadHeader() {
    CsvRow header;
    if (!reader_.Next(header)) {
        headerProblem_ = "The file holds no line naming the columns.";
        return;
    }
    if (!header.problem.empty()) {
        headerProblem_ = "The line naming the columns cannot be read: " + header.problem + ".";
        return;
    }
    bool anyKnown = false;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string_view name = Trimmed(header.fields[i]);
        const RecordColumn* found = nullptr;
        for (const RecordColumn& column : ColumnsOf(kind_))
            if (SameName(name, column.name))
                found = &column;
        // Runs before `found` is added to the list, so it meets only earlier columns. Unknown
        // names may repeat, as they have no column to fill twice.
        for (const RecordColumn* taken : columnOfField_)
            if (found != nullptr && taken == found) {
                headerProblem_ = std::string("The column ") + found->name + " is named twice.";
                return;
            }
        // Columns are counted from 1 for the user: an empty second name shows as "(column 2, no
        // name)".
        if (found == nullptr)
            ignored_.push_back(name.empty() ? "(column " + std::to_string(i + 1) + ", no name)" : Shown(name));
        anyKnown = anyKnown || found != nullptr;
        if (found != nullptr && found->kind == ColumnKind::CompanyName)
            companyField_ = i;
        columnOfField_.push_back(found);
    }
    if (!anyKnown)
        headerProblem_ = std::string("The first line names none of the columns of ") + TableWord(kind_) + " (" +
                         ColumnList(kind_) + ").";
    else if (kind_ == TableKind::Orders && companyField_ == NoField)
        headerProblem_ = "The first line has no Company column: every order needs the name of its company.";
}

// Puts one field into a record that Next has filled with zeros. A field that cannot be taken is
// noted in the row and leaves its bytes zero.
void CsvRecordReader::TakeField(const RecordColumn& column, const std::string& field, char* record,
                                RecordRow& row) const {
    switch (column.kind) {
    case ColumnKind::CompanyID:
        return; // a new company gets a new identifier
    case ColumnKind::Money: {
        const std::optional<float> amount = CsvAmount(field);
        if (!amount)
            return Note(row, std::string(column.name) + " is not an amount: \"" + Shown(field) + "\"");
        std::memcpy(record + column.offset, &*amount, sizeof *amount);
        return;
    }
    default:
        break;
    }
    // As typing takes it: a letter the code page lacks becomes its closest
    // letter, a character with none is left out. Most text has every
    // character in the code page and is taken byte for byte at once.
    std::string text;
    bool replaced = false;
    // An empty result means that some character has no exact match, and only then is the slower
    // way with replacements taken.
    if (std::optional<std::string> exact = Utf8ToAnsi(field)) {
        text = std::move(*exact);
    } else {
        const Windows1252Text converted = Utf8ToWindows1252(field);
        text = converted.bytes;
        replaced = converted.replaced + converted.refused > 0;
    }
    // Stored text ends at its first zero byte, so whatever follows one would be lost.
    if (text.find('\0') != std::string::npos)
        return Note(row, std::string(column.name) + " holds a zero byte");
    // Comes before the length check, because it can lengthen the text: "ab\ncd" grows from 5 bytes
    // to 6.
    if (column.kind == ColumnKind::Notes)
        text = WithCrLf(text);
    // The record gets the identifier, not the name, so no length limit applies to this column.
    if (column.kind == ColumnKind::CompanyName) {
        if (text.empty())
            return Note(row, NoCompanyProblem);
        const std::optional<std::int16_t> id = companyOf_(text);
        if (!id)
            return Note(row, "no company is named \"" + Shown(field) + "\"");
        std::memcpy(record + column.offset, &*id, sizeof *id);
    } else {
        // The width includes the ending zero: a field 31 bytes wide takes 30 characters. The copy
        // below writes no terminator and relies on the zeros already there.
        if (text.size() > column.width - 1)
            return Note(row, std::string(column.name) + " is longer than " + std::to_string(column.width - 1) +
                                 " characters");
        std::memcpy(record + column.offset, text.data(), text.size());
    }
    // Counts fields, not characters, and only those taken: three replaced letters in one field add
    // 1.
    if (replaced)
        ++row.replacedFields;
}

// True means that a row was read, not that it is good: the caller must look at row.problem before
// using the record, which may be only partly filled.
bool CsvRecordReader::Next(std::vector<char>& record, RecordRow& row) {
    if (!headerProblem_.empty() || !reader_.Next(csvRow_))
        return false;
    // Clears the whole record each time, or a short row would keep values of the row before.
    record.assign(RecordSizeOf(kind_), '\0');
    row = RecordRow{csvRow_.line, csvRow_.problem, 0};
    if (!row.problem.empty())
        return true;
    for (std::size_t i = 0; i < csvRow_.fields.size(); ++i) {
        // Spreadsheets may end rows with extra commas, so empty fields past the header's columns
        // are let through and only one with text refuses the row.
        if (i >= columnOfField_.size()) {
            if (!csvRow_.fields[i].empty())
                Note(row, std::to_string(csvRow_.fields.size()) + " fields, but the first line names " +
                              std::to_string(columnOfField_.size()) + " columns");
            continue;
        }
        if (columnOfField_[i] != nullptr)
            TakeField(*columnOfField_[i], csvRow_.fields[i], record.data(), row);
    }
    // A row too short to reach the Company column names no company.
    if (kind_ == TableKind::Orders && companyField_ >= csvRow_.fields.size())
        Note(row, NoCompanyProblem);
    return true;
}
