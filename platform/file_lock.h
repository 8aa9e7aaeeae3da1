// SPDX-License-Identifier: GPL-3.0-or-later
// Locks on the data files, so that two copies of the program never change one
// file at once: another login on the same machine, or another machine that
// shares the folder.
//
// Contract:
// - LockDataFile takes an exclusive lock for the data file at `path` and holds
//   it until UnlockDataFile: an open file description lock (fcntl, or flock
//   where the file system has no such locks) on a lock file beside the data
//   file, named as the data file with ".lock" added, and one on the data file
//   itself (where the file system has open file description locks), so that
//   removing the lock file lets no second holder in. A shared
//   folder passes such locks on between machines as it passes the data file
//   (NFS, SMB). Links are followed first, so every name of one data file
//   shares one lock. A data file that may only be read gets a shared lock,
//   which still keeps every other holder out.
// - Who holds the lock is told: the lock file's lines name the user, host and
//   process, and a mark held with the lock names the user and process even
//   before the lines are written, or when the lock file was removed.
// - The system drops the lock when the holding process ends in any way, so a
//   lock file left by a copy that died holds nothing and is taken at once.
// - Never waits. When another holds the lock, `heldElsewhere` is set and
//   `holder` says who, as far as the lock file tells; when the lock could not
//   be taken for another reason (a folder the user may not write in, a
//   read-only file system), `error` holds the system's errno value for it
//   (FileErrorText gives its text).
// - The lock file stays when the lock is given back, then naming nobody.
// - A test can have every lock given without locking anything (seams.h).
#pragma once

#include "platform/files.h"

#include <string>

struct DataFileLock;
using HDATALOCK = DataFileLock*;

struct LockHolder {
    std::string user;
    std::string host;
    long process = 0;
};

struct DataFileLockResult {
    HDATALOCK lock = nullptr; // null when not taken
    bool heldElsewhere = false;
    LockHolder holder;
    int error = 0;
};

DataFileLockResult LockDataFile(const char* path);
void UnlockDataFile(HDATALOCK lock);
// After a file made by CreateUniqueFile (still open) was renamed over the
// locked data file: the data file's own lock moves to it. Such a file is
// locked as it is made, so no moment passes with the file in place unlocked.
void MoveDataFileLock(HDATALOCK lock, HFILE replacement);
