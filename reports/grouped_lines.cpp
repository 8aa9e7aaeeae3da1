// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/grouped_lines.h"

#include "platform/processors.h"

#include <filesystem>
#include <system_error>

namespace {

// Keeps each group's lines as one text with a parallel list of amounts, and moves them to a
// temporary file once the held bytes pass the bound. Add appends and may start Spill, which has
// Write store each non-empty group as one block and notes the block's place in that group. Visit
// replays a group's blocks in the order they were written and ends with what is still in memory,
// so lines come back in the order they were added. Write and Visit share one file position, so
// both seek before touching the file.
bool WriteAll(HFILE file, const void* bytes, std::size_t count) {
    return _lwrite(file, bytes, static_cast<long>(count)) == static_cast<long>(count);
}

bool ReadAll(HFILE file, void* bytes, std::size_t count) {
    return _lread(file, bytes, static_cast<long>(count)) == static_cast<long>(count);
}

} // namespace

GroupedLines::GroupedLines(std::size_t spillAbove) : spillAbove_(spillAbove) {}

GroupedLines::~GroupedLines() {
    if (written_.valid())
        written_.wait();
    if (file_ != HFILE_ERROR)
        _lclose(file_);
}

// In one call, with the steps' work inlined: a report adds every line here.
void GroupedLines::Add(std::size_t group, std::string_view line, float amount, std::optional<std::uint64_t> cents) {
    if (group >= groups_.size())
        groups_.resize(group + 1);
    Group& g = groups_[group];
    g.text.append(line);
    g.sum.Add(amount, cents);
    held_ += line.size();
    if (Past())
        Spill();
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
    Settle();
    if (spillAbove_ == 0)
        return; // what went before could not be written: memory it is
    if (file_ == HFILE_ERROR) {
        if (!MakeFile()) {
            spillAbove_ = 0; // no file: memory it is
            return;
        }
        writeAside_ = ProcessorsToUse() > 1;
    }
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        Group& group = groups_[g];
        if (group.text.empty())
            continue;
        group.spilled.push_back(Spilled{fileEnd_, group.text.size()});
        fileEnd_ += static_cast<std::int64_t>(group.text.size());
        held_ -= group.text.size();
        // The group goes on in a text written before, whose room is there already.
        std::string next;
        if (!spareTexts_.empty()) {
            next = std::move(spareTexts_.back());
            spareTexts_.pop_back();
        }
        writing_.push_back(Writing{g, std::move(group.text), group.spilled.back().offset});
        group.text = std::move(next);
        group.text.clear();
    }
    if (writeAside_)
        written_ = std::async(std::launch::async, [file = file_, &batch = writing_] { return Write(file, batch); });
    else
        Settle();
}

std::size_t GroupedLines::Write(HFILE file, const std::vector<Writing>& batch) {
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const Writing& lines = batch[i];
        if (_llseek(file, lines.offset, FILE_BEGIN) != lines.offset ||
            !WriteAll(file, lines.text.data(), lines.text.size()))
            return i;
    }
    return batch.size();
}

void GroupedLines::Settle() {
    if (writing_.empty())
        return;
    const std::size_t whole = written_.valid() ? written_.get() : Write(file_, writing_);
    // Each group has at most one spill on its way, its last.
    for (std::size_t i = whole; i < writing_.size(); ++i) {
        Group& group = groups_[writing_[i].group];
        group.spilled.pop_back();
        held_ += writing_[i].text.size();
        group.text.insert(0, writing_[i].text);
    }
    if (whole < writing_.size())
        spillAbove_ = 0; // what could not be written stays where it is
    for (Writing& lines : writing_)
        spareTexts_.push_back(std::move(lines.text));
    writing_.clear();
}

bool GroupedLines::Visit(std::size_t group, const Run& run) {
    Settle();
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
