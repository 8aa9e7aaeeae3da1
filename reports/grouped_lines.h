// SPDX-License-Identifier: GPL-3.0-or-later
// The listed lines of the payment report, kept by method of payment until the
// groups are written one after another: each group's lines in the order they
// came, and the sum of their amounts. With a bound, the lines held in memory
// beyond it go to a temporary file and come back from it group by group, so
// that a report written as it goes holds no more than the bound however long
// it is (twice the bound while they are written: with more than one processor
// to use, a thread of its own writes them while the next lines come). Should
// the file fail to be made or written, the lines stay in memory.
#pragma once

#include "platform/files.h"
#include "reports/money_sum.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GroupedLines {
public:
    // spillAbove: the bytes held in memory before they go to the temporary
    // file; 0 keeps everything in memory.
    explicit GroupedLines(std::size_t spillAbove);
    ~GroupedLines();
    GroupedLines(const GroupedLines&) = delete;
    GroupedLines& operator=(const GroupedLines&) = delete;

    // Adds a line (its text as it is to be written) at the end of the group,
    // and its amount to the group's sum; `cents` is CentsOfAmount(amount).
    // Groups are numbered from 0 and made as needed.
    void Add(std::size_t group, std::string_view line, float amount, std::optional<std::uint64_t> cents);
    // What Add does in steps, for lines of several groups added at once:
    // their text at the end of the group, their amounts one by one into its
    // sum, and the spill to the file once the lines held went past the bound.
    void Take(std::size_t group, std::string_view text);
    void Count(std::size_t group, float amount, std::optional<std::uint64_t> cents) {
        if (group >= groups_.size())
            groups_.resize(group + 1);
        groups_[group].sum.Add(amount, cents);
    }
    bool Past() const { return spillAbove_ != 0 && held_ > spillAbove_; }
    // The bytes that may be taken before the lines held go past the bound
    // (SIZE_MAX without one), while they have not.
    std::size_t Room() const { return spillAbove_ == 0 ? SIZE_MAX : spillAbove_ - held_; }
    void Spill();

    // The group's lines in their order, in runs of whole lines, one after
    // another. False when the temporary file could not be read back; the
    // runs given are whole.
    using Run = std::function<void(std::string_view text)>;
    bool Visit(std::size_t group, const Run& run);
    // The sum of the group's amounts, added in the order of its lines.
    MoneySum Sum(std::size_t group) const;
    // The bytes of text held in memory.
    std::size_t TextBytes() const;

private:
    // Lines of a group in the temporary file.
    struct Spilled {
        std::int64_t offset;
        std::size_t textBytes;
    };
    struct Group {
        std::string text; // the lines in memory
        MoneySum sum;
        std::vector<Spilled> spilled; // before the lines in memory
    };
    // Lines on their way to the file: a group's text, where it goes.
    struct Writing {
        std::size_t group;
        std::string text;
        std::int64_t offset;
    };
    bool MakeFile();
    // Writes the lines in turn; gives how many were written whole.
    static std::size_t Write(HFILE file, const std::vector<Writing>& batch);
    // Waits for the lines on their way; those that could not be written
    // come back to their groups, before the lines that came since.
    void Settle();

    std::size_t spillAbove_;
    std::size_t held_ = 0; // bytes in memory, over all groups
    std::vector<Group> groups_;
    HFILE file_ = HFILE_ERROR; // already removed from its folder: it goes with its handle
    std::int64_t fileEnd_ = 0;
    std::vector<Writing> writing_;        // listed in their groups' spills already
    std::future<std::size_t> written_;    // of writing_, while a thread writes them
    bool writeAside_ = false;             // on a thread of its own
    std::vector<std::string> spareTexts_; // their room, for the groups' next lines
};
