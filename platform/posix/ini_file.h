// SPDX-License-Identifier: GPL-3.0-or-later
// The INI model behind the profile calls: a file as its lines, with sections
// and keys found without regard to case. Pure: text in, text out, no files.
//
// Lines the model does not change (comments, blank lines, unknown keys, other
// sections) are written back exactly as they were read, each with its own line
// end (CR LF, LF, or a stray CR before either); a line the model adds takes
// the line end of the file's first line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniFile {
public:
    static IniFile Parse(std::string_view text);
    std::string Text() const;

    // The value of a key of a section, or nothing when either is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // The key names of a section, in file order, each once.
    std::vector<std::string> KeyNames(std::string_view section) const;
    // The section names, in file order, each once.
    std::vector<std::string> SectionNames() const;

    // Replaces the value, adding the key (at the end of its section) or the
    // section (at the end of the file) as needed.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // Both return whether anything was removed.
    bool RemoveKey(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);

    // Whether two names are equal without regard to the case of A to Z.
    static bool SameName(std::string_view a, std::string_view b);

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        std::string text; // as read, without its line end
        std::string end;  // "\r\n", "\n", or "" for a last line without one
        Kind kind = Kind::Other;
        std::string name;  // section or key name, trimmed
        std::string value; // key value, trimmed
    };

    static Line ParseLine(std::string text);
    // Index of the section's header line, or -1.
    long FindSection(std::string_view section) const;
    // One past the last line that belongs to the section starting at `header`.
    size_t SectionEnd(size_t header) const;
    long FindKey(size_t header, std::string_view key) const;
    // Inserts a line the model made, ended as the file ends its lines.
    void InsertLine(size_t at, std::string text);
    // Removes lines [first, last); a file that ended without a line end still does.
    void EraseLines(size_t first, size_t last);

    std::vector<Line> lines_;
    std::string lineEnd_ = "\n";
};
