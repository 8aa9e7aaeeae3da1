// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_rewrite.h"

#include "store/change_step.h"
#include "store/store_messages.h"

#include <vector>

bool PreparedRewrite::Prepare(const DataFile& file, const KeepRecord& keep) {
    writer_.reset();
    if (!SettleUnfinishedChanges("Nothing was deleted."))
        return false;
    // The new file takes the data file's place where it is, also when the
    // path is a link to it (renaming over the link would leave the file the
    // link points to as it was, and the records in two places); it has the
    // data file's access rights (a FAT stick has none to give).
    auto out = std::make_unique<SafeFileWriter>(file.path);
    RecordScan scan(file);
    const auto giveUp = [&](const std::string& message) {
        scan.Close();
        out.reset();
        ShowStoreFailure(message);
        return false;
    };
    if (out->Failed() || !scan.Opened())
        return giveUp(OpenFailureText(FilePurpose::Deleting, file));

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
            if (!out->Write(kept.data(), kept.size()))
                return giveUp(TemporaryWriteFailureText(file));
            kept.clear();
        }
    }
    if (scan.Failed())
        return giveUp(ReadFailureText(file));
    scan.Close();
    if (leftOut == 0)
        return true; // nothing to remove: the data file stays exactly as it is
    if (!kept.empty() && !out->Write(kept.data(), kept.size()))
        return giveUp(TemporaryWriteFailureText(file));
    if (!out->Prepare())
        return giveUp(TemporaryWriteFailureText(file));
    if (!MayChangeFile(file, scan.Length()))
        return false;
    writer_ = std::move(out);
    return true;
}

bool PreparedRewrite::Commit() {
    if (writer_ == nullptr)
        return true;
    const bool replaced = writer_->Replace();
    writer_.reset();
    return replaced;
}

bool RewriteKeeping(const DataFile& file, const KeepRecord& keep) {
    PreparedRewrite rewrite;
    if (!rewrite.Prepare(file, keep))
        return false;
    if (!rewrite.Commit()) {
        ShowStoreFailure(RenameFailureText);
        return false;
    }
    return true;
}
