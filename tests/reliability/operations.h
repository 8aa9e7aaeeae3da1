// SPDX-License-Identifier: GPL-3.0-or-later
// The operations of the reliability suite, each as the program does it
// through the record store and the settings, over a small fixture of data
// files, and what a test needs to judge the files afterwards.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The three files an operation may change, as bytes ("" and absent for a
// settings file that is missing).
struct FileState {
    std::string companies;
    std::string orders;
    std::string settings;
    bool operator==(const FileState&) const = default;
};

struct Operation {
    const char* name;
    // Runs it as the editing steps do (what the user would have typed is
    // already in memory).
    std::function<void()> run;
    // Whether the files hold what running it once more after a fault or a
    // crash must give, from `fixture` on. Most operations give exactly the
    // files of a run without faults; a new company's identifier may have moved
    // on where the settings were written before the company was.
    std::function<bool(const FileState& now, const FileState& fixture, const FileState& after)> doneAgain;
    // Whether, when it fails, nothing of it may be left: both files as they
    // were (a deletion of a company and its orders, except for the one case
    // its message names).
    bool wholeOrNothing = false;
};

const std::vector<Operation>& Operations();

// The fixture: three companies, five orders, a settings file.
FileState FixtureFiles();

// The windows folder of a test: the data files at their default places, the
// record store's paths set to them.
class DataFolder {
public:
    explicit DataFolder(const std::string& folder);
    void Write(const FileState& state) const;
    FileState Read() const;
    // Names in the folder other than the three files: temporary files left.
    std::vector<std::string> Leftovers() const;
    void RemoveLeftovers() const;
    // Descriptors of this process open on a file in the folder.
    int OpenHandles() const;
    const std::string& Path() const { return folder_; }

private:
    std::string folder_;
};
