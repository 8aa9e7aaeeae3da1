// SPDX-License-Identifier: GPL-3.0-or-later
// File access, as the record store and the data-file location use it.
//
// Contract:
// - Paths are byte strings as stored in the settings (Windows-1252 there,
//   passed to the system unchanged); case is kept.
// - _lopen opens an existing file (never creates or truncates); _lcreat
//   creates or truncates; CreateUniqueFile makes a new file under a name no
//   other file has. All return HFILE_ERROR on failure and set the error that
//   FileError() reports.
// - Only regular files are opened, and opening never waits: a folder is
//   refused with EISDIR, a FIFO, device or socket with ERROR_NOT_REGULAR_FILE.
// - _lread and _lwrite return the count transferred (which may be short) or
//   HFILE_ERROR; a write cut short by an error leaves that error for
//   FileError(). _llseek returns the new offset or -1. Offsets are 64-bit.
// - ReadFileAt reads at an offset without moving the file's position, so
//   several threads may read one open file at once; the seam counts it as a
//   "_lread".
// - _lflush forces the file's data to disk (fsync) and says whether it did.
//   StartFlushing only sets the system writing what was written so far and
//   returns at once, so that a later _lflush has less to wait for; it is a
//   hint, and says nothing.
// - OpenFile with OF_DELETE removes a file; RenameFile replaces the target in
//   one step (rename(2)); FlushFolder makes a rename durable.
// - Every call goes through the fault seam of platform/seams.h, so a test can
//   make the Nth call (or every call from the Nth on) fail with a chosen error.
//   The calls may come from any thread; the seam counts them one at a time.
#pragma once

#include "platform/types.h"

#include <cstdint>
#include <string>
#include <vector>

using HFILE = int;
constexpr HFILE HFILE_ERROR = -1;

constexpr int OF_READ = 0x0000;
constexpr int OF_WRITE = 0x0001;
constexpr int OF_READWRITE = 0x0002;
constexpr int OF_DELETE = 0x0200;

// The error of a call refused because its path names a FIFO, a device or a
// socket (beyond every errno value).
constexpr int ERROR_NOT_REGULAR_FILE = 0x10000;
// The error of a call of folders.h refused because the entry is a symbolic
// link, which is never followed there.
constexpr int ERROR_LINK_NOT_FOLLOWED = 0x10001;
// The error the program gives for a folder or file it would use that belongs
// to another user.
constexpr int ERROR_OWNED_BY_ANOTHER = 0x10002;
// The error of a write into a FIFO that no program has open for reading (the
// system's ENXIO from an open that does not wait for one).
constexpr int ERROR_PIPE_NOT_READ = 0x10003;
// The error of a file for a person refused because its path names one of the
// program's own files, which it never writes over (platform/output_file.h).
constexpr int ERROR_PROGRAM_FILE = 0x10004;

constexpr int FILE_BEGIN = 0;
constexpr int FILE_CURRENT = 1;
constexpr int FILE_END = 2;

HFILE _lopen(const char* path, int mode);
HFILE _lcreat(const char* path, int attributes); // attributes 0: a normal file
// Opens a FIFO or a character device (a pipe, a terminal, a shell's process
// substitution such as /dev/fd/63), links followed, for reading it as a
// stream: the open of a FIFO waits, as any pipe's does, until a program opens
// it for writing. Anything else is refused: a folder with EISDIR, a regular
// file (which _lopen opens), a socket or a block device with
// ERROR_NOT_REGULAR_FILE. The seam knows it as "OpenStream".
HFILE OpenStreamToRead(const char* path);
// Creates a new, empty file, open for reading and writing, named `prefix`
// followed by six letters and digits that make the name unique; never opens
// a file that exists (O_EXCL), so no other process's file is taken over. The
// name made is put in `path`. The file is private to the user until its rights
// are set (CopyFileAccess), and marked in use while it is open (FileInUse), so
// that a clean-up leaves it alone.
HFILE CreateUniqueFile(const char* prefix, std::string& path);
// The prefix of the temporary files made beside the file at `path` (or of the
// file named `path`): the path and "~", its file name cut, at the start of a
// character, where the name, "~" and six letters and digits would not fit in
// the longest name a file may have (255 bytes).
std::string TemporaryPrefixOf(const std::string& path);
long _lread(HFILE file, void* buffer, long count);
long ReadFileAt(HFILE file, std::int64_t offset, void* buffer, long count);
long _lwrite(HFILE file, const void* buffer, long count);
std::int64_t _llseek(HFILE file, std::int64_t offset, int origin);
HFILE _lclose(HFILE file);
BOOL _lflush(HFILE file);
void StartFlushing(HFILE file);

// The size of an open file in bytes, or -1.
std::int64_t FileLength(HFILE file);
// Cuts or extends an open file to `length` bytes.
BOOL SetFileLength(HFILE file, std::int64_t length);

struct OFSTRUCT {
    int nErrCode;
};
// Only OF_DELETE is offered: removes the file; HFILE_ERROR when it could not.
HFILE OpenFile(const char* path, OFSTRUCT* status, int mode);
// Replaces `to` with `from` in one step. FALSE on failure (errno kept).
BOOL RenameFile(const char* from, const char* to);
// Makes the folder entries of the folder holding `path` durable.
BOOL FlushFolder(const char* path);
// The file that `path` names once symbolic links are followed, so that a file
// replaced by rename stays where the link points; the path itself when it
// names no file. Copies at most size - 1 bytes; returns the length copied.
UINT ResolveFilePath(const char* path, char* buffer, UINT size);
// Copies a file whole (used to keep a backup beside a data file), with its
// access rights: into a new file beside `to`, flushed, then renamed over it,
// so `to` is the old file or the whole copy, never a part.
BOOL CopyWholeFile(const char* from, const char* to);
// Gives an open file the access rights of the file at `from`, so that a copy
// renamed over a data file leaves it as private as it was; when there is no
// file at `from`, the rights a new file gets (the umask's).
BOOL CopyFileAccess(const char* from, HFILE to);
// Takes from an open file every access right the file at `from` lacks, so
// that what is made from a data file (an export) is no less private than it.
BOOL NarrowFileAccess(const char* from, HFILE to);

// What a file is, as the system describes it.
enum class FileKind { File, Folder, Link, Other };
struct FileFacts {
    FileKind kind = FileKind::Other;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t length = 0;
    unsigned rights = 0;      // the mode's access bits (07777)
    bool ownedByUser = false; // its owner is the user the program runs as
    unsigned owner = 0;       // the owner's user number
    unsigned names = 0;       // its hard links
};
// Of an open file; of a path, where a link is described as the link itself.
BOOL FactsOfFile(HFILE file, FileFacts& facts);
BOOL FactsOfPath(const char* path, FileFacts& facts);
// Whether a file made by CreateUniqueFile is still open in the program that
// made it (this one too, through another handle), or is a data file locked by
// a copy of the program: a temporary that is in use, not one a crash left.
BOOL FileInUse(HFILE file);

// The program's current folder, the one a program started by WinExec starts
// in: its path, or "" with FileError() saying why when it has none (it was
// removed). SetCurrentFolder makes `path` the current folder; FALSE, with
// FileError() saying why, when it cannot be entered (no such folder, not a
// folder, no right to enter it).
std::string CurrentFolder();
BOOL SetCurrentFolder(const char* path);

// Folders, such as the backups folder inside the windows folder. CreateFolder
// makes one (private to the user) and is TRUE also when it is already there;
// ListFolder gives the names of its entries ("." and ".." left out) in no
// particular order; RemoveFolder removes an empty folder.
BOOL CreateFolder(const char* path);
BOOL ListFolder(const char* path, std::vector<std::string>& names);
BOOL RemoveFolder(const char* path);

// The error (errno) of the last call that failed on this thread.
int FileError();
// Forgets it, so that FileError() gives 0 until a call fails again.
void ClearFileError();
// Makes `error` the one FileError() reports on this thread: the error of a
// call that failed on another thread, for the failure told on this one.
void SetFileError(int error);
// A short text for an error number ("No such file or directory"), also for
// ERROR_NOT_REGULAR_FILE.
const char* FileErrorText(int error);

// The windows folder: $VANTREL_WINDIR, else $XDG_DATA_HOME/vantrel, else
// ~/.local/share/vantrel, looked up on every call (test mode sets
// $VANTREL_WINDIR) and made when missing; without a trailing "/" unless it is
// the root "/". Copies at most size - 1 bytes;
// returns the length copied.
UINT GetWindowsDirectory(char* buffer, UINT size);
// The same folder whole, however long its path.
std::string WindowsFolderPath();
// Makes `path` the windows folder for the rest of the run and for the
// programs it starts.
void UseWindowsFolder(const char* path);

// Temporary folders of the run, such as the windows folder of a demo: made
// private to the user in the temporary folder ($TMPDIR, else /tmp), named
// `prefix` and a few letters; "" when none could be made, with FileError()
// saying why. TemporaryFolderParent() is the folder they are made in, as a
// message names it. RemoveTemporaryFolder
// removes one with everything in it. One still there when the program ends at
// once (no display to open the window on) is removed then.
std::string MakeTemporaryFolder(const char* prefix);
std::string TemporaryFolderParent();
void RemoveTemporaryFolder(const std::string& path);
// Removes the folders of `prefix` that earlier runs made and left (a run that
// was killed): folders of the user's of that name form whose run has ended.
// A folder still in use by its run, a link or anything else is left alone.
void RemoveAbandonedTemporaryFolders(const char* prefix);
