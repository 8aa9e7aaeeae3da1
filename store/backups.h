// SPDX-License-Identifier: GPL-3.0-or-later
// Backups of the data files, so that a deletion or a day's changes can be
// taken back. A backup set is one folder in the folder "backups" of the
// windows folder, named by the date and time it was made, holding a copy of
// the company file ("company.db") and of the order file ("order.db"). A set
// is written into a temporary folder, each copy flushed, and then renamed
// into place, so a set is whole or missing. The newest BackupCount sets are
// kept (VANTREL.INI; 20 when missing; 0 makes no backups and removes none).
//
// A backup that fails is reported in the store's message box and the change
// it was to protect must not be made.
#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <string>
#include <vector>

struct BackupSet {
    std::string folder; // full path
    LocalTime made;
    std::int64_t companies = -1; // records in the copies; -1 when a copy cannot be read
    std::int64_t orders = -1;
};

// The folder "backups" of the windows folder.
std::string BackupsFolder();
// Every whole set, the newest first.
std::vector<BackupSet> ListBackupSets();

// Makes a set of both data files now and removes the oldest beyond
// BackupCount; true when backups are turned off.
bool BackUpDataFiles();
// Before a change of the data files: a set, unless backups are off or a set
// was made today already.
bool BackUpBeforeFirstChangeOfDay();
// Puts a set's copies in the place of the data files, after a set of the
// files as they are now (made also when backups are off). Both copies are
// prepared before either file is replaced.
bool RestoreBackupSet(const BackupSet& set);
