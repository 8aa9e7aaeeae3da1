// SPDX-License-Identifier: GPL-3.0-or-later
// Folders that someone else may be able to write in (a windows folder shared
// with others, the backups folder inside it), and what lies in them.
//
// Contract:
// - A folder handle stands for one folder, opened once; its entries are then
//   looked at, opened, made, renamed and removed relative to it, each by its
//   name alone (no "/"), so that a link put in place of a folder on the way
//   cannot send a call elsewhere (openat, fstatat, unlinkat, renameat).
// - No call follows a link at the entry it names: OpenFolderIn, OpenFileIn,
//   RemoveFileIn and RemoveFolderIn refuse a link (ERROR_LINK_NOT_FOLLOWED),
//   EntryFacts describes a link as the link; RemoveFileIn removes only a
//   regular file (ERROR_NOT_REGULAR_FILE or EISDIR for anything else) and
//   RemoveFolderIn only an empty folder.
// - OpenFolder opens a folder by a path the user chose (the windows folder
//   itself), following links on the way, and refuses anything but a folder.
// - Files opened are regular files only, and the open never waits (as _lopen).
// - Every call but CloseFolder goes through the fault seam of platform/seams.h,
//   as the calls of files.h do, and sets the error that FileError() reports.
#pragma once

#include "platform/files.h"

#include <string>
#include <vector>

using HFOLDER = int;
constexpr HFOLDER HFOLDER_ERROR = -1;

HFOLDER OpenFolder(const char* path);
HFOLDER OpenFolderIn(HFOLDER folder, const char* name);
void CloseFolder(HFOLDER folder);

// The facts of the entry itself (a link is a link); FALSE with ENOENT when
// there is none.
BOOL EntryFacts(HFOLDER folder, const char* name, FileFacts& facts);
// The names of the folder's entries ("." and ".." left out), in no order.
BOOL ListEntries(HFOLDER folder, std::vector<std::string>& names);
// Opens a regular file of the folder (OF_READ, OF_WRITE, OF_READWRITE).
HFILE OpenFileIn(HFOLDER folder, const char* name, int mode);
// CreateUniqueFile inside the folder; the name made (prefix and six letters
// and digits) is put in `name`.
HFILE CreateUniqueFileIn(HFOLDER folder, const char* prefix, std::string& name);
// Makes a folder private to the user; FALSE (EEXIST) when the name is taken.
BOOL CreateFolderIn(HFOLDER folder, const char* name);
BOOL RemoveFileIn(HFOLDER folder, const char* name);
BOOL RemoveFolderIn(HFOLDER folder, const char* name);
// Renames an entry of one folder to a name in another (or the same), in one
// step, replacing a file of that name.
BOOL RenameIn(HFOLDER from, const char* fromName, HFOLDER to, const char* toName);
// Makes the folder's entries durable (fsync).
BOOL FlushFolderHandle(HFOLDER folder);
// Copies the file at `from` (a path, links followed: a data file) into the
// folder under `name` as CopyWholeFile does: into a new file beside it with
// its access rights, flushed, then renamed over `name`.
BOOL CopyFileInto(const char* from, HFOLDER folder, const char* name);

// A folder handle that is closed when it goes out of scope.
class FolderHandle {
public:
    FolderHandle() = default;
    explicit FolderHandle(HFOLDER folder) : folder_(folder) {}
    ~FolderHandle() { CloseFolder(folder_); }
    FolderHandle(FolderHandle&& other) noexcept : folder_(other.folder_) { other.folder_ = HFOLDER_ERROR; }
    FolderHandle& operator=(FolderHandle&& other) noexcept {
        if (this != &other) {
            CloseFolder(folder_);
            folder_ = other.folder_;
            other.folder_ = HFOLDER_ERROR;
        }
        return *this;
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    bool IsOpen() const { return folder_ != HFOLDER_ERROR; }
    HFOLDER get() const { return folder_; }

private:
    HFOLDER folder_ = HFOLDER_ERROR;
};
