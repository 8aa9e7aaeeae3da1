// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a change to the data files that is under way: written and
// flushed before the change touches the first file, removed once the change
// is whole. A program that finds one at its next start (or before its next
// change) knows the change was cut short, and from the record alone finishes
// it or takes it back. The pure part: the record and its text.
//
// A change is taken back while it appends: each file appended to is cut back
// to the length it had. Once every append is on the disk it is finished:
// each new file that is to replace a data file is renamed over it, in the
// order given. The files are named whole, as their real paths.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ChangeRecord {
    enum class Stage { TakeBack, Finish };
    struct Replacement {
        std::string temporary; // the new file, beside the file it replaces
        std::string target;
        std::uint64_t device = 0; // of the new file, so that another file of its name is not taken for it
        std::uint64_t inode = 0;
        bool operator==(const Replacement&) const = default;
    };
    struct Append {
        std::string target;
        std::uint64_t device = 0; // of the file appended to, so that a file put in its place is not cut
        std::uint64_t inode = 0;
        std::int64_t keptLength = 0;
        bool operator==(const Append&) const = default;
    };

    std::string what; // what the person is told was under way: "the deletion of a company and its orders"
    Stage stage = Stage::TakeBack;
    std::vector<Replacement> replacements;
    std::vector<Append> appends;
    bool operator==(const ChangeRecord&) const = default;
};

std::string ChangeRecordText(const ChangeRecord& record);
// False for a text that is no whole record (it may be no record of ours).
bool ParseChangeRecord(const std::string& text, ChangeRecord& record);

// The name of the record kept beside a data file: the file's name with
// ".unfinished" added.
std::string ChangeRecordPathOf(const std::string& dataFile);
