// SPDX-License-Identifier: GPL-3.0-or-later
// Data-file locks: an open file description lock on "<data file>.lock".
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/posix/lock_bytes.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/seams.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

struct DataFileLock {
    int file; // the lock file; -1: a lock a test had given without locking
    int data; // the data file itself; -1 when it could not be opened
};

namespace {

bool ignoreLocks = false;

// The byte locked in the lock file lies far past the lines that name the
// holder, so reading them never meets the lock (on SMB a lock bars reading the
// bytes it covers); earlier versions lock the same byte.
constexpr off_t LockFileBase = off_t{1} << 30;

std::string RealPathOf(const char* path) {
    std::string resolved = path != nullptr ? path : "";
    if (char* real = realpath(resolved.c_str(), nullptr)) {
        resolved = real;
        std::free(real);
    }
    return resolved;
}

std::string UserName(uid_t user) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(user, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr && found->pw_name)
        return found->pw_name;
    return std::to_string(user);
}

std::string HostName() {
    char name[256] = "";
    if (gethostname(name, sizeof name - 1) != 0)
        return "";
    return name;
}

// The lock file's lines: what a person who finds the file reads too.
void NameHolder(int file) {
    const std::string text = "Vantrel data file lock\nuser=" + UserName(getuid()) + "\nhost=" + HostName() +
                             "\nprocess=" + std::to_string(getpid()) + "\n";
    if (ftruncate(file, 0) == 0) {
        const ssize_t written = pwrite(file, text.data(), text.size(), 0);
        (void)written; // the lock holds without its names
    }
}

LockHolder ReadLines(int file) {
    char text[1024];
    const ssize_t got = pread(file, text, sizeof text - 1, 0);
    LockHolder holder;
    if (got <= 0)
        return holder;
    text[got] = '\0';
    for (char* line = std::strtok(text, "\n"); line != nullptr; line = std::strtok(nullptr, "\n")) {
        if (std::strncmp(line, "user=", 5) == 0)
            holder.user = line + 5;
        else if (std::strncmp(line, "host=", 5) == 0)
            holder.host = line + 5;
        else if (std::strncmp(line, "process=", 8) == 0)
            holder.process = std::strtol(line + 8, nullptr, 10);
    }
    return holder;
}

// Who holds the lock of a lock file (with `lines`) or of a data file. The
// holder's mark on the lock names its user and process at once; its lines,
// which it writes just after taking the lock, add its host. A holder of an
// earlier version has no mark: its lines alone name it.
LockHolder ReadHolder(int file, off_t base, bool lines) {
    unsigned user = 0;
    long process = 0;
    const bool marked = ReadLockHolder(file, base, user, process);
    for (int attempt = 0; lines && attempt < 1000; ++attempt) {
        const LockHolder named = ReadLines(file);
        if (marked ? named.process == process : named.process > 0 || !named.user.empty())
            return named;
        sched_yield(); // the holder is between taking the lock and naming itself
    }
    LockHolder holder;
    if (marked) {
        holder.user = UserName(static_cast<uid_t>(user));
        holder.process = process;
    }
    return holder;
}

// The lock file, for reading and writing where it may be; else for reading
// only, with `readOnly` the reason it may not be written (a folder of another
// user's, a read-only file system), 0 when it may.
int OpenLockFile(const std::string& path, int& readOnly) {
    constexpr int Flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    readOnly = 0;
    int file = open(path.c_str(), O_RDWR | O_CREAT | Flags, 0666);
    if (file < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        readOnly = errno;
        file = open(path.c_str(), O_RDONLY | Flags);
        if (file < 0)
            errno = readOnly;
    }
    return file;
}

// The data file itself, for its own lock: -1 when there is none to lock (a
// missing file, one of another kind, which the record store reports itself).
int OpenDataFile(const std::string& path, bool& writable) {
    constexpr int Flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    writable = true;
    int file = open(path.c_str(), O_RDWR | Flags);
    if (file < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        writable = false;
        file = open(path.c_str(), O_RDONLY | Flags);
    }
    struct stat info {};
    if (file >= 0 && (fstat(file, &info) != 0 || !S_ISREG(info.st_mode))) {
        close(file);
        file = -1;
    }
    return file;
}

void GiveBack(int lockFile) {
    // Closing the last descriptor of the description gives the lock back.
    if (ftruncate(lockFile, 0) != 0) {
        // the lock goes all the same; its lines then name the last holder
    }
    close(lockFile);
}

} // namespace

DataFileLockResult LockDataFile(const char* path) {
    DataFileLockResult result;
    if (ignoreLocks) {
        result.lock = new DataFileLock{-1, -1};
        return result;
    }
    const std::string data = RealPathOf(path);
    int readOnly = 0;
    const int file = OpenLockFile(data + ".lock", readOnly);
    const bool writable = readOnly == 0;
    if (file < 0) {
        result.error = errno;
        return result;
    }
    struct stat info {};
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = S_ISDIR(info.st_mode) ? EISDIR : ERROR_NOT_REGULAR_FILE;
        close(file);
        return result;
    }
    // Whoever may change the data file may lock it: a lock file made here
    // gets the data file's access rights (a chmod by another owner fails and
    // leaves them as they are).
    struct stat dataInfo {};
    if (writable && info.st_size == 0 && stat(data.c_str(), &dataInfo) == 0)
        fchmod(file, dataInfo.st_mode & 0666);
    const int error = writable ? TakeLockBase(file, LockFileBase, false, true)
                               : (LockBaseHeld(file, LockFileBase, true) ? EAGAIN : readOnly);
    if (error != 0) {
        result.heldElsewhere = error == EAGAIN;
        if (result.heldElsewhere)
            result.holder = ReadHolder(file, LockFileBase, true);
        else
            result.error = error;
        close(file);
        return result;
    }
    MarkLockHolder(file, LockFileBase);
    NameHolder(file);

    // The data file is locked as well, so that a lock file removed (or one
    // the other copy made anew under the same name) lets no second copy in.
    bool dataWritable = true;
    const int dataFile = OpenDataFile(data, dataWritable);
    if (dataFile >= 0) {
        if (TakeLockBase(dataFile, InUseBase, !dataWritable) == EAGAIN) {
            result.heldElsewhere = true;
            result.holder = ReadHolder(dataFile, InUseBase, false);
            close(dataFile);
            GiveBack(file);
            return result;
        }
        MarkLockHolder(dataFile, InUseBase);
    }
    result.lock = new DataFileLock{file, dataFile};
    return result;
}

void UnlockDataFile(HDATALOCK lock) {
    if (lock == nullptr)
        return;
    if (lock->data >= 0)
        close(lock->data);
    if (lock->file >= 0)
        GiveBack(lock->file);
    delete lock;
}

void MoveDataFileLock(HDATALOCK lock, HFILE replacement) {
    if (lock == nullptr || lock->file < 0 || replacement == HFILE_ERROR)
        return;
    const int kept = fcntl(replacement, F_DUPFD_CLOEXEC, 0);
    if (kept < 0)
        return;
    // The new file was marked in use when it was made; taking the mark again
    // is for one whose mark could not be taken then.
    TakeLockBase(kept, InUseBase);
    MarkLockHolder(kept, InUseBase);
    if (lock->data >= 0)
        close(lock->data);
    lock->data = kept;
}

namespace {
void ForgetIgnoringAtReset() {
    ignoreLocks = false;
}
} // namespace

void IgnoreDataFileLocks(bool ignore) {
    static const bool hooked = (AddTestResetHook(ForgetIgnoringAtReset), true);
    (void)hooked;
    ignoreLocks = ignore;
}
