// SPDX-License-Identifier: GPL-3.0-or-later
// Data-file locks: an open file description lock on "<data file>.lock".
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/seams.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

struct DataFileLock {
    int file; // -1: a lock a test had given without locking
};

namespace {

bool ignoreLocks = false;

// The byte locked lies far past the lines that name the holder, so reading
// them never meets the lock (on SMB a lock bars reading the bytes it covers).
constexpr off_t LockedByte = off_t{1} << 30;

struct flock LockRange(short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = LockedByte;
    range.l_len = 1;
    return range;
}

std::string RealPathOf(const char* path) {
    std::string resolved = path != nullptr ? path : "";
    if (char* real = realpath(resolved.c_str(), nullptr)) {
        resolved = real;
        std::free(real);
    }
    return resolved;
}

std::string UserName() {
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr && found->pw_name)
        return found->pw_name;
    return std::to_string(getuid());
}

std::string HostName() {
    char name[256] = "";
    if (gethostname(name, sizeof name - 1) != 0)
        return "";
    return name;
}

// The lock file's lines: what a person who finds the file reads too.
void NameHolder(int file) {
    const std::string text = "Vantrel data file lock\nuser=" + UserName() + "\nhost=" + HostName() +
                             "\nprocess=" + std::to_string(getpid()) + "\n";
    if (ftruncate(file, 0) == 0) {
        const ssize_t written = pwrite(file, text.data(), text.size(), 0);
        (void)written; // the lock holds without its names
    }
}

LockHolder ReadHolder(int file) {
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

// Takes the lock without waiting: 0, or the errno value (EAGAIN: held).
int TakeLock(int file) {
    struct flock range = LockRange(F_WRLCK);
    if (fcntl(file, F_OFD_SETLK, &range) == 0)
        return 0;
    if (errno == EAGAIN || errno == EACCES)
        return EAGAIN;
    if (errno != EINVAL)
        return errno;
    // A file system without open file description locks.
    if (flock(file, LOCK_EX | LOCK_NB) == 0)
        return 0;
    return errno == EWOULDBLOCK ? EAGAIN : errno;
}

bool HeldByAnother(int file) {
    struct flock range = LockRange(F_WRLCK);
    return fcntl(file, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

int OpenLockFile(const std::string& path, bool& writable) {
    constexpr int Flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    writable = true;
    int file = open(path.c_str(), O_RDWR | O_CREAT | Flags, 0666);
    if (file < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        const int error = errno;
        writable = false;
        file = open(path.c_str(), O_RDONLY | Flags);
        if (file < 0)
            errno = error;
    }
    return file;
}

} // namespace

DataFileLockResult LockDataFile(const char* path) {
    DataFileLockResult result;
    if (ignoreLocks) {
        result.lock = new DataFileLock{-1};
        return result;
    }
    const std::string data = RealPathOf(path);
    bool writable = true;
    const int file = OpenLockFile(data + ".lock", writable);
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
    const int error = writable ? TakeLock(file) : (HeldByAnother(file) ? EAGAIN : EACCES);
    if (error != 0) {
        result.heldElsewhere = error == EAGAIN;
        if (result.heldElsewhere)
            result.holder = ReadHolder(file);
        else
            result.error = error;
        close(file);
        return result;
    }
    NameHolder(file);
    result.lock = new DataFileLock{file};
    return result;
}

void UnlockDataFile(HDATALOCK lock) {
    if (lock == nullptr)
        return;
    if (lock->file >= 0) {
        // Closing the last descriptor of the description gives the lock back.
        if (ftruncate(lock->file, 0) != 0) {
            // the lock goes all the same; its lines then name the last holder
        }
        close(lock->file);
    }
    delete lock;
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
