// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/grouped_lines.h"

#include <filesystem>
#include <system_error>

namespace {

bool WriteAll(HFILE file, const void* bytes, std::size_t count) {
    return _lwrite(file, bytes, static_cast<long>(count)) == static_cast<long>(count);
}

bool ReadAll(HFILE file, void* bytes, std::size_t count) {
    return _lread(file, bytes, static_cast<long>(count)) == static_cast<long>(count);
}

} // namespace

GroupedLines::GroupedLines(std::size_t spillAbove) : spillAbove_(spillAbove) {}

GroupedLines::~GroupedLines() {
    if (file_ != HFILE_ERROR)
        _lclose(file_);
}

void GroupedLines::Take(std::size_t group, std::string_view text) {
    if (group >= groups_.size())
        groups_.resize(group + 1);
    groups_[group].text.append(text);
    held_ += text.size();
}

MoneySum GroupedLines::Sum(std::size_t group) const {
    return group < groups_.size() ? groups_[group].sum : MoneySum();
}

// A file of its own in the temporary folder, removed at once: nothing is
// left behind, whatever happens to the program.
bool GroupedLines::MakeFile() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        return false;
    std::string path;
    file_ = CreateUniqueFile((folder / "vantrel-report-").string().c_str(), path);
    if (file_ == HFILE_ERROR)
        return false;
    OFSTRUCT status{};
    ::OpenFile(path.c_str(), &status, OF_DELETE);
    return true;
}

// Every group's lines in memory go to the end of the temporary file.
void GroupedLines::Spill() {
    if (file_ == HFILE_ERROR && !MakeFile()) {
        spillAbove_ = 0; // no file: memory it is
        return;
    }
    for (Group& group : groups_) {
        if (group.text.empty())
            continue;
        Spilled where{};
        if (!Write(group, where)) {
            spillAbove_ = 0; // what could not be written stays where it is
            return;
        }
        group.spilled.push_back(where);
        held_ -= group.text.size();
        group.text.clear();
    }
}

bool GroupedLines::Write(const Group& group, Spilled& where) {
    where = Spilled{fileEnd_, group.text.size()};
    if (_llseek(file_, fileEnd_, FILE_BEGIN) != fileEnd_ || !WriteAll(file_, group.text.data(), group.text.size()))
        return false;
    fileEnd_ += static_cast<std::int64_t>(group.text.size());
    return true;
}

bool GroupedLines::Visit(std::size_t group, const Run& run) const {
    if (group >= groups_.size())
        return true;
    const Group& g = groups_[group];
    std::string text;
    for (const Spilled& where : g.spilled) {
        text.resize(where.textBytes);
        if (_llseek(file_, where.offset, FILE_BEGIN) != where.offset || !ReadAll(file_, text.data(), text.size()))
            return false;
        run(text);
    }
    if (!g.text.empty())
        run(g.text);
    return true;
}

std::size_t GroupedLines::TextBytes() const {
    std::size_t bytes = 0;
    for (const Group& group : groups_)
        bytes += group.text.size();
    return bytes;
}
