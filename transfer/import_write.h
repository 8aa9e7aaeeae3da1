// SPDX-License-Identifier: GPL-3.0-or-later
// An import plan put into the data files, all or nothing, as one step of the
// record store (change_step.h), so that a kill at any point leaves the files
// as they were, or with the whole import, once the program next starts. A
// file that only gains records has them appended in large blocks and
// flushed once (taken back by cutting the file back); a file whose records
// change is written anew beside itself, its changed records in their places
// and the new ones at its end, flushed, and put in place by a rename, the
// company file before the order file. Every append is on the disk before the
// first rename.
#pragma once

#include "transfer/import_plan.h"

enum class ImportWritten {
    Whole,
    Nothing,        // after a failure, which the user has been told; the files are as they were
    UntilNextStart, // the step could not even be taken back: the next start (or change) takes it back
    CompaniesOnly,  // the company file was put in place, the order file's rename failed (not yet told)
};
ImportWritten WriteImportPlan(const ImportPlan& plan);
