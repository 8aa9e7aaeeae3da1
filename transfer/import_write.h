// SPDX-License-Identifier: GPL-3.0-or-later
// An import plan put into the data files, all or nothing. Records only added
// to one file are appended in large blocks and flushed once (a failure cuts
// the file back). Otherwise each file that changes is written anew beside
// itself, its changed records in their places and the new ones at its end,
// flushed, and put in place by a rename, the company file first: a failure
// before the renames leaves both files as they were.
#pragma once

#include "transfer/import_plan.h"

// False after a failure, which the user has been told; the files are then as
// they were.
bool WriteImportPlan(const ImportPlan& plan);
