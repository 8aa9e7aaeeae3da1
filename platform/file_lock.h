// SPDX-License-Identifier: GPL-3.0-or-later
// Locks on the data files, so that two copies of the program never change one
// file at once: another login on the same machine, or another machine that
// shares the folder.
//
// Contract:
// - LockDataFile takes an exclusive lock for the data file at `path` and holds
//   it until UnlockDataFile: an open file description lock (fcntl, or flock
//   where the file system has no such locks) on a lock file beside the data
//   file, named as the data file with ".lock" added. A shared folder passes
//   such locks on between machines as it passes the data file (NFS, SMB).
//   Links are followed first, so every name of one data file shares one lock.
// - The lock file names who holds the lock: user, host and process.
// - The system drops the lock when the holding process ends in any way, so a
//   lock file left by a copy that died holds nothing and is taken at once.
// - Never waits. When another holds the lock, `heldElsewhere` is set and
//   `holder` says who, as far as the lock file tells; when the lock could not
//   be taken for another reason (a folder the user may not write in), `error`
//   holds the errno value (FileErrorText gives its text).
// - The lock file stays when the lock is given back, then naming nobody.
// - A test can have every lock given without locking anything (seams.h).
#pragma once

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
