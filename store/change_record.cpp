// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/change_record.h"

#include <charconv>
#include <cstdio>

namespace {

// Turns a ChangeRecord into lines of text and back. ChangeRecordText writes a fixed first line,
// key=value lines and a fixed last line; ParseChangeRecord checks that frame, then hands the lines
// between to ParseLine, which fills the record. Paths and the description go through Escaped on
// the way out and Unescaped on the way in, so the two must stay a pair. The parser gives up at the
// first line it does not understand, and a refused text can leave the record partly filled.
constexpr const char* FirstLine = "Vantrel change under way";
constexpr const char* LastLine = "end";

// A byte that would end a line or a field is written as %XX.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // '%' is escaped too, or a name that holds "%7C" would come back as "|". So "a|b" becomes
        // "a%7Cb"; bytes from 0x80 up stay as they are.
        if (byte < 0x20 || byte == 0x7F || c == '%' || c == '|') {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

bool Unescaped(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        // Both digits must be there and be hexadecimal: "%7" at the end has too few bytes, and in
        // "%7G" the number stops before the G.
        if (i + 2 >= text.size() ||
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr != text.data() + i + 3)
            return false;
        out += static_cast<char>(value);
        i += 2;
    }
    return true;
}

std::vector<std::string> Fields(const std::string& text) {
    // Starts with one empty field, so "" gives one field and "a||b" gives three. Callers split
    // before they unescape, so an escaped "|" in a path stays within its field.
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == '|')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

template <typename Number>
bool NumberOf(const std::string& text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field: "12x" parses as 12 but stops early, and is refused.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseReplacement(const std::string& value, ChangeRecord::Replacement& replacement) {
    const std::vector<std::string> fields = Fields(value);
    return fields.size() == 4 && Unescaped(fields[0], replacement.temporary) &&
           Unescaped(fields[1], replacement.target) && NumberOf(fields[2], replacement.device) &&
           NumberOf(fields[3], replacement.inode) && !replacement.temporary.empty() && !replacement.target.empty();
}

bool ParseAppend(const std::string& value, ChangeRecord::Append& append) {
    const std::vector<std::string> fields = Fields(value);
    // keptLength is signed, so "-5" parses as a number and needs the check against 0.
    return fields.size() == 4 && Unescaped(fields[0], append.target) && NumberOf(fields[1], append.device) &&
           NumberOf(fields[2], append.inode) && NumberOf(fields[3], append.keptLength) && !append.target.empty() &&
           append.keptLength >= 0;
}

bool ParseLine(const std::string& line, ChangeRecord& record, bool& stageSeen) {
    const auto equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    const std::string key = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    if (key == "what")
        return Unescaped(value, record.what);
    if (key == "stage") {
        stageSeen = value == "take back" || value == "finish";
        record.stage = value == "finish" ? ChangeRecord::Stage::Finish : ChangeRecord::Stage::TakeBack;
        return stageSeen;
    }
    if (key == "replace") {
        ChangeRecord::Replacement replacement;
        if (!ParseReplacement(value, replacement))
            return false;
        record.replacements.push_back(replacement);
        return true;
    }
    if (key == "append") {
        ChangeRecord::Append append;
        if (!ParseAppend(value, append))
            return false;
        record.appends.push_back(append);
        return true;
    }
    // An unknown key refuses the whole record, as acting on the other lines could carry out only
    // part of a change.
    return false;
}

} // namespace

std::string ChangeRecordText(const ChangeRecord& record) {
    std::string text = std::string(FirstLine) + "\n";
    text += "what=" + Escaped(record.what) + "\n";
    text += std::string("stage=") + (record.stage == ChangeRecord::Stage::Finish ? "finish" : "take back") + "\n";
    for (const ChangeRecord::Append& append : record.appends)
        text += "append=" + Escaped(append.target) + "|" + std::to_string(append.device) + "|" +
                std::to_string(append.inode) + "|" + std::to_string(append.keptLength) + "\n";
    for (const ChangeRecord::Replacement& replacement : record.replacements)
        text += "replace=" + Escaped(replacement.temporary) + "|" + Escaped(replacement.target) + "|" +
                std::to_string(replacement.device) + "|" + std::to_string(replacement.inode) + "\n";
    return text + LastLine + "\n";
}

bool ParseChangeRecord(const std::string& text, ChangeRecord& record) {
    record = ChangeRecord{};
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const auto end = text.find('\n', from);
        if (end == std::string::npos)
            return false; // cut short: every line ends
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    // A text cut after a whole line still ends in a newline; the missing "end" line gives it away.
    if (lines.size() < 3 || lines.front() != FirstLine || lines.back() != LastLine)
        return false;
    bool stageSeen = false;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
        if (!ParseLine(lines[i], record, stageSeen))
            return false;
    // The stage defaults to TakeBack, so a record without a stage line would otherwise pass for
    // one to take back.
    return stageSeen && (!record.appends.empty() || !record.replacements.empty());
}

std::string ChangeRecordPathOf(const std::string& dataFile) {
    return dataFile + ".unfinished";
}
