// SPDX-License-Identifier: GPL-3.0-or-later
// A file written whole or not at all, as the record store replaces its data
// files: the bytes go to a temporary file beside it (named as the file with
// "~" and six letters and digits), which is flushed and then renamed over the
// file in one step. Until Replace the file keeps what it held (or stays
// missing); a writer dropped before Replace removes its temporary file. The
// temporary file stays open, and so marked in use, until the writer goes, so
// that a clean-up by another copy leaves it alone; it gets the rights of the
// file it replaces (or, for a new file, the usual ones) and is never wider
// than that.
//
// Once the file is in place, the temporaries of the same name that earlier
// runs left beside it (a crash, a full disk) and that no program has in use
// are removed.
#pragma once

#include "store/record_file.h"

#include <cstddef>
#include <string>

class SafeFileWriter {
public:
    // Creates the temporary file; a path that is a link is replaced where the
    // link points.
    explicit SafeFileWriter(const std::string& path);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Takes away every access right that the file at `path` lacks, so that
    // what is written from a data file is no less private than it.
    bool NarrowAccess(const char* path);
    // False once a step failed; Error() then says why.
    bool Write(const char* bytes, std::size_t count);
    // Flushes the temporary file: the new content is on disk.
    bool Prepare();
    // Renames the prepared temporary file over the file.
    bool Replace();
    bool Commit() { return Prepare() && Replace(); }
    bool Failed() const { return error_ != 0; }
    int Error() const { return error_; }

    // For a change over several files (change_step.h): the file replaced
    // (links followed), the temporary file and its handle, open until the
    // writer goes (after Replace, on the file now in place).
    const std::string& Replaced() const { return replaced_; }
    const std::string& Temporary() const { return temporary_; }
    HFILE Handle() const { return file_.get(); }
    bool IsReplaced() const { return committed_; }

private:
    bool Fail();

    std::string replaced_;
    std::string temporary_;
    FileHandle file_;
    int error_ = 0;
    bool created_ = false;
    bool committed_ = false;
};
