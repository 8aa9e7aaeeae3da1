// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/printing/print_file.h"

#include "platform/gdi.h"

namespace {

// One record for the whole program, so a job's failure can still be read after DropJob has
// destroyed its PrintFile.
PrintFileFailure& LastFailure() {
    static PrintFileFailure failure;
    return failure;
}

} // namespace

PrintFile::PrintFile(const std::string& path) : path_(path), file_(path) {
    // Unbuffered, so QIODevice holds no bytes back from file_.
    if (!file_.Failed())
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 PrintFile::writeData(const char* data, qint64 size) {
    // Never a partial count: the whole size or -1.
    return file_.Write(data, static_cast<std::size_t>(size)) ? size : -1;
}

bool PrintFile::Commit() {
    if (isOpen())
        close();
    return file_.Commit();
}

// StartDocument clears the record with an empty name and 0.
void SetPrintFileFailure(const std::string& file, int error) {
    LastFailure() = {file, error};
}

PrintFileFailure LastPrintFileFailure() {
    return LastFailure();
}
