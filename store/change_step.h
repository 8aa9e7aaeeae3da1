// SPDX-License-Identifier: GPL-3.0-or-later
// One change to the data files made as one step, however many files it
// touches: a deletion of a company and its orders, a restore, an import. A
// kill or a failure at any point leaves every file as before the step or as
// after it, once the program next starts (or, in this run, before its next
// change): a record of the step (change_record.h), flushed beside the first
// data file before any of them changes, lets the next start finish it or
// take it back, and tell the person which.
//
// Two kinds of change make up a step:
// - a file replaced whole: the new content is written to a SafeFileWriter
//   for the data file and flushed (Prepare); Commit renames it over the data
//   file. Replacements happen in the order they were given.
// - records appended at the end of a data file (RecordAppender): the file's
//   length is taken before the step begins; until Commit the step can be
//   taken back by cutting the file back to it.
// A step may hold both: every append is on the disk before the first
// replacement takes effect. An import into both data files is two appends:
//
//     ChangeStep step("the import of 3 companies and 5 orders");
//     RecordAppender companies(CompanyDataFile(), step);
//     RecordAppender orders(OrderDataFile(), step);  // every file before Begin
//     if (!companies.Opened() || !orders.Opened() || !step.Begin()) return;
//     ... companies.Append(record), orders.Append(record) ...
//     if (!companies.Finish() || !orders.Finish()) return;  // the step goes back
//     if (step.Commit().done) ...
//
// Contract:
// - Begin writes the record for the appends; a step of replacements alone
//   writes its record in Commit. A record that cannot be written leaves the
//   files as they were, and the user is told.
// - Commit puts every change in place and removes the record. When a
//   replacement cannot be renamed, those before it stay in place, the rest
//   are dropped, and Commit says how many took effect; what that means is the
//   caller's to tell.
// - A step dropped before Commit, or one whose Commit failed before any
//   replacement, is taken back: appends cut back, new files removed. What
//   cannot be taken back now (the cut fails) stays in the record for the next
//   start or change, TakenBack() says so, and the run goes on viewing only.
// - Before any change begins, a record this run left is settled
//   (SettleUnfinishedChanges).
#pragma once

#include "platform/files.h"
#include "store/change_record.h"

#include <cstdint>
#include <string>
#include <vector>

class SafeFileWriter;

struct StepCommit {
    bool done = false;         // every change is in place
    int replaced = 0;          // the replacements in place, in the order given
    int error = 0;             // of the step that failed
    bool recordFailed = false; // the record of the step could not be written: nothing changed
};

class ChangeStep {
public:
    // `what` is what the person is told was under way when a later start
    // finishes or takes back the step ("the deletion of a company and its
    // orders"), Windows-1252.
    explicit ChangeStep(std::string what);
    ~ChangeStep();
    ChangeStep(const ChangeStep&) = delete;
    ChangeStep& operator=(const ChangeStep&) = delete;

    // A prepared writer that Commit renames over its file. It must stay alive
    // until the step is committed or dropped.
    void Replace(SafeFileWriter& file);
    // Records will be appended to the data file open as `file` (at `path`),
    // whose length is now `length`. False (the user told) when the file
    // cannot be looked at.
    bool WillAppend(HFILE file, const std::string& path, std::int64_t length);

    // Writes and flushes the record before the first append; false (the user
    // told, nothing changed) when it cannot be written.
    bool Begin();
    bool Begun() const { return begun_; }
    StepCommit Commit();
    // Takes the step back now; false when an append could not be cut back
    // (left for the next start or change, as the record says).
    bool TakeBack();
    // After a step that went back: whether every file is as it was.
    bool TakenBack() const { return takenBack_; }
    // Committed or taken back: nothing more is done.
    bool Finished() const { return finished_; }

private:
    bool WriteRecord(ChangeRecord::Stage stage);
    void RemoveRecord();

    ChangeRecord record_;
    std::vector<SafeFileWriter*> replacements_;
    std::string recordPath_;
    bool begun_ = false;
    bool recorded_ = false;
    bool finished_ = false;
    bool takenBack_ = true;
};

// At start (under the data-file lock) and before a change: finishes or takes
// back every step a record beside the data files names, and removes the
// record. Returns what the person is to be told ("" when there was none), and
// sets `settled` to whether every record could be dealt with. A record that
// is none of the program's is left alone and named: in the text, or in
// `leftAlone` when one is given (leftovers.h).
std::string FinishUnfinishedChanges(bool& settled, std::vector<std::string>* leftAlone = nullptr);
// Whether a record of a step lies beside either data file (of whatever kind:
// FinishUnfinishedChanges tells what it is).
bool ChangeOnRecord();
// Before a change in this run, before the files are read for it: true when
// no step of this run was left unsettled. Otherwise settles it now and tells
// what was done, with `refusal` added (null: nothing added), and gives false:
// the change asked for is not made, as the files may have changed under it
// (the caller shows them as they are).
bool SettleUnfinishedChanges(const char* refusal);
