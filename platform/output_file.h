// SPDX-License-Identifier: GPL-3.0-or-later
// A file the program writes for a person: an export, a picture, a printed
// PDF. Every such file is written through this one writer, so that each
// follows one rule for what its path names.
//
// Contract:
// - A path that names a regular file, or nothing yet, is written whole or not
//   at all: the bytes go into a temporary file beside it (a link followed, so
//   the link stays and the file it points at is replaced), named as the file
//   with "~" and six letters and digits (a long name cut to leave room for
//   them, TemporaryPrefixOf); Commit flushes it to the disk, closes
//   it and renames it over the file. Until then the file keeps what it held
//   (or stays missing); a writer dropped before Commit removes its temporary.
//   The temporary gets the access rights of the file it replaces, or for a new
//   file the usual ones (the umask's), less every right that one of the files
//   the program gave as its sources lacks: what is written holds their
//   records, so it is no less private than they are.
// - A FIFO or a character device (a pipe, a terminal, /dev/null, a shell's
//   process substitution such as /dev/fd/63) is written into directly, there
//   being no file to keep whole; it keeps its own rights. It is opened without
//   waiting: a FIFO that no program has open for reading fails at once with
//   ERROR_PIPE_NOT_READ, so the reader must be started first.
// - A folder is refused with EISDIR, a socket or a block device with
//   ERROR_NOT_REGULAR_FILE, before anything is made; so is, with
//   ERROR_PROGRAM_FILE, a file the guard the program gave calls its own (a
//   data file replaced by an export would lose every record).
// - Every write, the flush, the close and the rename are checked and go
//   through the file calls of files.h, so the fault seam reaches them; the
//   first failure is kept in Error() and every later step does nothing.
// - "-" is no name of standard output here: the caller that offers it writes
//   to its stream itself.
#pragma once

#include "platform/files.h"

#include <cstddef>
#include <string>
#include <vector>

// Whether the file at a path (links followed, as ResolveFilePath gives it)
// is one of the program's own; given once, as the program starts.
using OutputGuard = bool (*)(const std::string& resolvedPath);
void GuardOutputFiles(OutputGuard guard);
// The files whose records what is written holds (the data files), each a
// path or ""; given once, as the program starts.
using OutputSources = std::vector<std::string> (*)();
void NarrowOutputFilesTo(OutputSources sources);

class OutputFile {
public:
    // Makes the temporary file, or opens the pipe or device.
    explicit OutputFile(const std::string& path);
    ~OutputFile(); // removes the temporary file unless committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Takes from the temporary file every access right the file at `from`
    // lacks, so that what is made from a private file is no less private. A
    // pipe or device is left as it is.
    bool NarrowAccess(const char* from);
    bool Write(const void* bytes, std::size_t count);
    // Puts what was written in place; false when this or any step before failed.
    bool Commit();

    bool Failed() const { return error_ != 0; }
    int Error() const { return error_; }
    // Whether the path is a pipe or a device, written into directly.
    bool IsStream() const { return stream_; }
    // The file replaced (links followed).
    const std::string& Replaced() const { return replaced_; }

private:
    bool Fail();

    std::string replaced_;
    std::string temporary_;
    HFILE file_ = HFILE_ERROR;
    int error_ = 0;
    bool stream_ = false;
    bool committed_ = false;
};
