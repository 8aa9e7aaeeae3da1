// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/ini_file.h"

namespace {

// Turns INI text into a vector of classified lines and back again. Parse splits the text,
// ParseLine gives each line its kind, name and value, lookups walk `lines_`, and Text joins it up.
// Edits insert, erase or reparse lines in that same vector, so positions from FindSection and
// FindKey go stale once lines before them come or go. With repeated names, lookups and SetValue
// use the first match.
char Lower(char c) {
    // Works on bytes without a locale, so the bytes of a non-ASCII letter must match exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// CR counts as blank so that a stray one kept in a line's text stays out of names and values.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string Trimmed(std::string_view text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

// Compares without case, so "Size" and "SIZE" are listed once, in the spelling met first.
bool Contains(const std::vector<std::string>& names, std::string_view name) {
    for (const auto& known : names)
        if (IniFile::SameName(known, name))
            return true;
    return false;
}

} // namespace

// Nothing is trimmed here: stored names already are, so a name passed in with outer blanks matches
// none of them.
bool IniFile::SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

// The kind comes from the first non-blank character, then from the first '='. " Size = 10 = x"
// becomes key "Size" with value "10 = x". A '[' without a ']' leaves the line as Other, even if it
// holds a '='.
IniFile::Line IniFile::ParseLine(std::string text) {
    Line line;
    line.text = std::move(text);
    const std::string trimmed = Trimmed(line.text);
    if (trimmed.empty() || trimmed[0] == ';')
        return line;
    if (trimmed[0] == '[') {
        const auto close = trimmed.find(']');
        if (close != std::string::npos) {
            line.kind = Kind::Section;
            // For "[ Fonts ] x", `close` is 8, so the 7 characters after '[' are trimmed to
            // "Fonts"; what follows the ']' stays only in the text.
            line.name = Trimmed(std::string_view(trimmed).substr(1, close - 1));
        }
        return line;
    }
    const auto equals = trimmed.find('=');
    if (equals != std::string::npos) {
        line.kind = Kind::Key;
        line.name = Trimmed(std::string_view(trimmed).substr(0, equals));
        line.value = Trimmed(std::string_view(trimmed).substr(equals + 1));
    }
    return line;
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile file;
    if (text.empty())
        return file;
    const auto firstEnd = text.find('\n');
    if (firstEnd != std::string_view::npos && firstEnd > 0 && text[firstEnd - 1] == '\r')
        file.lineEnd_ = "\r\n";
    size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        std::string_view lineEnd = "";
        if (end == std::string_view::npos) {
            end = text.size();
        } else {
            // One CR before the LF belongs to the line end; any other stays in the line.
            lineEnd = end > start && text[end - 1] == '\r' ? "\r\n" : "\n";
        }
        // Taken before `end` steps back over the CR. In "a\r\nb", `end` is 2 and `next` 3; `end`
        // then drops to 1, which leaves "a" as the line. Text that ends in LF yields no extra
        // empty line.
        const size_t next = end == text.size() ? end : end + 1;
        if (lineEnd.size() == 2)
            --end;
        const std::string_view line = text.substr(start, end - start);
        Line parsed = ParseLine(std::string(line));
        // A file saved by an editor that marks UTF-8 starts with a byte-order
        // mark; the first line is read without it and written back with it.
        constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
        // With the mark in front, a '[' would not be the first character and the header would go
        // unrecognised. substr cuts to the line's length, so a shorter line is fine.
        if (start == 0 && line.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
            parsed = ParseLine(std::string(line.substr(ByteOrderMark.size())));
            parsed.text = std::string(line);
        }
        parsed.end = std::string(lineEnd);
        file.lines_.push_back(std::move(parsed));
        start = next;
    }
    return file;
}

std::string IniFile::Text() const {
    std::string text;
    for (const Line& line : lines_)
        text.append(line.text).append(line.end);
    return text;
}

// `at` may be at most lines_.size(). The text is parsed like a read line, so later lookups find
// it.
void IniFile::InsertLine(size_t at, std::string text) {
    Line line = ParseLine(std::move(text));
    line.end = lineEnd_;
    // A last line without a line end gets one before a line follows it.
    if (at == lines_.size() && at > 0 && lines_[at - 1].end.empty())
        lines_[at - 1].end = lineEnd_;
    lines_.insert(lines_.begin() + static_cast<long>(at), std::move(line));
}

void IniFile::EraseLines(size_t first, size_t last) {
    // Must be read before the erase, while the old last line is still there. Erasing "x=1" from
    // "[A]\nx=1" leaves "[A]" without its LF.
    const bool endedWithout = last == lines_.size() && !lines_.empty() && lines_.back().end.empty();
    lines_.erase(lines_.begin() + static_cast<long>(first), lines_.begin() + static_cast<long>(last));
    if (endedWithout && !lines_.empty())
        lines_.back().end.clear();
}

long IniFile::FindSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section && SameName(lines_[i].name, section))
            return static_cast<long>(i);
    return -1;
}

size_t IniFile::SectionEnd(size_t header) const {
    size_t end = header + 1;
    while (end < lines_.size() && lines_[end].kind != Kind::Section)
        ++end;
    return end;
}

// Starts below a header, so keys above the file's first section are never found.
long IniFile::FindKey(size_t header, std::string_view key) const {
    const size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Key && SameName(lines_[i].name, key))
            return static_cast<long>(i);
    return -1;
}

// A key written as "x=" gives an empty string, which differs from nothing.
std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const long header = FindSection(section);
    if (header < 0)
        return std::nullopt;
    const long line = FindKey(static_cast<size_t>(header), key);
    if (line < 0)
        return std::nullopt;
    return lines_[static_cast<size_t>(line)].value;
}

std::vector<std::string> IniFile::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    const long header = FindSection(section);
    if (header < 0)
        return names;
    const size_t end = SectionEnd(static_cast<size_t>(header));
    for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Key && !Contains(names, lines_[i].name))
            names.push_back(lines_[i].name);
    return names;
}

std::vector<std::string> IniFile::SectionNames() const {
    std::vector<std::string> names;
    for (const auto& line : lines_)
        if (line.kind == Kind::Section && !Contains(names, line.name))
            names.push_back(line.name);
    return names;
}

void IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string text = std::string(key) + "=" + std::string(value);
    long header = FindSection(section);
    if (header < 0) {
        // Sets the new section off with one blank line, unless the file is empty or already ends
        // in one. Adding k=v under S to "a=1" gives "a=1\n\n[S]\nk=v\n".
        if (!lines_.empty() && !Trimmed(lines_.back().text).empty())
            InsertLine(lines_.size(), "");
        std::string headerLine;
        headerLine.reserve(section.size() + 2);
        headerLine.append(1, '[').append(section).append(1, ']');
        InsertLine(lines_.size(), std::move(headerLine));
        InsertLine(lines_.size(), text);
        return;
    }
    if (const long line = FindKey(static_cast<size_t>(header), key); line >= 0) {
        // The key keeps its spelling and its line end; only the value changes.
        Line& changed = lines_[static_cast<size_t>(line)];
        // Saved first because ParseLine returns a line with an empty end. Blanks around the old
        // '=' are not kept: "Size = 10" set to 12 becomes "Size=12".
        std::string end = std::move(changed.end);
        changed = ParseLine(changed.name + "=" + std::string(value));
        changed.end = std::move(end);
        return;
    }
    // After the section's last line that is not blank, so the blank line that
    // separates it from the next section stays where it is.
    size_t at = SectionEnd(static_cast<size_t>(header));
    // Stops just below the header. With "[A]", "x=1", "" and "[B]", `at` goes from 3 to 2.
    while (at > static_cast<size_t>(header) + 1 && Trimmed(lines_[at - 1].text).empty())
        --at;
    InsertLine(at, text);
}

bool IniFile::RemoveKey(std::string_view section, std::string_view key) {
    const long header = FindSection(section);
    if (header < 0)
        return false;
    bool removed = false;
    // Searches again after each erase so that repeated keys go too. `header` stays valid because
    // only lines below it are removed; a later section of the same name is not touched.
    for (long line = FindKey(static_cast<size_t>(header), key); line >= 0;
         line = FindKey(static_cast<size_t>(header), key)) {
        EraseLines(static_cast<size_t>(line), static_cast<size_t>(line) + 1);
        removed = true;
    }
    return removed;
}

bool IniFile::RemoveSection(std::string_view section) {
    bool removed = false;
    // Takes every section of that name, along with the comments and blank lines up to the next
    // header. Each pass erases one header, so the loop ends.
    for (long header = FindSection(section); header >= 0; header = FindSection(section)) {
        EraseLines(static_cast<size_t>(header), SectionEnd(static_cast<size_t>(header)));
        removed = true;
    }
    return removed;
}
