// SPDX-License-Identifier: GPL-3.0-or-later
// File access over POSIX descriptors, with the fault seam that lets a test make
// any one call (or every call from one on) fail with a chosen error.
#include "platform/files.h"
#include "platform/posix/file_seam.h"
#include "platform/posix/lock_bytes.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/seams.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

thread_local int lastError = 0;

struct Fault {
    long long firstCall = 0; // absolute call number; 0: none
    int error = 0;
    bool andAfter = false;
};

struct FaultSeam {
    long long calls = 0;
    long long killAt = 0; // absolute call number that ends the process; 0: none
    std::map<std::string, long long> callsOf;
    Fault any;
    std::map<std::string, Fault> ofKind;
};

FaultSeam& Seam() {
    static FaultSeam seam;
    return seam;
}

// File calls come from more than one thread (a search reads on several), so
// the seam's counts are kept under one lock.
std::mutex& SeamLock() {
    static std::mutex lock;
    return lock;
}

bool Hits(const Fault& fault, long long call) {
    if (fault.firstCall == 0)
        return false;
    return fault.andAfter ? call >= fault.firstCall : call == fault.firstCall;
}

// Counts the call and says whether the seam makes it fail; a failing call sets
// the error it fails with.
bool Faulted(const char* kind) {
    const std::lock_guard<std::mutex> locked(SeamLock());
    FaultSeam& seam = Seam();
    const long long call = ++seam.calls;
    if (call == seam.killAt)
        kill(getpid(), SIGKILL);
    const long long callOfKind = ++seam.callsOf[kind];
    int error = 0;
    if (Hits(seam.any, call))
        error = seam.any.error;
    if (auto found = seam.ofKind.find(kind); found != seam.ofKind.end() && Hits(found->second, callOfKind))
        error = found->second.error;
    if (error == 0)
        return false;
    errno = error;
    lastError = error;
    return true;
}

// Records the system's error after a call that failed.
template <typename T>
T Failed(T result) {
    lastError = errno;
    return result;
}

int OpenFlags(int mode) {
    switch (mode & 3) {
    case OF_WRITE:
        return O_WRONLY;
    case OF_READWRITE:
        return O_RDWR;
    default:
        return O_RDONLY;
    }
}

// The error that refuses a file of this kind, or 0 for a regular file.
int KindError(mode_t mode) {
    if (S_ISREG(mode))
        return 0;
    return S_ISDIR(mode) ? EISDIR : ERROR_NOT_REGULAR_FILE;
}

} // namespace

// Opens a regular file only. The kind is looked at before the open, and the
// open never waits (O_NONBLOCK: a FIFO without a writer, a device), so a FIFO
// put in place meanwhile cannot hang the program; the open file is looked at
// again. Returns the descriptor, or -1 with errno set.
int OpenRegularAt(int folder, const char* name, int flags, mode_t mode, bool followLinks) {
    struct stat info {};
    if (fstatat(folder, name, &info, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(info.st_mode)) {
            errno = ELOOP;
            return -1;
        }
        if (const int error = KindError(info.st_mode)) {
            errno = error;
            return -1;
        }
    }
    const int file =
        openat(folder, name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW), mode);
    if (file < 0)
        return -1;
    int error = fstat(file, &info) == 0 ? KindError(info.st_mode) : errno;
    const int status = fcntl(file, F_GETFL);
    if (error == 0 && (status < 0 || fcntl(file, F_SETFL, status & ~O_NONBLOCK) < 0))
        error = errno;
    if (error != 0) {
        close(file);
        errno = error;
        return -1;
    }
    return file;
}

// A new file under `prefix` and six random letters or digits, made with
// O_EXCL: another name is tried while the one picked exists.
int CreateUniqueAt(int folder, const std::string& prefix, std::string& name) {
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(getpid())};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string made = prefix;
        for (int i = 0; i < 6; ++i)
            made += Letters[random() % (sizeof Letters - 1)];
        // Private until its maker gives it the rights of the file it stands
        // for, so that nobody opens it meanwhile; marked in use while it is
        // open, so that a clean-up tells it from one a crash left.
        const int file = openat(folder, made.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file >= 0) {
            TakeLockBase(file, InUseBase);
            name = made;
            return file;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

namespace {

int OpenRegular(const char* path, int flags, mode_t mode = 0) {
    return OpenRegularAt(AT_FDCWD, path, flags, mode, true);
}

int CreateUnique(const std::string& prefix, std::string& path) {
    return CreateUniqueAt(AT_FDCWD, prefix, path);
}

std::string FolderOf(const char* path) {
    const std::string text(path);
    const auto slash = text.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return text.substr(0, slash);
}

bool MakeFolders(const std::string& folder) {
    if (folder.empty())
        return false;
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    const auto slash = folder.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash)))
        return false;
    // Only the user reaches the folders made for the program's data, as the XDG
    // base directory rules ask of folders made under the data home.
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

std::string ChosenWindowsFolder() {
    if (const char* own = std::getenv("VANTREL_WINDIR"); own && *own)
        return own;
    // A relative data home is none, as the XDG base directory rules say: it
    // would name another folder from every current folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/vantrel";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/vantrel";
}

} // namespace

bool FileCallFails(const char* kind) {
    return Faulted(kind);
}

// ---- the fault seam ----------------------------------------------------------------

namespace {
// A fault a test forgot to clear must not reach the next test.
void ForgetFaultsAtReset() {
    static const bool hooked = (AddTestResetHook(ClearFileFaults), true);
    (void)hooked;
}
} // namespace

void FailFileCall(int nth, int error, bool andAfter) {
    ForgetFaultsAtReset();
    const std::lock_guard<std::mutex> locked(SeamLock());
    FaultSeam& seam = Seam();
    seam.any = Fault{seam.calls + nth, error, andAfter};
}

void FailFileCallOf(const char* kind, int nth, int error, bool andAfter) {
    ForgetFaultsAtReset();
    const std::lock_guard<std::mutex> locked(SeamLock());
    FaultSeam& seam = Seam();
    seam.ofKind[kind] = Fault{seam.callsOf[kind] + nth, error, andAfter};
}

void KillAtFileCall(int nth) {
    ForgetFaultsAtReset();
    const std::lock_guard<std::mutex> locked(SeamLock());
    FaultSeam& seam = Seam();
    seam.killAt = seam.calls + nth;
}

void ClearFileFaults() {
    const std::lock_guard<std::mutex> locked(SeamLock());
    Seam() = FaultSeam{};
}

int FileCallCountOf(const char* kind) {
    const std::lock_guard<std::mutex> locked(SeamLock());
    const auto counted = Seam().callsOf.find(kind);
    return counted != Seam().callsOf.end() ? static_cast<int>(counted->second) : 0;
}

int FileCallCount() {
    const std::lock_guard<std::mutex> locked(SeamLock());
    return static_cast<int>(Seam().calls);
}

// ---- the calls ------------------------------------------------------------------------

HFILE _lopen(const char* path, int mode) {
    if (Faulted("_lopen"))
        return HFILE_ERROR;
    const int file = OpenRegular(path, OpenFlags(mode));
    return file < 0 ? Failed(HFILE_ERROR) : file;
}

HFILE OpenStreamToRead(const char* path) {
    if (Faulted("OpenStream"))
        return HFILE_ERROR;
    const auto kindError = [](mode_t mode) {
        if (S_ISFIFO(mode) || S_ISCHR(mode))
            return 0;
        return S_ISDIR(mode) ? EISDIR : ERROR_NOT_REGULAR_FILE;
    };
    // Looked at before the open, so that a socket or a folder is never opened.
    struct stat info {};
    if (stat(path, &info) != 0)
        return Failed(HFILE_ERROR);
    if (const int error = kindError(info.st_mode)) {
        errno = error;
        return Failed(HFILE_ERROR);
    }
    int file = -1;
    do
        file = open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC);
    while (file < 0 && errno == EINTR);
    if (file < 0)
        return Failed(HFILE_ERROR);
    // What was opened may have been put in place after the look.
    const int error = fstat(file, &info) == 0 ? kindError(info.st_mode) : errno;
    if (error != 0) {
        close(file);
        errno = error;
        return Failed(HFILE_ERROR);
    }
    return file;
}

HFILE _lcreat(const char* path, int /*attributes*/) {
    if (Faulted("_lcreat"))
        return HFILE_ERROR;
    const int file = OpenRegular(path, O_RDWR | O_CREAT | O_TRUNC, 0666);
    return file < 0 ? Failed(HFILE_ERROR) : file;
}

std::string TemporaryPrefixOf(const std::string& path) {
    constexpr std::size_t LongestName = 255;
    constexpr std::size_t Room = LongestName - 1 - 6; // "~" and six letters and digits
    const std::size_t slash = path.rfind('/');
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    std::size_t end = path.size();
    if (end - name > Room) {
        end = name + Room;
        // A UTF-8 character is kept whole or left out, never cut in two.
        while (end > name && (static_cast<unsigned char>(path[end]) & 0xC0) == 0x80)
            --end;
    }
    return path.substr(0, end) + "~";
}

HFILE CreateUniqueFile(const char* prefix, std::string& path) {
    if (Faulted("CreateUniqueFile"))
        return HFILE_ERROR;
    const int file = CreateUnique(prefix, path);
    return file < 0 ? Failed(HFILE_ERROR) : file;
}

namespace {

// Reads until `count` bytes are in or the file ends; `readSome(at, size,
// done)` is one read(2) or pread(2) of `size` bytes into `at`.
template <typename ReadSome>
long ReadFully(void* buffer, long count, ReadSome readSome) {
    auto* bytes = static_cast<char*>(buffer);
    long done = 0;
    while (done < count) {
        const ssize_t got = readSome(bytes + done, static_cast<size_t>(count - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Failed(HFILE_ERROR);
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

} // namespace

long _lread(HFILE file, void* buffer, long count) {
    if (Faulted("_lread"))
        return HFILE_ERROR;
    return ReadFully(buffer, count, [file](char* at, size_t size, long) { return read(file, at, size); });
}

long ReadFileAt(HFILE file, std::int64_t offset, void* buffer, long count) {
    if (Faulted("_lread"))
        return HFILE_ERROR;
    return ReadFully(buffer, count, [file, offset](char* at, size_t size, long done) {
        return pread(file, at, size, static_cast<off_t>(offset + done));
    });
}

long _lwrite(HFILE file, const void* buffer, long count) {
    if (Faulted("_lwrite"))
        return HFILE_ERROR;
    const auto* bytes = static_cast<const char*>(buffer);
    long done = 0;
    while (done < count) {
        const ssize_t put = write(file, bytes + done, static_cast<size_t>(count - done));
        if (put < 0 && errno == EINTR)
            continue;
        // The error is kept also when a part was written (a disk that filled,
        // a file size limit reached): the caller that finds the count short
        // tells it.
        if (put < 0)
            return done > 0 ? Failed(done) : Failed(HFILE_ERROR);
        done += put;
    }
    return done;
}

std::int64_t _llseek(HFILE file, std::int64_t offset, int origin) {
    if (Faulted("_llseek"))
        return -1;
    const int whence = origin == FILE_END ? SEEK_END : origin == FILE_CURRENT ? SEEK_CUR : SEEK_SET;
    const off_t at = lseek(file, static_cast<off_t>(offset), whence);
    return at < 0 ? Failed<std::int64_t>(-1) : static_cast<std::int64_t>(at);
}

HFILE _lclose(HFILE file) {
    const bool faulted = Faulted("_lclose");
    // The descriptor is given back even when the seam fails the call.
    const int result = close(file);
    if (faulted)
        return HFILE_ERROR;
    return result < 0 ? Failed(HFILE_ERROR) : 0;
}

BOOL _lflush(HFILE file) {
    if (Faulted("_lflush"))
        return FALSE;
    return fsync(file) == 0 ? TRUE : Failed(FALSE);
}

void StartFlushing(HFILE file) {
    // Where the system has no such call, _lflush does it all.
    sync_file_range(file, 0, 0, SYNC_FILE_RANGE_WRITE);
}

std::int64_t FileLength(HFILE file) {
    if (Faulted("FileLength"))
        return -1;
    struct stat info {};
    if (fstat(file, &info) != 0)
        return Failed<std::int64_t>(-1);
    return static_cast<std::int64_t>(info.st_size);
}

BOOL SetFileLength(HFILE file, std::int64_t length) {
    if (Faulted("SetFileLength"))
        return FALSE;
    return ftruncate(file, static_cast<off_t>(length)) == 0 ? TRUE : Failed(FALSE);
}

HFILE OpenFile(const char* path, OFSTRUCT* status, int mode) {
    int error = 0;
    if (Faulted("OpenFile"))
        error = errno;
    else if ((mode & OF_DELETE) == 0)
        error = lastError = EINVAL;
    else if (unlink(path) != 0)
        error = Failed(errno);
    if (status)
        status->nErrCode = error;
    return error == 0 ? 1 : HFILE_ERROR;
}

BOOL RenameFile(const char* from, const char* to) {
    if (Faulted("RenameFile"))
        return FALSE;
    return rename(from, to) == 0 ? TRUE : Failed(FALSE);
}

namespace {

bool SyncFolderOf(const char* path) {
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool flushed = fsync(folder) == 0;
    const int error = errno;
    close(folder);
    errno = error;
    return flushed;
}

} // namespace

BOOL FlushFolder(const char* path) {
    if (Faulted("FlushFolder"))
        return FALSE;
    return SyncFolderOf(path) ? TRUE : Failed(FALSE);
}

UINT ResolveFilePath(const char* path, char* buffer, UINT size) {
    if (buffer == nullptr || size == 0)
        return 0;
    std::string resolved = path != nullptr ? path : "";
    if (char* real = realpath(resolved.c_str(), nullptr)) {
        resolved = real;
        std::free(real);
    }
    const std::size_t length = std::min<std::size_t>(resolved.size(), size - 1);
    std::memcpy(buffer, resolved.data(), length);
    buffer[length] = '\0';
    return static_cast<UINT>(length);
}

namespace {

bool CopyBytes(int source, int target) {
    static constexpr size_t BlockSize = 1 << 20;
    std::string block(BlockSize, '\0');
    for (;;) {
        const ssize_t got = read(source, block.data(), BlockSize);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        ssize_t done = 0;
        while (done < got) {
            const ssize_t put = write(target, block.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return false;
            done += put;
        }
    }
}

} // namespace

bool CopyIntoFolder(const char* from, int folder, const char* name) {
    const int source = OpenRegular(from, O_RDONLY);
    if (source < 0) {
        lastError = errno;
        return false;
    }
    // The copy goes to a new file beside the target and takes its place whole:
    // a copy that fails (a full disk) leaves the target as it was.
    std::string temporary;
    const int target = CreateUniqueAt(folder, TemporaryPrefixOf(name), temporary);
    if (target < 0) {
        lastError = errno;
        close(source);
        return false;
    }
    // The copy is as private as the file (a file system without modes keeps
    // its own); until then it is private to the user.
    struct stat info {};
    if (fstat(source, &info) == 0)
        fchmod(target, info.st_mode & 07777);
    bool copied = CopyBytes(source, target) && fsync(target) == 0;
    if (!copied)
        lastError = errno;
    close(source);
    // Renamed while it is open, so that it is in use until it is in place.
    if (copied && renameat(folder, temporary.c_str(), folder, name) != 0) {
        lastError = errno;
        copied = false;
    }
    if (!copied)
        unlinkat(folder, temporary.c_str(), 0);
    // The bytes are on the disk since the flush; a failed close loses none.
    close(target);
    if (copied)
        fsync(folder);
    return copied;
}

BOOL CopyWholeFile(const char* from, const char* to) {
    if (Faulted("CopyWholeFile"))
        return FALSE;
    const std::string target(to);
    const auto slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const int folder = open(FolderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return Failed(FALSE);
    const bool copied = CopyIntoFolder(from, folder, name.c_str());
    close(folder);
    return copied ? TRUE : FALSE;
}

BOOL CreateFolder(const char* path) {
    if (Faulted("CreateFolder"))
        return FALSE;
    if (mkdir(path, 0700) == 0)
        return TRUE;
    struct stat info {};
    if (errno == EEXIST && stat(path, &info) == 0 && S_ISDIR(info.st_mode))
        return TRUE;
    return Failed(FALSE);
}

BOOL ListFolder(const char* path, std::vector<std::string>& names) {
    names.clear();
    if (Faulted("ListFolder"))
        return FALSE;
    DIR* folder = opendir(path);
    if (folder == nullptr)
        return Failed(FALSE);
    errno = 0;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
        errno = 0;
    }
    const int error = errno;
    closedir(folder);
    if (error != 0) {
        lastError = error;
        names.clear();
        return FALSE;
    }
    return TRUE;
}

BOOL RemoveFolder(const char* path) {
    if (Faulted("RemoveFolder"))
        return FALSE;
    return rmdir(path) == 0 ? TRUE : Failed(FALSE);
}

namespace {

// The rights a new file gets from the umask, read without changing it (umask(2)
// would, for every thread at once).
mode_t UsualRights() {
    mode_t mask = 022;
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "Umask:", 6) == 0)
                mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
        std::fclose(status);
    }
    return 0666 & ~mask;
}

void FactsOf(const struct stat& info, FileFacts& facts) {
    facts.kind = S_ISREG(info.st_mode)   ? FileKind::File
                 : S_ISDIR(info.st_mode) ? FileKind::Folder
                 : S_ISLNK(info.st_mode) ? FileKind::Link
                                         : FileKind::Other;
    facts.device = static_cast<std::uint64_t>(info.st_dev);
    facts.inode = static_cast<std::uint64_t>(info.st_ino);
    facts.length = static_cast<std::int64_t>(info.st_size);
    facts.rights = static_cast<unsigned>(info.st_mode & 07777);
    facts.ownedByUser = info.st_uid == geteuid();
    facts.owner = static_cast<unsigned>(info.st_uid);
    facts.names = static_cast<unsigned>(info.st_nlink);
}

} // namespace

BOOL CopyFileAccess(const char* from, HFILE to) {
    if (Faulted("CopyFileAccess"))
        return FALSE;
    struct stat info {};
    if (stat(from, &info) != 0) {
        // A file made anew gets the usual rights.
        if (errno != ENOENT || fchmod(to, UsualRights()) != 0)
            return Failed(FALSE);
        return TRUE;
    }
    if (fchmod(to, info.st_mode & 07777) != 0)
        return Failed(FALSE);
    return TRUE;
}

BOOL NarrowFileAccess(const char* from, HFILE to) {
    if (Faulted("NarrowFileAccess"))
        return FALSE;
    struct stat source {};
    struct stat target {};
    // Nothing to be as private as: what reads the file says why it is missing.
    if (stat(from, &source) != 0 && errno == ENOENT)
        return TRUE;
    if (stat(from, &source) != 0 || fstat(to, &target) != 0 || fchmod(to, target.st_mode & source.st_mode & 07777) != 0)
        return Failed(FALSE);
    return TRUE;
}

void FactsFromStat(const struct stat& info, FileFacts& facts) {
    FactsOf(info, facts);
}

BOOL FactsOfFile(HFILE file, FileFacts& facts) {
    if (Faulted("FactsOfFile"))
        return FALSE;
    struct stat info {};
    if (fstat(file, &info) != 0)
        return Failed(FALSE);
    FactsOf(info, facts);
    return TRUE;
}

BOOL FactsOfPath(const char* path, FileFacts& facts) {
    if (Faulted("FactsOfPath"))
        return FALSE;
    struct stat info {};
    if (lstat(path, &info) != 0)
        return Failed(FALSE);
    FactsOf(info, facts);
    return TRUE;
}

BOOL FileInUse(HFILE file) {
    return LockBaseHeld(file, InUseBase) ? TRUE : FALSE;
}

std::string CurrentFolder() {
    if (Faulted("CurrentFolder"))
        return {};
    std::vector<char> path(256);
    while (getcwd(path.data(), path.size()) == nullptr) {
        if (errno != ERANGE)
            return Failed(std::string());
        path.resize(path.size() * 2);
    }
    return path.data();
}

BOOL SetCurrentFolder(const char* path) {
    if (Faulted("SetCurrentFolder"))
        return FALSE;
    return chdir(path) == 0 ? TRUE : Failed(FALSE);
}

int FileError() {
    return lastError;
}

void ClearFileError() {
    lastError = 0;
}

void SetFileError(int error) {
    lastError = error;
}

const char* FileErrorText(int error) {
    if (error == ERROR_NOT_REGULAR_FILE)
        return "Not a regular file (a FIFO, device or socket)";
    if (error == ERROR_LINK_NOT_FOLLOWED)
        return "A symbolic link, which Vantrel does not follow there";
    if (error == ERROR_OWNED_BY_ANOTHER)
        return "It belongs to another user";
    if (error == ERROR_PIPE_NOT_READ)
        return "No program is reading from this pipe (FIFO); start the one that reads it first";
    if (error == ERROR_PROGRAM_FILE)
        return "It is Vantrel's own data or settings file, which is never written over";
    return std::strerror(error);
}

std::string WindowsFolderPath() {
    std::string folder = ChosenWindowsFolder();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    MakeFolders(folder);
    return folder;
}

UINT GetWindowsDirectory(char* buffer, UINT size) {
    const std::string folder = WindowsFolderPath();
    if (buffer == nullptr || size == 0)
        return 0;
    const size_t length = folder.size() < size - 1 ? folder.size() : size - 1;
    std::memcpy(buffer, folder.data(), length);
    buffer[length] = '\0';
    return static_cast<UINT>(length);
}
