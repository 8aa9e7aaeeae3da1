// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/csv_text.h"

namespace {

// The UTF-8 form of U+FEFF, three bytes long: a text that begins with it is read from offset 3.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A field that begins with a byte-order mark is quoted too: at the start of a
// file the reader would take the mark for the file's own and drop it.
bool NeedsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos || field.starts_with(ByteOrderMark);
}

} // namespace

// A field holding 5" pipe is written as "5"" pipe", which ReadQuoted turns back into the same
// text.
void AppendCsvField(std::string& out, std::string_view field) {
    if (!NeedsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// Empty fields keep their place: "a", "" and "b" give a,,b.
void AppendCsvRow(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendCsvField(out, fields[i]);
    }
    out += "\r\n";
}

CsvReader::CsvReader(std::string_view text) : text_(text) {
    if (text_.starts_with(ByteOrderMark))
        at_ = ByteOrderMark.size();
}

// Reads the byte at at_ without a check, so callers must first make sure that at_ is inside the
// text.
bool CsvReader::AtLineEnd() const {
    return text_[at_] == '\r' || text_[at_] == '\n';
}

// CR LF is passed as one line end, so line_ goes up by one for it, as for a lone CR or LF.
void CsvReader::SkipLineEnd() {
    if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n')
        ++at_;
    ++at_;
    ++line_;
}

// Stops in front of the line end and leaves it to Next, which passes it and counts the line.
void CsvReader::SkipRestOfLine() {
    while (at_ < text_.size() && !AtLineEnd())
        ++at_;
}

// From the opening quote to the closing one and the comma or line end after it.
void CsvReader::ReadQuoted(std::string& field, CsvRow& row) {
    ++at_;
    for (;;) {
        if (at_ == text_.size()) {
            row.problem = "a quoted field is not closed";
            return;
        }
        const char c = text_[at_];
        if (c == '"') {
            // Two quotes stand for one and the field goes on; a single quote closes it.
            if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                field += '"';
                at_ += 2;
                continue;
            }
            ++at_;
            break;
        }
        // Counts each break inside the field once: the CR of a CR LF is passed over and its LF
        // counted. Later rows so keep their true line numbers.
        if (c == '\n' || (c == '\r' && !(at_ + 1 < text_.size() && text_[at_ + 1] == '\n')))
            ++line_;
        field += c;
        ++at_;
    }
    if (at_ < text_.size() && text_[at_] != ',' && !AtLineEnd()) {
        row.problem = "text follows the closing quote of a field";
        SkipRestOfLine();
    }
}

// The field is filled only when its end is reached; at a stray quote it stays empty and the row
// has a problem.
void CsvReader::ReadPlain(std::string& field, CsvRow& row) {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] != ',' && !AtLineEnd()) {
        if (text_[at_] == '"') {
            row.problem = "a quote inside a field that does not begin with one";
            SkipRestOfLine();
            return;
        }
        ++at_;
    }
    field.assign(text_.substr(start, at_ - start));
}

// Skips empty lines, then reads fields until a line end, the end of the text or a problem. The
// caller's row is reused, so what it held before is gone.
bool CsvReader::Next(CsvRow& row) {
    while (at_ < text_.size() && AtLineEnd())
        SkipLineEnd();
    if (at_ == text_.size())
        return false;
    row.line = line_;
    row.fields.clear();
    row.problem.clear();
    for (;;) {
        // Added before anything is read, so a comma at the very end still gives a last empty
        // field: "a," has two.
        std::string& field = row.fields.emplace_back();
        if (at_ < text_.size() && text_[at_] == '"')
            ReadQuoted(field, row);
        else
            ReadPlain(field, row);
        if (!row.problem.empty() || at_ == text_.size())
            break;
        if (text_[at_] == ',') {
            ++at_;
            continue;
        }
        break;
    }
    // After a problem too, at_ is now at a line end or at the end of the text, so the next call
    // begins on a new line.
    if (at_ < text_.size())
        SkipLineEnd();
    return true;
}
