// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/backups.h"

#include "app/app_state.h"
#include "platform/files.h"
#include "store/backup_names.h"
#include "store/record_file.h"
#include "store/records.h"
#include "store/safe_file.h"
#include "store/settings.h"
#include "store/store_messages.h"

#include <algorithm>
#include <cerrno>
#include <optional>

namespace {

// Copies the two data files into dated set folders, trims old sets and puts a chosen set back.
// Making a set runs from MakeSet to WriteSet, which fills a marked temporary folder and renames
// it, and then to RemoveOldSets. The folder names alone tell a set's age and whether it was
// finished; no index is kept. Restoring goes the other way through PrepareReplacement, but makes a
// set of the present files before it replaces them.
constexpr const char* CompanyCopy = "company.db";
constexpr const char* OrderCopy = "order.db";
// A set name must begin with four digits, so a folder with this mark in front never parses as a
// set and is not listed or restored.
constexpr char TemporaryMark = '~';

struct NamedSet {
    BackupSetName name;
    std::string text;
};

// Callers take 0 as success, so a failed step that left no error code is given EIO instead.
int ErrorOfLastCall() {
    return FileError() != 0 ? FileError() : EIO;
}

void TellBackupFailed(int error) {
    ShowStoreMessage("Error, could not back up the data files into\n" + BackupsFolder() + ":\n" + FileErrorText(error) +
                     ".\nThe change was not made.");
}

// The division drops an incomplete record at the end: with records of 100 bytes, a file of 250
// counts as 2. An empty file gives 0, which differs from the -1 of one that cannot be read.
std::int64_t RecordsIn(const std::string& path, std::size_t recordSize) {
    FileHandle file(_lopen(path.c_str(), OF_READ));
    const std::int64_t length = file.IsOpen() ? FileLength(file.get()) : -1;
    return length < 0 ? -1 : length / static_cast<std::int64_t>(recordSize);
}

// The files go first and the folder last. It does not descend into subfolders, as a set holds only
// files.
void RemoveSetFolder(const std::string& folder) {
    std::vector<std::string> names;
    ListFolder(folder.c_str(), names);
    for (const std::string& name : names) {
        OFSTRUCT status{};
        OpenFile((folder + "/" + name).c_str(), &status, OF_DELETE);
    }
    RemoveFolder(folder.c_str());
}

// The sets of the folder, the newest first; the names of unfinished sets
// (left by a crash) in `unfinished`.
std::vector<NamedSet> SetsOf(const std::vector<std::string>& entries, std::vector<std::string>* unfinished = nullptr) {
    std::vector<NamedSet> sets;
    for (const std::string& entry : entries) {
        NamedSet set{{}, entry};
        if (ParseBackupSetName(entry, set.name))
            sets.push_back(set);
        else if (unfinished != nullptr && !entry.empty() && entry[0] == TemporaryMark)
            unfinished->push_back(entry);
    }
    // The arguments are swapped to put the newest first. No two sets compare equal, because a name
    // parses only in its one exact spelling.
    std::sort(sets.begin(), sets.end(),
              [](const NamedSet& a, const NamedSet& b) { return MadeBefore(b.name, a.name); });
    return sets;
}

// Keeps the newest `keep` sets and the one just made, whatever its place.
void RemoveOldSets(int keep, const std::string& justMade) {
    const std::string folder = BackupsFolder();
    std::vector<std::string> entries;
    if (!ListFolder(folder.c_str(), entries))
        return;
    std::vector<std::string> unfinished;
    const std::vector<NamedSet> sets = SetsOf(entries, &unfinished);
    // The list is newest first, so the surplus starts at index `keep`: with 20 kept and 22 sets,
    // those at 20 and 21 go. The new set can land there when the clock was set back; it is spared,
    // and one set more than `keep` then stays. `keep` must not be negative, since the cast would
    // make it huge.
    for (std::size_t i = static_cast<std::size_t>(keep); i < sets.size(); ++i)
        if (sets[i].text != justMade)
            RemoveSetFolder(folder + "/" + sets[i].text);
    // WriteSet has renamed its own folder by now, so the marked folders found here are not the set
    // just made.
    for (const std::string& name : unfinished)
        RemoveSetFolder(folder + "/" + name);
}

// Copies both data files into a new set; the error of the step that failed, or 0.
int WriteSet(std::string& made) {
    const std::string folder = BackupsFolder();
    std::vector<std::string> entries;
    if (!CreateFolder(folder.c_str()) || !ListFolder(folder.c_str(), entries))
        return ErrorOfLastCall();
    made = BackupSetNameText(NewBackupSetName(Now(), entries));
    const std::string temporary = folder + "/" + TemporaryMark + made;
    if (!CreateFolder(temporary.c_str()))
        return ErrorOfLastCall();
    // The rename comes last, so the set gets its final name only once both copies are complete.
    if (!CopyWholeFile(App.CompanyFilePath.c_str(), (temporary + "/" + CompanyCopy).c_str()) ||
        !CopyWholeFile(App.OrderFilePath.c_str(), (temporary + "/" + OrderCopy).c_str()) ||
        !RenameFile(temporary.c_str(), (folder + "/" + made).c_str())) {
        // The error is taken before the cleanup, whose own file calls could replace it.
        const int error = ErrorOfLastCall();
        RemoveSetFolder(temporary);
        return error;
    }
    FlushFolder((folder + "/" + made).c_str());
    return 0;
}

// With `keep` at 0 a set is still made but none is removed; RestoreBackupSet relies on this when
// backups are turned off.
bool MakeSet(int keep) {
    std::string made;
    if (const int error = WriteSet(made); error != 0) {
        TellBackupFailed(error);
        return false;
    }
    if (keep > 0)
        RemoveOldSets(keep, made);
    return true;
}

int KeptSets() {
    return ReadSettingInt(Setting::BackupCount);
}

bool MadeToday(const NamedSet& set) {
    const LocalDate today = Today();
    const LocalDate& made = set.name.made.date;
    return made.year == today.year && made.month == today.month && made.day == today.day;
}

// A data file's next content, read from a set's copy, waiting to replace it.
bool PrepareReplacement(const std::string& copy, SafeFileWriter& out, int& error) {
    FileHandle in(_lopen(copy.c_str(), OF_READ));
    if (!in.IsOpen()) {
        error = ErrorOfLastCall();
        return false;
    }
    std::vector<char> block(1 << 20);
    for (;;) {
        // A read may give less than a full block, so only `got` bytes are passed on. A copy of 2.5
        // MiB takes reads of 1, 1 and 0.5 MiB, then one of 0 that ends the loop.
        const long got = _lread(in.get(), block.data(), static_cast<long>(block.size()));
        if (got == HFILE_ERROR) {
            error = ErrorOfLastCall();
            return false;
        }
        if (got == 0)
            break;
        if (!out.Write(block.data(), static_cast<std::size_t>(got))) {
            error = out.Error();
            return false;
        }
    }
    if (!out.Prepare()) {
        error = out.Error();
        return false;
    }
    return true;
}

} // namespace

std::string BackupsFolder() {
    return WindowsFolderPath() + "/backups";
}

std::vector<BackupSet> ListBackupSets() {
    const std::string folder = BackupsFolder();
    std::vector<std::string> entries;
    // If the folder cannot be listed, `entries` stays empty and so does the result.
    ListFolder(folder.c_str(), entries);
    std::vector<BackupSet> sets;
    for (const NamedSet& named : SetsOf(entries)) {
        BackupSet set{folder + "/" + named.text, named.name.made};
        set.companies = RecordsIn(set.folder + "/" + CompanyCopy, CompanyRecordSize);
        set.orders = RecordsIn(set.folder + "/" + OrderCopy, OrderRecordSize);
        sets.push_back(set);
    }
    return sets;
}

bool BackUpDataFiles() {
    const int keep = KeptSets();
    return keep <= 0 || MakeSet(keep);
}

bool BackUpBeforeFirstChangeOfDay() {
    const int keep = KeptSets();
    if (keep <= 0)
        return true;
    std::vector<std::string> entries;
    // A folder that cannot be listed counts as having no set of today, so the code goes on to
    // MakeSet, which reports a failure of its own.
    ListFolder(BackupsFolder().c_str(), entries);
    const std::vector<NamedSet> sets = SetsOf(entries);
    if (std::any_of(sets.begin(), sets.end(), MadeToday))
        return true;
    return MakeSet(keep);
}

bool RestoreBackupSet(const BackupSet& set) {
    SafeFileWriter companies(App.CompanyFilePath);
    SafeFileWriter orders(App.OrderFilePath);
    // Stays 0 when both writers opened; otherwise it holds the first failure, and the chain below
    // stops before it reads any copy.
    int error = companies.Failed() ? companies.Error() : orders.Error();
    // Both copies must be read in full before MakeSet runs, because its trimming may remove the
    // very set being restored, for example the oldest when the limit is already reached.
    if (error != 0 || !PrepareReplacement(set.folder + "/" + CompanyCopy, companies, error) ||
        !PrepareReplacement(set.folder + "/" + OrderCopy, orders, error)) {
        ShowStoreMessage("Error, could not restore the backup of " + BackupTimeText(set.made) + ":\n" +
                         FileErrorText(error) + ".\nThe data files are as they were.");
        return false;
    }
    // The files as they are now can be had back in their turn.
    if (!MakeSet(KeptSets()))
        return false;
    if (!companies.Replace()) {
        ShowStoreMessage("Error, could not replace the company file " + App.CompanyFilePath + ":\n" +
                         FileErrorText(companies.Error()) + ".\nThe data files are as they were.");
        return false;
    }
    // The company file is already the restored one here, so the user is pointed to the set that
    // MakeSet has just written.
    if (!orders.Replace()) {
        ShowStoreMessage("Error, could not replace the order file " + App.OrderFilePath + ":\n" +
                         FileErrorText(orders.Error()) +
                         ".\nThe company file was restored; the files as they were before are in the newest backup.");
        return false;
    }
    return true;
}
