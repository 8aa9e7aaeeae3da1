// SPDX-License-Identifier: GPL-3.0-or-later
// The file a print job is written into, whole or not at all: a temporary file
// beside it, written through the platform's own file calls (so the fault
// seam reaches every write), its writes, flush and close checked, then
// renamed over the file. Internal to platform/.
#pragma once

#include "platform/files.h"

#include <QIODevice>

#include <string>

class PrintFile final : public QIODevice {
public:
    // Makes the temporary file beside `path` (a link followed); Failed()
    // when it could not be made, or when `path` is a folder, socket or disk.
    // A FIFO or character device (a pipe, /dev/null) is written into as it
    // is, there being no file to keep whole; one that no one reads fails.
    explicit PrintFile(const std::string& path);
    ~PrintFile() override; // removes the temporary file unless committed

    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    // Flushes the temporary file to the disk, closes it and renames it over
    // the file; false when any step, or any write before, failed.
    bool Commit();

    bool Failed() const { return error_ != 0; }
    int Error() const { return error_; }
    const std::string& Path() const { return path_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Fail();

    std::string path_;     // as the job named it
    std::string replaced_; // what is replaced: the file a link points at
    std::string temporary_;
    HFILE file_ = HFILE_ERROR;
    int error_ = 0;
    bool committed_ = false;
    bool stream_ = false; // a FIFO or device, written in place
};

// What LastPrintFileFailure gives: set by a job that failed on its file,
// cleared by one that ended otherwise.
void SetPrintFileFailure(const std::string& file, int error);
