// SPDX-License-Identifier: GPL-3.0-or-later
// The lock on the two data files, taken at start-up and held for the life of
// the main window, so that no two copies of the program change them at once
// (platform/file_lock.h). A copy that finds them locked says who holds them
// and offers to open them for viewing only, or to end.
#pragma once

#include "platform/files.h"

#include <string>

// Takes the locks. When another copy holds one (or one cannot be taken), asks
// "Open the files for viewing only?": Yes gives viewing only (Store.ViewOnly,
// no lock held), No ends the program (false).
bool LockDataFiles();
// For a command, which asks nothing: takes the locks and gives "", or gives
// why they cannot be taken (who holds them), holding none.
std::string LockDataFilesWithoutAsking();
// Gives the locks back.
void UnlockDataFiles();
// After `file` (a new file made by CreateUniqueFile, still open) was renamed
// over the file at `path`: when that is a locked data file, its lock moves to
// the new file. Nothing for any other file.
void DataFileReplaced(const std::string& path, HFILE file);
// Whether this copy holds the locks (a command or a window that may change
// the files).
bool HoldsDataFileLocks();

// Viewing only from now on, for the reason given (shown on the hint line).
void StartViewingOnly(const char* reason);
