// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/csv_records.h"

#include "platform/windows1252.h"
#include "store/ansi_text.h"
#include "transfer/csv_amounts.h"
#include "transfer/csv_dates.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

// Reads CSV rows into fixed-layout record buffers, guided by the first row. ReadHeader runs once
// and maps each field position to a column, or to null when it is ignored; Next then hands each
// field of a later row to TakeField, which converts it and writes it at the column's offset.
// Company name and number go to the RecordRow instead. A bad field does not stop the reading: its
// reason lands in the row's `problem`, and the caller must look there before using the record.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Folds only A to Z, whatever the locale; other bytes must match exactly.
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

// A note's lone LFs as CR LF, for a note that holds no CR at all.
std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (const char c : text) {
        // Right only for text without CR: an existing CR LF would become CR CR LF. The caller
        // tests for that.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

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

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The first problem found in a row is the one reported; later ones are dropped.
void Note(RecordRow& row, const std::string& problem) {
    if (row.problem.empty())
        row.problem = problem;
}

std::string Valued(const RecordColumn& column, const char* what, std::string_view field) {
    return std::string(column.name) + " " + what + ": \"" + ShownField(field) + "\"";
}

} // namespace

// Takes UTF-8. The cut comes after the conversion, when each character is one byte, so it cannot
// split one; the result has at most 43 bytes.
std::string ShownField(std::string_view field) {
    constexpr std::size_t Longest = 40;
    std::string text = Utf8ToWindows1252(field).bytes;
    // A message shows no line breaks or other control characters.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    return text.size() > Longest ? text.substr(0, Longest) + "..." : text;
}

CsvRecordReader::CsvRecordReader(TableKind kind, std::string_view text, char separator)
    : kind_(kind), reader_(text, separator) {
    ReadHeader();
}

// No header is read here: the piece's first row is data. A header problem is carried over too, so
// Next gives no rows for the piece either.
CsvRecordReader::CsvRecordReader(const CsvRecordReader& header, std::string_view piece, int firstLine)
    : kind_(header.kind_), reader_(piece, header.reader_.Separator(), firstLine), columnOfField_(header.columnOfField_),
      companyField_(header.companyField_), idField_(header.idField_), ignored_(header.ignored_),
      headerProblem_(header.headerProblem_) {}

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
        if (found != nullptr &&
            std::find(columnOfField_.begin(), columnOfField_.end(), found) != columnOfField_.end()) {
            headerProblem_ = std::string("The column ") + found->name + " is named twice.";
            return;
        }
        if (found == nullptr)
            ignored_.push_back(name.empty() ? "(column " + std::to_string(i + 1) + ", no name)" : ShownField(name));
        anyKnown = anyKnown || found != nullptr;
        if (found != nullptr && found->kind == ColumnKind::CompanyName)
            companyField_ = i;
        if (found != nullptr && found->kind == ColumnKind::CompanyID)
            idField_ = i;
        // Ignored columns are pushed as null, since the index in this list must stay equal to the
        // field's index in a row.
        columnOfField_.push_back(found);
    }
    if (!anyKnown)
        headerProblem_ = std::string("The first line names none of the columns of ") + TableWord(kind_) + " (" +
                         ColumnList(kind_) + ").";
    else if (kind_ == TableKind::Orders && companyField_ == NoField && idField_ == NoField)
        headerProblem_ = "The first line has no Company column: every order needs the name of its company.";
}

// Compares addresses, so `column` must be the very element of ColumnsOf, not a copy.
bool CsvRecordReader::Gives(const RecordColumn& column) const {
    return std::find(columnOfField_.begin(), columnOfField_.end(), &column) != columnOfField_.end();
}

void CsvRecordReader::TakeField(const RecordColumn& column, std::string_view field, char* record,
                                RecordRow& row) const {
    switch (column.kind) {
    case ColumnKind::CompanyID: {
        const std::string_view number = Trimmed(field);
        if (number.empty())
            return;
        std::int16_t id = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), id);
        // Parsing stops at the first character that does not fit, so "12a" gives 12 without an
        // error and only the end test refuses it. 32768 is refused as out of range for 16 bits.
        if (error != std::errc{} || end != number.data() + number.size())
            return Note(row, Valued(column, "is not a company number", field));
        row.companyID = id;
        return;
    }
    case ColumnKind::Money: {
        AmountProblem problem = AmountProblem::None;
        const std::optional<float> amount = CsvAmount(field, reader_.Separator(), &problem);
        if (!amount)
            return Note(row, Valued(column, "is not an amount", field) +
                                 (problem == AmountProblem::Ambiguous
                                      ? " (a thousands separator or a decimal mark? write the decimals: 1234.00)"
                                      : ""));
        // Copied as bytes because the record is a plain char buffer, in which the offset need not
        // be aligned for a float.
        std::memcpy(record + column.offset, &*amount, sizeof *amount);
        return;
    }
    default:
        break;
    }
    // Kept for the messages: ShownField expects UTF-8, while `text` below may already be
    // Windows-1252.
    const std::string_view given = field;
    field = WithoutFormulaGuard(field);
    // As typing takes it: a letter the code page lacks becomes its closest
    // letter, a character with none is left out. Most text is ASCII and is
    // taken as it lies.
    std::string_view text = field;
    std::string owned;
    if (!IsAscii(field)) {
        if (std::optional<std::string> exact = Utf8ToAnsi(field)) {
            owned = std::move(*exact);
        } else {
            Windows1252Text converted = Utf8ToWindows1252(field);
            owned = std::move(converted.bytes);
            // Counts fields, not characters: three replaced letters in one note add 1.
            if (converted.replaced + converted.refused > 0)
                ++row.replacedFields;
        }
        text = owned;
    }
    if (text.find('\0') != std::string_view::npos)
        return Note(row, Valued(column, "holds a zero byte", given));
    // Where the CR LF form does not fit, the note is kept as it came.
    if (column.kind == ColumnKind::Notes && text.find('\n') != std::string_view::npos &&
        text.find('\r') == std::string_view::npos &&
        text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) < column.width) {
        // The size test left room for one CR per LF and a closing zero: "a\nb" grows from 3 to 4
        // bytes and needs a width of at least 5.
        owned = WithCrLf(text);
        text = owned;
    }
    if (column.kind == ColumnKind::Date) {
        std::optional<std::string> date = StoredDate(text);
        if (!date)
            return Note(row, Valued(column, "is not a date", given) + " (write it as " + DateFormsText + ")");
        owned = std::move(*date);
        text = owned;
    }
    if (column.kind == ColumnKind::CompanyName) {
        // Handed over without a length test, as it is used for matching and not written into the
        // record.
        row.companyName.assign(text);
        return;
    }
    // One byte of the width is kept for the closing zero: a width of 31 takes 30 characters.
    // Measured after conversion, so an accented letter counts once.
    if (text.size() > column.width - 1)
        return Note(row, std::string(column.name) + " is longer than " + std::to_string(column.width - 1) +
                             " characters: \"" + ShownField(given) + "\"");
    std::memcpy(record + column.offset, text.data(), text.size());
    // Clears the rest of the field, or in an update the tail of a longer stored text would remain
    // behind the new one.
    std::memset(record + column.offset + text.size(), 0, column.width - text.size());
}

// True also for a row that cannot be taken; `record` may then be partly filled.
bool CsvRecordReader::Next(char* record, RecordRow& row) {
    if (!headerProblem_.empty() || !reader_.Next(csvRow_))
        return false;
    row.line = csvRow_.line;
    row.problem = csvRow_.problem;
    row.replacedFields = 0;
    row.companyID.reset();
    row.companyName.clear();
    if (!row.problem.empty())
        return true;
    // A short row leaves the fields of its missing columns alone. With 5 columns and 7 fields,
    // five are taken and the last two must be empty, so extra separators at a row's end do no
    // harm.
    const std::size_t known = std::min(csvRow_.fields.size(), columnOfField_.size());
    for (std::size_t i = 0; i < known; ++i) {
        if (columnOfField_[i] != nullptr)
            TakeField(*columnOfField_[i], csvRow_.fields[i], record, row);
    }
    for (std::size_t i = known; i < csvRow_.fields.size(); ++i) {
        if (!csvRow_.fields[i].empty()) {
            Note(row, std::to_string(csvRow_.fields.size()) + " fields, but the first line names " +
                          std::to_string(columnOfField_.size()) + " columns");
            break;
        }
    }
    return true;
}
