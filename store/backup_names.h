// SPDX-License-Identifier: GPL-3.0-or-later
// The names of backup sets: the date and time a set was made, sortable as
// text ("20260307-142205"), with "-2", "-3", ... for a second and third set
// made within the same second. The pure part of the backups.
#pragma once

#include "platform/clock.h"

#include <string>
#include <vector>

struct BackupSetName {
    LocalTime made;
    int sequence = 1; // 1 for the first set of its second
};

std::string BackupSetNameText(const BackupSetName& name);
// False for a name that is no set's (the folder may hold other things).
bool ParseBackupSetName(const std::string& text, BackupSetName& name);
// True when a was made before b.
bool MadeBefore(const BackupSetName& a, const BackupSetName& b);
// The name for a set made at `now`, unlike every name in `taken`.
BackupSetName NewBackupSetName(const LocalTime& now, const std::vector<std::string>& taken);
// "03/07/26 14:22:05", as the restore list and its question show it.
std::string BackupTimeText(const LocalTime& made);
