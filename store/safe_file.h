// SPDX-License-Identifier: GPL-3.0-or-later
// A file written whole or not at all, as the record store replaces its data
// files: the bytes go to a temporary file beside it, which is flushed and then
// renamed over the file in one step. Until Commit the file keeps what it held
// (or stays missing); a writer dropped before Commit removes its temporary file.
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
    // Flushes and closes the temporary file: the new content is on disk.
    bool Prepare();
    // Renames the prepared temporary file over the file.
    bool Replace();
    bool Commit() { return Prepare() && Replace(); }
    bool Failed() const { return error_ != 0; }
    int Error() const { return error_; }

private:
    bool Fail();

    std::string replaced_;
    std::string temporary_;
    FileHandle file_;
    int error_ = 0;
    bool created_ = false;
    bool committed_ = false;
};
