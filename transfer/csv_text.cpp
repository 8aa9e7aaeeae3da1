// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/csv_text.h"

#include <cstring>

namespace {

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
    const std::size_t start = field.find_first_not_of('\'');
    return start != std::string_view::npos && IsFormulaStart(field[start]);
}

std::string_view WithoutFormulaGuard(std::string_view field) {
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
    if (guarded)
        out += '\'';
    for (std::size_t at = 0;;) {
        const std::size_t quote = field.find('"', at);
        if (quote == std::string_view::npos) {
            out.append(field.substr(at));
            break;
        }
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
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

CsvReader::CsvReader(std::span<char> text, char separator)
    : text_(text.data()), size_(text.size()), separator_(separator) {
    if (std::string_view(text_, size_).starts_with(ByteOrderMark))
        at_ = ByteOrderMark.size();
}

bool CsvReader::AtLineEnd() const {
    return text_[at_] == '\r' || text_[at_] == '\n';
}

void CsvReader::SkipLineEnd(CsvRow* row) {
    const bool crLf = text_[at_] == '\r' && at_ + 1 < size_ && text_[at_ + 1] == '\n';
    if (row != nullptr)
        row->bareLineEnd = !crLf;
    at_ += crLf ? 2 : 1;
    ++line_;
}

void CsvReader::SkipRestOfLine() {
    while (at_ < size_ && !AtLineEnd())
        ++at_;
}

// From the opening quote to the closing one and the separator or line end
// after it. Doubled quotes are made single by moving the rest of the field
// back over the second of them.
std::string_view CsvReader::ReadQuoted(CsvRow& row) {
    ++at_;
    char* const field = text_ + at_;
    std::size_t kept = 0;
    for (;;) {
        if (at_ == size_) {
            row.problem = "a quoted field is not closed";
            return {field, kept};
        }
        const char c = text_[at_];
        if (c == '"') {
            if (at_ + 1 < size_ && text_[at_ + 1] == '"') {
                field[kept++] = '"';
                at_ += 2;
                continue;
            }
            ++at_;
            break;
        }
        if (c == '\n' || (c == '\r' && !(at_ + 1 < size_ && text_[at_ + 1] == '\n')))
            ++line_;
        field[kept++] = c;
        ++at_;
    }
    if (at_ < size_ && text_[at_] != separator_ && !AtLineEnd()) {
        row.problem = "text follows the closing quote of a field";
        SkipRestOfLine();
    }
    return {field, kept};
}

std::string_view CsvReader::ReadPlain(CsvRow& row) {
    const std::size_t start = at_;
    while (at_ < size_) {
        const char c = text_[at_];
        if (c == separator_ || c == '\r' || c == '\n')
            break;
        if (c == '"') {
            row.problem = "a quote inside a field that does not begin with one";
            SkipRestOfLine();
            return {};
        }
        ++at_;
    }
    return {text_ + start, at_ - start};
}

bool CsvReader::Next(CsvRow& row) {
    while (at_ < size_ && AtLineEnd())
        SkipLineEnd(nullptr);
    if (at_ == size_)
        return false;
    row.line = line_;
    row.fields.clear();
    row.problem.clear();
    row.bareLineEnd = false;
    for (;;) {
        const bool quoted = at_ < size_ && text_[at_] == '"';
        row.fields.push_back(quoted ? ReadQuoted(row) : ReadPlain(row));
        if (!row.problem.empty() || at_ == size_)
            break;
        if (text_[at_] == separator_) {
            ++at_;
            continue;
        }
        break;
    }
    if (at_ < size_)
        SkipLineEnd(&row);
    return true;
}
