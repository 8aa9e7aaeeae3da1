// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/lock_bytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A process number takes fewer bits than this (the largest pid_max is 2^22).
constexpr int ProcessBits = 23;

struct flock Range(short type, off_t start, off_t length) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return range;
}

off_t MarkOf(off_t base, unsigned user, long process) {
    return base + 1 + (static_cast<off_t>(user) << ProcessBits) + static_cast<off_t>(process);
}

} // namespace

int TakeLockBase(int file, off_t base, bool shared, bool wholeFile) {
    struct flock range = Range(shared ? F_RDLCK : F_WRLCK, base, 1);
    if (fcntl(file, F_OFD_SETLK, &range) == 0)
        return 0;
    if (errno == EAGAIN || errno == EACCES)
        return EAGAIN;
    if ((errno != EINVAL && errno != EOVERFLOW) || !wholeFile)
        return errno;
    // A file system without open file description locks, or without ranges that far.
    if (flock(file, (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0)
        return 0;
    return errno == EWOULDBLOCK ? EAGAIN : errno;
}

bool LockBaseHeld(int file, off_t base, bool wholeFile) {
    struct flock range = Range(F_WRLCK, base, 1);
    if (fcntl(file, F_OFD_GETLK, &range) == 0)
        return range.l_type != F_UNLCK;
    if ((errno != EINVAL && errno != EOVERFLOW) || !wholeFile)
        return false;
    // flock has no question to ask: taking the lock and giving it back is one.
    if (flock(file, LOCK_SH | LOCK_NB) != 0)
        return errno == EWOULDBLOCK;
    flock(file, LOCK_UN);
    return false;
}

void MarkLockHolder(int file, off_t base) {
    struct flock range = Range(F_RDLCK, MarkOf(base, getuid(), getpid()), 1);
    if (fcntl(file, F_OFD_SETLK, &range) != 0) {
        // the lock holds without its mark; the lock file's lines still name the holder
    }
}

bool ReadLockHolder(int file, off_t base, unsigned& user, long& process) {
    // The marks are read locks: asking for a write lock over all of them
    // finds one that another open file holds.
    struct flock range = Range(F_WRLCK, base + 1, 0);
    if (fcntl(file, F_OFD_GETLK, &range) != 0 || range.l_type == F_UNLCK || range.l_len != 1 ||
        range.l_start <= base + 1)
        return false;
    const off_t mark = range.l_start - base - 1;
    user = static_cast<unsigned>(mark >> ProcessBits);
    process = static_cast<long>(mark & ((off_t{1} << ProcessBits) - 1));
    return process > 0;
}
