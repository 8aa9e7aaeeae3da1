// SPDX-License-Identifier: GPL-3.0-or-later
// The file a print job is written into: the PDF writer's device over the
// program's one writer of files for a person (platform/output_file.h), whole
// or not at all, or straight into a pipe or device. Internal to platform/.
#pragma once

#include "platform/output_file.h"

#include <QIODevice>

#include <string>

class PrintFile final : public QIODevice {
public:
    // Makes the temporary file beside `path`, or opens the pipe or device;
    // Failed() when that could not be done (output_file.h says which places
    // are refused).
    explicit PrintFile(const std::string& path);
    ~PrintFile() override = default; // the temporary file goes unless committed

    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    // Puts the job's bytes in place; false when any step, or any write
    // before, failed.
    bool Commit();

    bool Failed() const { return file_.Failed(); }
    int Error() const { return file_.Error(); }
    const std::string& Path() const { return path_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    std::string path_; // as the job named it
    OutputFile file_;
};

// What LastPrintFileFailure gives: set by a job that failed on its file,
// cleared by one that ended otherwise.
void SetPrintFileFailure(const std::string& file, int error);
