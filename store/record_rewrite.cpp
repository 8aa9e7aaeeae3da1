// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_rewrite.h"

#include "store/store_messages.h"

#include <vector>

namespace {

// Where the rewrite takes the data file's place: the file itself, also when
// the path is a link to it (renaming over the link would leave the file the
// link points to as it was, and the records in two places).
std::string ReplacedPathOf(const DataFile& file) {
    char resolved[4096];
    ResolveFilePath(file.path, resolved, sizeof resolved);
    return resolved;
}

std::string FolderPrefixOf(const std::string& replaced, const DataFile& file) {
    const auto slash = replaced.rfind('/');
    return (slash == std::string::npos ? std::string() : replaced.substr(0, slash + 1)) + file.temporaryName;
}

void RemoveFile(const std::string& path) {
    OFSTRUCT status{};
    OpenFile(path.c_str(), &status, OF_DELETE);
}

} // namespace

bool PreparedRewrite::Prepare(const DataFile& file, const KeepRecord& keep) {
    Discard();
    replaced_ = ReplacedPathOf(file);
    std::string temporary;
    FileHandle out(CreateUniqueFile(FolderPrefixOf(replaced_, file).c_str(), temporary));
    RecordScan scan(file);
    const auto giveUp = [&](const std::string& message) {
        out.Close();
        scan.Close();
        if (!temporary.empty())
            RemoveFile(temporary);
        ShowStoreMessage(message);
        return false;
    };
    if (!out.IsOpen() || !scan.Opened())
        return giveUp(OpenFailureText(FilePurpose::Deleting, file));
    // The rewritten file keeps the data file's access rights. Where the file
    // system has none to give (a FAT stick), the deletion still goes on.
    CopyFileAccess(file.path, out.get());

    std::vector<char> kept;
    kept.reserve(RecordsPerBlock(file.recordSize) * file.recordSize);
    std::int64_t leftOut = 0;
    while (const char* record = scan.Next()) {
        if (!keep(scan.Position(), record)) {
            ++leftOut;
            continue;
        }
        kept.insert(kept.end(), record, record + file.recordSize);
        if (kept.size() + file.recordSize > kept.capacity()) {
            if (!WriteAll(out.get(), kept.data(), kept.size()))
                return giveUp(TemporaryWriteFailureText(file));
            kept.clear();
        }
    }
    if (scan.Failed())
        return giveUp(ReadFailureText(file));
    scan.Close();
    if (leftOut == 0) {
        // Nothing to remove: the data file stays exactly as it is.
        out.Close();
        RemoveFile(temporary);
        return true;
    }
    if (!kept.empty() && !WriteAll(out.get(), kept.data(), kept.size()))
        return giveUp(TemporaryWriteFailureText(file));
    if (!_lflush(out.get()) || !out.Close())
        return giveUp(TemporaryWriteFailureText(file));
    if (!MayChangeFile(file, scan.Length())) {
        RemoveFile(temporary);
        return false;
    }
    temporary_ = temporary;
    return true;
}

bool PreparedRewrite::Commit() {
    if (temporary_.empty())
        return true;
    if (!RenameFile(temporary_.c_str(), replaced_.c_str())) {
        Discard();
        return false;
    }
    temporary_.clear();
    FlushFolder(replaced_.c_str());
    return true;
}

void PreparedRewrite::Discard() {
    if (temporary_.empty())
        return;
    RemoveFile(temporary_);
    temporary_.clear();
}

bool RewriteKeeping(const DataFile& file, const KeepRecord& keep) {
    PreparedRewrite rewrite;
    if (!rewrite.Prepare(file, keep))
        return false;
    if (!rewrite.Commit()) {
        ShowStoreMessage(RenameFailureText);
        return false;
    }
    return true;
}
