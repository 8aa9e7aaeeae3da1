#include "store/record_file.h"

#include "app/app_state.h"
#include "store/records.h"
#include "store/store_messages.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

// Large blocks keep a scan of a big file close to one plain read of it.
constexpr std::size_t BlockBytes = 1 << 20;

std::size_t RecordsPerBlock(std::size_t recordSize) {
    return std::max<std::size_t>(1, BlockBytes / recordSize);
}

std::int64_t WholeRecords(std::int64_t length, std::size_t recordSize) {
    return length / static_cast<std::int64_t>(recordSize);
}

bool HasPartialTail(std::int64_t length, std::size_t recordSize) {
    return length % static_cast<std::int64_t>(recordSize) != 0;
}

bool WriteAll(HFILE file, const char* bytes, std::size_t count) {
    return _lwrite(file, bytes, static_cast<long>(count)) == static_cast<long>(count);
}

void RemoveFile(const std::string& path) {
    OFSTRUCT status{};
    OpenFile(path.c_str(), &status, OF_DELETE);
}

// Before a write drops the partial tail of a file written elsewhere, a copy of
// the whole file is kept beside it; the user hears of it once per file and run.
bool KeepCopyBeforeDroppingTail(const DataFile& file) {
    if (!CopyWholeFile(file.path, BackupPathOf(file).c_str())) {
        ShowStoreMessage(BackupFailureText(file));
        return false;
    }
    static std::set<std::string> told;
    if (told.insert(file.path).second)
        ShowStoreMessage(IncompleteRecordNotice(file));
    return true;
}

} // namespace

DataFile CompanyDataFile() {
    return {App.CompanyFilePath.c_str(), CompanyRecordSize, "Company", "~VANTMPC"};
}

DataFile OrderDataFile() {
    return {App.OrderFilePath.c_str(), OrderRecordSize, "Order", "~VANTMPO"};
}

bool FileHandle::Close() {
    if (file_ == HFILE_ERROR)
        return true;
    const HFILE file = file_;
    file_ = HFILE_ERROR;
    return _lclose(file) != HFILE_ERROR;
}

RecordScan::RecordScan(const DataFile& file) : recordSize_(file.recordSize), file_(_lopen(file.path, OF_READ)) {
    if (!file_.IsOpen())
        return;
    length_ = FileLength(file_.get());
    recordsLeft_ = length_ < 0 ? 0 : WholeRecords(length_, recordSize_);
}

const char* RecordScan::Next() {
    if (next_ == inBlock_) {
        if (failed_ || recordsLeft_ == 0)
            return nullptr;
        const std::size_t records = static_cast<std::size_t>(
            std::min<std::int64_t>(recordsLeft_, static_cast<std::int64_t>(RecordsPerBlock(recordSize_))));
        block_.resize(records * recordSize_);
        const long got = _lread(file_.get(), block_.data(), static_cast<long>(block_.size()));
        if (got == HFILE_ERROR) {
            failed_ = true;
            return nullptr;
        }
        // A file that shrank meanwhile ends at its last whole record.
        inBlock_ = static_cast<std::size_t>(got) / recordSize_;
        recordsLeft_ = inBlock_ < records ? 0 : recordsLeft_ - static_cast<std::int64_t>(records);
        next_ = 0;
        if (inBlock_ == 0)
            return nullptr;
    }
    ++position_;
    return block_.data() + recordSize_ * next_++;
}

std::int32_t CountRecords(const DataFile& file) {
    FileHandle handle(_lopen(file.path, OF_READ));
    const std::int64_t length = handle.IsOpen() ? FileLength(handle.get()) : -1;
    if (length < 0) {
        ShowStoreMessage(OpenFailureText(FilePurpose::Sizing, file));
        return 0;
    }
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(WholeRecords(length, file.recordSize), std::numeric_limits<std::int32_t>::max()));
}

bool ReadRecord(const DataFile& file, std::int32_t position, void* bytes) {
    FileHandle handle(_lopen(file.path, OF_READ));
    if (!handle.IsOpen()) {
        ShowStoreMessage(OpenFailureText(FilePurpose::Reading, file));
        return false;
    }
    const std::int64_t offset = static_cast<std::int64_t>(position) * static_cast<std::int64_t>(file.recordSize);
    // A read past the end leaves the rest of the caller's record as it was.
    if (position < 0 || _llseek(handle.get(), offset, FILE_BEGIN) != offset ||
        _lread(handle.get(), bytes, static_cast<long>(file.recordSize)) == HFILE_ERROR) {
        ShowStoreMessage(ReadFailureText(file));
        return false;
    }
    return true;
}

bool WriteRecord(const DataFile& file, std::int32_t position, const void* bytes) {
    FileHandle handle(_lopen(file.path, OF_WRITE));
    if (!handle.IsOpen()) {
        ShowStoreMessage(OpenFailureText(FilePurpose::Writing, file));
        return false;
    }
    const std::int64_t length = FileLength(handle.get());
    const std::int64_t offset = static_cast<std::int64_t>(position) * static_cast<std::int64_t>(file.recordSize);
    if (length < 0 || position < 0) {
        ShowStoreMessage(WriteFailureText(file));
        return false;
    }
    if (HasPartialTail(length, file.recordSize) && position >= WholeRecords(length, file.recordSize) &&
        !KeepCopyBeforeDroppingTail(file))
        return false;
    const bool written = _llseek(handle.get(), offset, FILE_BEGIN) == offset &&
                         WriteAll(handle.get(), static_cast<const char*>(bytes), file.recordSize);
    if (!handle.Close() || !written) {
        ShowStoreMessage(WriteFailureText(file));
        return false;
    }
    return true;
}

// Where the rewrite takes the data file's place: the file itself, also when
// the path is a link to it (renaming over the link would leave the file the
// link points to as it was, and the records in two places).
std::string ReplacedPathOf(const DataFile& file) {
    char resolved[4096];
    ResolveFilePath(file.path, resolved, sizeof resolved);
    return resolved;
}

std::string TemporaryPathOf(const std::string& replaced, const DataFile& file) {
    const auto slash = replaced.rfind('/');
    return (slash == std::string::npos ? std::string() : replaced.substr(0, slash + 1)) + file.temporaryName;
}

bool RewriteKeeping(const DataFile& file, const KeepRecord& keep) {
    const std::string replaced = ReplacedPathOf(file);
    const std::string temporary = TemporaryPathOf(replaced, file);
    FileHandle out(_lcreat(temporary.c_str(), 0));
    RecordScan scan(file);
    const bool created = out.IsOpen();
    const auto giveUp = [&](const std::string& message) {
        out.Close();
        if (created)
            RemoveFile(temporary);
        ShowStoreMessage(message);
        return false;
    };
    if (!created || !scan.Opened()) {
        scan.Close();
        return giveUp(OpenFailureText(FilePurpose::Deleting, file));
    }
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
    scan.Close();
    if (HasPartialTail(scan.Length(), file.recordSize) && !KeepCopyBeforeDroppingTail(file)) {
        RemoveFile(temporary);
        return false;
    }
    if (!RenameFile(temporary.c_str(), replaced.c_str()))
        return giveUp(RenameFailureText);
    FlushFolder(replaced.c_str());
    return true;
}
