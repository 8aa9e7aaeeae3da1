// SPDX-License-Identifier: GPL-3.0-or-later
// Folder handles over directory descriptors: every entry reached relative to
// one, no link followed at the entry named.
#include "platform/folders.h"
#include "platform/posix/file_seam.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reaches folders and their entries through open directory descriptors, so that once a folder is
// open, work inside it no longer depends on its path. A call first asks FileCallFails whether to
// give up at once, then checks the names it was given, and only then goes to the system. Failures
// found here pass their errno to SetFileError, mostly through Failed, and the caller sees just the
// error value. Handles from OpenFolder and OpenFolderIn belong to the caller until CloseFolder.
template <typename T>
T Failed(T result) {
    SetFileError(errno);
    return result;
}

// Only the low two bits of mode count; a value there that is neither OF_WRITE nor OF_READWRITE
// opens for reading.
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

// A name of one entry: nothing that leads elsewhere.
bool IsEntryName(const char* name) {
    // The null test must come first, since strchr needs a string. A slash has to be refused
    // because openat ignores the folder for an absolute name: "/tmp" would leave it altogether.
    // "a/b" and ".." fail here, while "..a" passes.
    return name != nullptr && *name != '\0' && std::strchr(name, '/') == nullptr && std::strcmp(name, ".") != 0 &&
           std::strcmp(name, "..") != 0;
}

template <typename T>
T BadName(T result) {
    errno = EINVAL;
    return Failed(result);
}

} // namespace

HFOLDER OpenFolder(const char* path) {
    if (FileCallFails("OpenFolder"))
        return HFOLDER_ERROR;
    // Unlike OpenFolderIn, this follows a link at the end of the path. O_DIRECTORY makes anything
    // but a folder fail, and O_CLOEXEC keeps the descriptor out of programs started by exec.
    const int folder = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return folder < 0 ? Failed(HFOLDER_ERROR) : folder;
}

HFOLDER OpenFolderIn(HFOLDER folder, const char* name) {
    if (FileCallFails("OpenFolder"))
        return HFOLDER_ERROR;
    if (!IsEntryName(name))
        return BadName(HFOLDER_ERROR);
    const int inner = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner < 0) {
        // A link is refused as a link, whatever it points at.
        struct stat info {};
        if (fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
            errno = ERROR_LINK_NOT_FOLLOWED;
        return Failed(HFOLDER_ERROR);
    }
    return inner;
}

void CloseFolder(HFOLDER folder) {
    // Accepting HFOLDER_ERROR lets a caller close the result of a failed open without testing it.
    if (folder != HFOLDER_ERROR)
        close(folder);
}

BOOL EntryFacts(HFOLDER folder, const char* name, FileFacts& facts) {
    if (FileCallFails("EntryFacts"))
        return FALSE;
    if (!IsEntryName(name))
        return BadName(FALSE);
    struct stat info {};
    if (fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return Failed(FALSE);
    FactsFromStat(info, facts);
    return TRUE;
}

// Names come in the order readdir gives them, unsorted and without "." and "..". On failure the
// list is left empty, never partly filled.
BOOL ListEntries(HFOLDER folder, std::vector<std::string>& names) {
    names.clear();
    if (FileCallFails("ListFolder"))
        return FALSE;
    // The listing reads its own descriptor: the folder's stays where it is.
    const int own = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // From here a successful fdopendir owns the descriptor and closedir releases it; only when it
    // fails must the descriptor be closed by hand.
    DIR* listing = own < 0 ? nullptr : fdopendir(own);
    if (listing == nullptr) {
        if (own >= 0)
            close(own);
        return Failed(FALSE);
    }
    // readdir returns null both at the end and on an error, and only errno tells them apart, so it
    // is cleared before each call.
    errno = 0;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
        errno = 0;
    }
    // Saved before closedir, which may change errno.
    const int error = errno;
    closedir(listing);
    if (error != 0) {
        SetFileError(error);
        names.clear();
        return FALSE;
    }
    return TRUE;
}

HFILE OpenFileIn(HFOLDER folder, const char* name, int mode) {
    if (FileCallFails("_lopen"))
        return HFILE_ERROR;
    if (!IsEntryName(name))
        return BadName(HFILE_ERROR);
    const int file = OpenRegularAt(folder, name, OpenFlags(mode), 0, false);
    if (file < 0 && errno == ELOOP)
        errno = ERROR_LINK_NOT_FOLLOWED;
    return file < 0 ? Failed(HFILE_ERROR) : file;
}

HFILE CreateUniqueFileIn(HFOLDER folder, const char* prefix, std::string& name) {
    if (FileCallFails("CreateUniqueFile"))
        return HFILE_ERROR;
    // A prefix is only part of a name, so an empty one or "." is accepted here, though IsEntryName
    // would refuse both.
    if (prefix == nullptr || std::strchr(prefix, '/') != nullptr)
        return BadName(HFILE_ERROR);
    const int file = CreateUniqueAt(folder, prefix, name);
    return file < 0 ? Failed(HFILE_ERROR) : file;
}

BOOL CreateFolderIn(HFOLDER folder, const char* name) {
    if (FileCallFails("CreateFolder"))
        return FALSE;
    if (!IsEntryName(name))
        return BadName(FALSE);
    // The new folder is open to its owner alone. An existing entry of that name makes the call
    // fail.
    return mkdirat(folder, name, 0700) == 0 ? TRUE : Failed(FALSE);
}

BOOL RemoveFileIn(HFOLDER folder, const char* name) {
    if (FileCallFails("OpenFile"))
        return FALSE;
    if (!IsEntryName(name))
        return BadName(FALSE);
    struct stat info {};
    if (fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return Failed(FALSE);
    // Only regular files are removed: a link gives ERROR_LINK_NOT_FOLLOWED, a folder EISDIR, and a
    // pipe ERROR_NOT_REGULAR_FILE.
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISLNK(info.st_mode)   ? ERROR_LINK_NOT_FOLLOWED
                : S_ISDIR(info.st_mode) ? EISDIR
                                        : ERROR_NOT_REGULAR_FILE;
        SetFileError(errno);
        return FALSE;
    }
    return unlinkat(folder, name, 0) == 0 ? TRUE : Failed(FALSE);
}

BOOL RemoveFolderIn(HFOLDER folder, const char* name) {
    if (FileCallFails("RemoveFolder"))
        return FALSE;
    if (!IsEntryName(name))
        return BadName(FALSE);
    struct stat info {};
    // A failed fstatat is not reported here; unlinkat then runs and supplies the error.
    if (fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode)) {
        SetFileError(ERROR_LINK_NOT_FOLLOWED);
        return FALSE;
    }
    // unlinkat refuses a folder that is not empty.
    return unlinkat(folder, name, AT_REMOVEDIR) == 0 ? TRUE : Failed(FALSE);
}

BOOL RenameIn(HFOLDER from, const char* fromName, HFOLDER to, const char* toName) {
    if (FileCallFails("RenameFile"))
        return FALSE;
    if (!IsEntryName(fromName) || !IsEntryName(toName))
        return BadName(FALSE);
    // An existing file at the target is replaced in one step. Both folders must be on the same
    // file system, or renameat fails with EXDEV.
    return renameat(from, fromName, to, toName) == 0 ? TRUE : Failed(FALSE);
}

BOOL FlushFolderHandle(HFOLDER folder) {
    if (FileCallFails("FlushFolder"))
        return FALSE;
    // Syncing a folder makes its entries durable, such as a rename just done, not the contents of
    // the files in it.
    return fsync(folder) == 0 ? TRUE : Failed(FALSE);
}

BOOL CopyFileInto(const char* from, HFOLDER folder, const char* name) {
    if (FileCallFails("CopyWholeFile"))
        return FALSE;
    // Only the target name is checked; the source path goes to CopyIntoFolder as given.
    if (!IsEntryName(name))
        return BadName(FALSE);
    return CopyIntoFolder(from, folder, name) ? TRUE : FALSE;
}
