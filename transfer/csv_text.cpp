// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/csv_text.h"

#include <cstring>

namespace {

// Writes fields as CSV text, picks the separator of a text to be read, and reads rows back.
// Writing appends to the caller's string, with the quoting of each field decided on its own.
// Reading moves one cursor, at_, over a text the reader does not own: Next skips empty lines, then
// hands each field to ReadQuoted or ReadPlain, which stop on a separator, a line end or the end of
// the text and report trouble through row.problem. The views in a row need the text to stay alive,
// and unescaped ones last until the row is filled again.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsFormulaStart(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// A field that begins with a byte-order mark is quoted too: at the start of a
// file the reader would take the mark for the file's own and drop it. So are
// semicolons and tabs, where spreadsheets split fields by default as well.
bool NeedsQuotes(std::string_view field) {
    return field.find_first_of(",;\t\"\r\n") != std::string_view::npos || field.starts_with(ByteOrderMark);
}

} // namespace

bool IsFormulaLike(std::string_view field) {
    // An empty field, or one of apostrophes alone, gives npos and is not formula-like.
    const std::size_t start = field.find_first_not_of('\'');
    return start != std::string_view::npos && IsFormulaStart(field[start]);
}

std::string_view WithoutFormulaGuard(std::string_view field) {
    // "'=1" becomes "=1" and "''=1" becomes "'=1", but "'tis" keeps its apostrophe.
    if (field.starts_with('\'') && IsFormulaLike(field))
        field.remove_prefix(1);
    return field;
}

void AppendCsvField(std::string& out, std::string_view field, bool guard) {
    const bool guarded = guard && IsFormulaLike(field);
    if (!NeedsQuotes(field)) {
        if (guarded)
            out += '\'';
        out += field;
        return;
    }
    out += '"';
    // The apostrophe goes inside the quotes, so that a reader finds it as the field's first
    // character.
    if (guarded)
        out += '\'';
    for (std::size_t at = 0;;) {
        const std::size_t quote = field.find('"', at);
        if (quote == std::string_view::npos) {
            out.append(field.substr(at));
            break;
        }
        // The piece ends with the quote itself and a second one follows: a"b is written as a"" and
        // then b.
        out.append(field.substr(at, quote + 1 - at));
        out += '"';
        at = quote + 1;
    }
    out += '"';
}

void AppendCsvRow(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendCsvField(out, fields[i]);
    }
    out += "\r\n";
}

char CsvSeparatorOf(std::string_view text) {
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    std::size_t tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        // A doubled quote flips the state twice and so leaves it as it was.
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\r' || c == '\n')
            break;
        else if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
        else if (c == '\t')
            ++tabs;
    }
    // A comma wins every tie, and a semicolon wins one with tabs: "a;b,c;d" has two semicolons to
    // one comma and gives ';'.
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

CsvReader::CsvReader(std::string_view text, char separator) : text_(text), separator_(separator) {
    // The mark stays in text_, so Offset still counts from the start of the whole text.
    if (text_.starts_with(ByteOrderMark))
        at_ = ByteOrderMark.size();
}

CsvReader::CsvReader(std::string_view piece, char separator, int firstLine)
    : text_(piece), line_(firstLine), separator_(separator) {}

bool CsvReader::AtLineEnd() const {
    // The caller must have checked that at_ is inside the text.
    return text_[at_] == '\r' || text_[at_] == '\n';
}

void CsvReader::SkipLineEnd(CsvRow* row) {
    const bool crLf = text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n';
    if (row != nullptr)
        row->bareLineEnd = !crLf;
    at_ += crLf ? 2 : 1;
    ++line_;
}

void CsvReader::SkipRestOfLine() {
    while (at_ < text_.size() && !AtLineEnd())
        ++at_;
}

// From the opening quote to the closing one and the separator or line end
// after it. A field without doubled quotes is the text between its quotes;
// one with them is copied into the row with each made single.
std::string_view CsvReader::ReadQuoted(CsvRow& row) {
    ++at_;
    const std::size_t start = at_;
    std::string* copy = nullptr;
    std::string_view field;
    for (;;) {
        if (at_ == text_.size()) {
            row.problem = "a quoted field is not closed";
            break;
        }
        const char c = text_[at_];
        if (c == '"') {
            if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                // Copying starts at the first doubled quote, with the text before it. The deque
                // keeps its strings in place as it grows, so views of earlier fields in the row
                // stay valid.
                if (copy == nullptr)
                    copy = &row.unescaped.emplace_back(text_.substr(start, at_ - start));
                *copy += '"';
                at_ += 2;
                continue;
            }
            field = text_.substr(start, at_ - start);
            ++at_;
            break;
        }
        // CR LF inside quotes counts as one line, at its LF.
        if (c == '\n' || (c == '\r' && !(at_ + 1 < text_.size() && text_[at_ + 1] == '\n')))
            ++line_;
        if (copy != nullptr)
            *copy += c;
        ++at_;
    }
    if (row.problem.empty() && at_ < text_.size() && text_[at_] != separator_ && !AtLineEnd()) {
        row.problem = "text follows the closing quote of a field";
        SkipRestOfLine();
    }
    if (copy != nullptr)
        return *copy;
    return row.problem.empty() ? field : text_.substr(start, at_ - start);
}

std::string_view CsvReader::ReadPlain(CsvRow& row) {
    const std::size_t start = at_;
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c == separator_ || c == '\r' || c == '\n')
            break;
        // Next sends a field that begins with a quote to ReadQuoted, so one met here is past the
        // first character.
        if (c == '"') {
            row.problem = "a quote inside a field that does not begin with one";
            SkipRestOfLine();
            return {};
        }
        ++at_;
    }
    return text_.substr(start, at_ - start);
}

bool CsvReader::Next(CsvRow& row) {
    while (at_ < text_.size() && AtLineEnd())
        SkipLineEnd(nullptr);
    if (at_ == text_.size())
        return false;
    // Taken before the fields are read, as a quoted field with line breaks moves line_ on.
    row.line = line_;
    row.fields.clear();
    row.problem.clear();
    row.bareLineEnd = false;
    row.unescaped.clear();
    for (;;) {
        // After a separator that ends the text, ReadPlain adds one empty field: "a," gives "a" and
        // "".
        const bool quoted = at_ < text_.size() && text_[at_] == '"';
        row.fields.push_back(quoted ? ReadQuoted(row) : ReadPlain(row));
        if (!row.problem.empty() || at_ == text_.size())
            break;
        if (text_[at_] == separator_) {
            ++at_;
            continue;
        }
        break;
    }
    if (at_ < text_.size())
        SkipLineEnd(&row);
    return true;
}
