// SPDX-License-Identifier: GPL-3.0-or-later
// Internal to platform/posix: the byte-range locks that say a file is in use,
// and who uses it. Open file description locks (fcntl F_OFD_*), so that no
// other descriptor of the same file, in this process or another, gives them
// back when it is closed.
//
// A lock has a base byte, held alone by whoever uses the file, and holder
// marks past it: one byte for each user and process, held by the holder as
// well, so that who holds the lock is read from the lock itself (a lock file
// whose lines are not written yet, or that was removed, still tells).
#pragma once

#include <sys/types.h>

// The base of the lock on the data files themselves, and on every temporary
// file while it is written: far past any end a file of records reaches, so
// the lock never covers a byte that is read (on SMB a lock bars reading the
// bytes it covers).
constexpr off_t InUseBase = off_t{1} << 62;

// Takes the base byte for this open file without waiting: 0, EAGAIN when
// another open file holds it, or another errno value. `shared` for a file
// open for reading only. Where the file system has no open file description
// locks, `wholeFile` takes an flock instead; never on a file whose bytes are
// read (a data file, a temporary file): on SMB such a lock may bar reading
// the whole file.
int TakeLockBase(int file, off_t base, bool shared = false, bool wholeFile = false);
// Whether another open file holds the base byte (or, with `wholeFile`, the
// flock of a file system without open file description locks).
bool LockBaseHeld(int file, off_t base, bool wholeFile = false);
// Marks the lock taken as this user's and process's (nothing where the file
// system keeps no ranges).
void MarkLockHolder(int file, off_t base);
// The user and process whose mark another open file holds; false when none
// can be read.
bool ReadLockHolder(int file, off_t base, unsigned& user, long& process);
