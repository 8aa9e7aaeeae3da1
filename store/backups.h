// SPDX-License-Identifier: GPL-3.0-or-later
// Backups of the data files, so that a deletion or a day's changes can be
// taken back. A backup set is one folder in the folder "backups" of the
// windows folder, named by the date and time it was made, holding a copy of
// the company file ("company.db") and of the order file ("order.db"). A set
// is written into a temporary folder, each copy flushed, and then renamed
// into place, so a set is whole or missing. The newest BackupCount sets are
// kept (VANTREL.INI; 20 when missing; 0 makes no backups and removes none).
//
// Someone else may be able to write in the windows folder: everything under
// "backups" is reached through folder handles (platform/folders.h), and no
// link is followed there. "backups" itself must be a folder of the user's; a
// set is a folder of the user's of the program's own name form, made no later
// than now, whose two copies are regular files of the user's in it. Anything
// else is not listed, pruned or restored, and is named to the user.
//
// A backup that fails is reported in the store's message box and the change
// it was to protect must not be made.
#pragma once

#include "platform/clock.h"
#include "platform/folders.h"

#include <cstdint>
#include <string>
#include <vector>

struct BackupSet {
    std::string folder; // full path
    std::string name;   // the folder's name in the backups folder
    LocalTime made;
    std::int64_t companies = -1; // records in the copies
    std::int64_t orders = -1;
};

// The folder "backups" of the windows folder.
std::string BackupsFolder();
// The backups folder opened (made first when `create`), or a handle not open
// and `error` set: ERROR_LINK_NOT_FOLLOWED for a link, ENOTDIR for another
// kind of file, ERROR_OWNED_BY_ANOTHER for a folder of another user.
FolderHandle OpenBackupsFolder(bool create, int& error);
// Every whole set, the newest first. What the folder holds under a set's
// name that is no set (a link, a set made in the future, copies that are no
// regular files) is added to `notOffered` ("20990101-000000: made in the
// future").
std::vector<BackupSet> ListBackupSets(std::vector<std::string>* notOffered = nullptr);

// Makes a set of both data files now and removes the oldest beyond
// BackupCount; true when backups are turned off.
bool BackUpDataFiles();
// Before a change of the data files: a set, unless backups are off or a set
// was made today already.
bool BackUpBeforeFirstChangeOfDay();
// Puts a set's copies in the place of the data files, after a set of the
// files as they are now (made also when backups are off). Both copies are
// prepared before either file is replaced, and both are replaced as one step
// (change_step.h).
bool RestoreBackupSet(const BackupSet& set);
