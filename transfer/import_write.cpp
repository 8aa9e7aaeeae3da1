// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/import_write.h"

#include "store/record_appender.h"
#include "store/record_file.h"
#include "store/store_messages.h"

#include <cstring>
#include <span>

namespace {

void RemoveFile(const std::string& path) {
    OFSTRUCT status{};
    OpenFile(path.c_str(), &status, OF_DELETE);
}

std::string ReplacedPathOf(const DataFile& file) {
    char resolved[4096];
    ResolveFilePath(file.path, resolved, sizeof resolved);
    return resolved;
}

// One data file written anew: its records with the changed ones in their
// places, then the new ones; renamed over the file by Commit.
class FileRenewal {
public:
    FileRenewal() = default;
    ~FileRenewal() {
        if (!temporary_.empty())
            RemoveFile(temporary_);
    }
    FileRenewal(const FileRenewal&) = delete;
    FileRenewal& operator=(const FileRenewal&) = delete;

    template <typename Record>
    bool Prepare(const DataFile& file, std::span<const std::pair<std::int32_t, Record>> changed,
                 std::span<const char> added);
    bool Commit();

private:
    std::string replaced_;
    std::string temporary_;
};

template <typename Record>
bool FileRenewal::Prepare(const DataFile& file, std::span<const std::pair<std::int32_t, Record>> changed,
                          std::span<const char> added) {
    replaced_ = ReplacedPathOf(file);
    const auto slash = replaced_.rfind('/');
    const std::string prefix =
        (slash == std::string::npos ? std::string() : replaced_.substr(0, slash + 1)) + file.temporaryName;
    FileHandle out(CreateUniqueFile(prefix.c_str(), temporary_));
    if (!out.IsOpen()) {
        temporary_.clear();
        ShowStoreMessage(OpenFailureText(FilePurpose::Writing, file));
        return false;
    }
    CopyFileAccess(file.path, out.get());
    RecordScan scan(file);
    if (!scan.Opened()) {
        ShowStoreMessage(OpenFailureText(FilePurpose::Writing, file));
        return false;
    }
    std::vector<char> block;
    block.reserve(RecordsPerBlock(file.recordSize) * file.recordSize);
    const auto flush = [&] {
        const bool written = block.empty() || WriteAll(out.get(), block.data(), block.size());
        block.clear();
        return written;
    };
    std::size_t next = 0;
    while (const char* record = scan.Next()) {
        if (next < changed.size() && changed[next].first == scan.Position())
            record = reinterpret_cast<const char*>(&changed[next++].second);
        block.insert(block.end(), record, record + file.recordSize);
        if (block.size() + file.recordSize > block.capacity() && !flush()) {
            ShowStoreMessage(TemporaryWriteFailureText(file));
            return false;
        }
    }
    if (scan.Failed()) {
        ShowStoreMessage(ReadFailureText(file));
        return false;
    }
    scan.Close();
    if (!flush() || (!added.empty() && !WriteAll(out.get(), added.data(), added.size())) || !_lflush(out.get()) ||
        !out.Close()) {
        ShowStoreMessage(TemporaryWriteFailureText(file));
        return false;
    }
    return MayChangeFile(file, scan.Length());
}

bool FileRenewal::Commit() {
    if (temporary_.empty())
        return true;
    if (!RenameFile(temporary_.c_str(), replaced_.c_str()))
        return false;
    temporary_.clear();
    FlushFolder(replaced_.c_str());
    return true;
}

bool AppendAll(const DataFile& file, std::span<const char> records) {
    RecordAppender append(file);
    for (std::size_t at = 0; append.Opened() && at < records.size(); at += file.recordSize)
        if (!append.Append(records.data() + at))
            return false;
    return append.Opened() && append.Finish();
}

} // namespace

bool WriteImportPlan(const ImportPlan& plan) {
    const bool companies = !plan.newCompanies.empty() || !plan.changedCompanies.empty();
    const bool orders = !plan.newOrders.empty() || !plan.changedOrders.empty();
    if (companies != orders && plan.changedCompanies.empty() && plan.changedOrders.empty())
        return companies ? AppendAll(CompanyDataFile(), plan.newCompanies.Bytes())
                         : AppendAll(OrderDataFile(), plan.newOrders.Bytes());
    FileRenewal companyFile;
    FileRenewal orderFile;
    if (companies &&
        !companyFile.Prepare(CompanyDataFile(), std::span(plan.changedCompanies), plan.newCompanies.Bytes()))
        return false;
    if (orders && !orderFile.Prepare(OrderDataFile(), std::span(plan.changedOrders), plan.newOrders.Bytes()))
        return false;
    // Companies first: new orders whose companies are not yet there would be
    // orders of no company, which a later new company could take over.
    if (!companyFile.Commit() || !orderFile.Commit()) {
        ShowStoreMessage(RenameFailureText);
        return false;
    }
    return true;
}
