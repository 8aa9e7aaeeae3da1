// SPDX-License-Identifier: GPL-3.0-or-later
// The operations of the reliability suite, each as the program does it
// through the record store, the backups, the transfers and the settings, over
// a small fixture of data files, and what a test needs to judge the files
// afterwards.
#pragma once

#include <functional>
#include <string>
#include <vector>

// What an operation may change: the three files as bytes ("" for a file that
// is missing), the whole backup sets (each as its two copies' bytes, sorted),
// and the file an export writes.
struct FileState {
    std::string companies;
    std::string orders;
    std::string settings;
    std::vector<std::string> sets;
    std::string exported;
    bool operator==(const FileState&) const = default;
};

struct Operation {
    const char* name;
    // Runs it as the program does (what the user would have typed or chosen
    // is already in memory or in the folder).
    std::function<void()> run;
    // Whether the files hold what running it once more after a fault or a
    // crash must give, from `fixture` on. Most operations give exactly the
    // files of a run without faults; a new company's identifier may have moved
    // on where the settings were written before the company was, and a second
    // run makes a backup set of its own.
    std::function<bool(const FileState& now, const FileState& fixture, const FileState& after)> doneAgain;
    // Whether, when it fails or is cut short, the two data files must be both
    // as they were or both as it leaves them (except for the one case a
    // deletion's message names).
    bool wholeOrNothing = false;
    // Whether NextCompanyID may have moved on when it fails: identifiers
    // handed out before the failure are not given again.
    bool settingsMayMoveOn = false;
    // Whether what a kill leaves lies beside a file of the user's choosing
    // (an export's), which the next start does not know of: the next run of
    // the operation on that file removes it.
    bool leftBesideItsOwnFile = false;
};

const std::vector<Operation>& Operations();

// The fixture: three companies, five orders, a settings file, one backup set
// of older files, and the CSV files the imports read.
FileState FixtureFiles();

// What the program does when it starts on the folder, under the lock: finish
// or take back a change that was cut short, and remove what was left. What the
// user would be told, or "".
std::string StartOnFolder();

// The windows folder of a test: the data files at their default places, the
// record store's paths set to them.
class DataFolder {
public:
    explicit DataFolder(const std::string& folder);
    // The state, with the backups folder holding the fixture's set (under its
    // own name) and the CSV files the imports read; the export's file missing.
    void Write(const FileState& state) const;
    FileState Read() const;
    // What is in the folder beyond the files of a state and the lock files:
    // temporary files, unfinished sets, records of unfinished changes.
    std::vector<std::string> Leftovers() const;
    void RemoveLeftovers() const;
    // Descriptors of this process open on a file in the folder.
    int OpenHandles() const;
    const std::string& Path() const { return folder_; }

private:
    std::string folder_;
};

// Whether every backup set now in the folder is whole: a copy of the data
// files as they were before the operation or as a set of the fixture holds.
bool SetsAreWhole(const FileState& now, const FileState& fixture, const FileState& after);
