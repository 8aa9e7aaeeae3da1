// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/backups.h"

#include "platform/files.h"
#include "store/backup_names.h"
#include "store/change_step.h"
#include "store/leftovers.h"
#include "store/record_file.h"
#include "store/records.h"
#include "store/safe_file.h"
#include "store/settings.h"
#include "store/store_messages.h"
#include "store/store_state.h"

#include <algorithm>
#include <cerrno>
#include <limits>

namespace {

// Copies the company and order files into dated folders, prunes older ones and puts a chosen pair
// back. Making a set runs from MakeSet through WriteSet to RemoveOldSets, so pruning starts only
// once the new set has its final name. Listing, pruning and the once-a-day check share the filter
// in SetsOf, so a change there alters all three. Errors travel as int codes, with 0 for success,
// up to the function that shows the message. The paths of the data files come from the shared
// Store.
constexpr const char* BackupsName = "backups";
constexpr const char* CompanyCopy = "company.db";
constexpr const char* OrderCopy = "order.db";
constexpr char TemporaryMark = '~';

struct NamedSet {
    BackupSetName name;
    std::string text;
};

// Never returns 0, because callers take 0 for success: a failure that left no error code is told
// as EIO.
int ErrorOfLastCall() {
    return FileError() != 0 ? FileError() : EIO;
}

void TellBackupFailed(int error) {
    ShowStoreMessage("Error, could not back up the data files into\n" + BackupsFolder() + ":\n" + FileErrorText(error) +
                     ".\nThe change was not made.");
}

void TellLeftAlone(const std::vector<std::string>& leftAlone) {
    if (!leftAlone.empty())
        ShowStoreMessage(LeftAloneText(leftAlone));
}

// Why an entry of the backups folder under a set's name is no set, or null.
const char* NoSet(HFOLDER backups, const std::string& name, const BackupSetName& set, const LocalTime& now) {
    // Pairing now with the largest int keeps a set made in this same second from counting as a
    // future one, whatever number its name carries.
    if (MadeBefore(BackupSetName{now, std::numeric_limits<int>::max()}, set))
        return "made in the future";
    FileFacts facts;
    if (!EntryFacts(backups, name.c_str(), facts))
        return "cannot be read";
    if (facts.kind == FileKind::Link)
        return "a symbolic link, which Vantrel does not follow";
    if (facts.kind != FileKind::Folder)
        return "not a folder";
    if (!facts.ownedByUser)
        return "a folder of another user";
    return nullptr;
}

// Why a set's copy is no copy of the program's, or null; `records` its records.
const char* NoCopy(HFOLDER set, const char* name, std::size_t recordSize, std::int64_t& records) {
    // Looks at the entry by name within the open set folder. The link test comes before the
    // regular file test so that a link gets its own reason.
    FileFacts facts;
    if (!EntryFacts(set, name, facts))
        return "a copy is missing";
    if (facts.kind == FileKind::Link)
        return "a copy is a symbolic link, which Vantrel does not follow";
    if (facts.kind != FileKind::File)
        return "a copy is no regular file";
    if (!facts.ownedByUser)
        return "a copy belongs to another user";
    // Integer division drops a part record at the end: with records of 100 bytes, a copy of 250
    // bytes would count as 2.
    records = facts.length / static_cast<std::int64_t>(recordSize);
    return nullptr;
}

// The sets of the folder, the newest first: folders of the user's under a
// set's name, made no later than now.
std::vector<NamedSet> SetsOf(HFOLDER backups, const std::vector<std::string>& entries,
                             std::vector<std::string>* notSets = nullptr) {
    // Taken once, so that every entry is judged against the same moment.
    const LocalTime now = Now();
    std::vector<NamedSet> sets;
    for (const std::string& entry : entries) {
        NamedSet set{{}, entry};
        // Entries whose names do not parse are passed over without a word; only those that look
        // like sets get a reason in `notSets`.
        if (!ParseBackupSetName(entry, set.name))
            continue;
        if (const char* why = NoSet(backups, entry, set.name, now)) {
            if (notSets != nullptr)
                notSets->push_back(entry + ": " + why);
            continue;
        }
        sets.push_back(set);
    }
    // The arguments are swapped to sort in descending order. RemoveOldSets relies on this when it
    // treats the index as an age rank.
    std::sort(sets.begin(), sets.end(),
              [](const NamedSet& a, const NamedSet& b) { return MadeBefore(b.name, a.name); });
    return sets;
}

// Keeps the newest `keep` sets and the one just made, whatever its place;
// removes unfinished sets.
void RemoveOldSets(HFOLDER backups, int keep, const std::string& justMade) {
    // Listed afresh, since the set just made was not there when WriteSet read the folder. If the
    // listing fails nothing is pruned, and the backup still counts as made.
    std::vector<std::string> entries;
    if (!ListEntries(backups, entries))
        return;
    std::vector<std::string> leftAlone;
    const std::vector<NamedSet> sets = SetsOf(backups, entries);
    // `keep` must be above 0, which MakeSet checks: a negative value would turn into a huge index.
    // With keep 20 and 22 sets, the sets at 20 and 21 go, unless one is `justMade`.
    for (std::size_t i = static_cast<std::size_t>(keep); i < sets.size(); ++i)
        if (sets[i].text != justMade)
            RemoveSetFolder(backups, BackupsFolder(), sets[i].text, leftAlone);
    // Must run after WriteSet has renamed its folder, or the set being made would still be an
    // unfinished one.
    RemoveUnfinishedSets(backups, BackupsFolder(), leftAlone);
    TellLeftAlone(leftAlone);
}

// Copies both data files into a new set; the error of the step that failed, or 0.
int WriteSet(HFOLDER backups, std::string& made) {
    std::vector<std::string> entries;
    if (!ListEntries(backups, entries))
        return ErrorOfLastCall();
    made = BackupSetNameText(NewBackupSetName(Now(), entries));
    // A set to be named 20990101-000000 is first filled as ~20990101-000000.
    const std::string temporary = TemporaryMark + made;
    if (!CreateFolderIn(backups, temporary.c_str()))
        return ErrorOfLastCall();
    const FolderHandle set(OpenFolderIn(backups, temporary.c_str()));
    // The steps stop at the first failure, and the rename comes last, so the final name appears
    // only after both copies have succeeded.
    if (!set.IsOpen() || !CopyFileInto(Store.CompanyFilePath.c_str(), set.get(), CompanyCopy) ||
        !CopyFileInto(Store.OrderFilePath.c_str(), set.get(), OrderCopy) ||
        !RenameIn(backups, temporary.c_str(), backups, made.c_str())) {
        // Read before the cleanup, whose own file calls could replace the error of the step that
        // failed.
        const int error = ErrorOfLastCall();
        std::vector<std::string> leftAlone;
        RemoveSetFolder(backups, BackupsFolder(), temporary, leftAlone);
        TellLeftAlone(leftAlone);
        return error;
    }
    // Flushes the parent folder, because the rename is a change to its entries and not to the
    // set's files.
    FlushFolderHandle(backups);
    return 0;
}

// Tells the user of a failure itself, so callers just return false. A `keep` of 0 or less still
// makes the set but prunes nothing, which RestoreBackupSet uses when backups are off.
bool MakeSet(int keep) {
    int error = 0;
    const FolderHandle backups = OpenBackupsFolder(true, error);
    std::string made;
    // When the folder did not open, `error` already holds the reason from OpenBackupsFolder.
    if (backups.IsOpen())
        error = WriteSet(backups.get(), made);
    if (error != 0) {
        TellBackupFailed(error);
        return false;
    }
    if (keep > 0)
        RemoveOldSets(backups.get(), keep, made);
    return true;
}

int KeptSets() {
    return ReadSettingInt(Setting::BackupCount);
}

// Compares calendar dates and not elapsed hours: a set made at 23:59 does not count two minutes
// later.
bool MadeToday(const NamedSet& set) {
    const LocalDate today = Today();
    const LocalDate& made = set.name.made.date;
    return made.year == today.year && made.month == today.month && made.day == today.day;
}

// A data file's next content, read from a set's copy, waiting to replace it.
bool PrepareReplacement(HFOLDER set, const char* copy, SafeFileWriter& out, int& error) {
    // Opened through the set's folder handle. The facts are then taken from the open file, so the
    // owner checked belongs to the very file that is read.
    FileHandle in(OpenFileIn(set, copy, OF_READ));
    FileFacts facts;
    if (!in.IsOpen() || !FactsOfFile(in.get(), facts)) {
        error = ErrorOfLastCall();
        return false;
    }
    if (!facts.ownedByUser) {
        error = ERROR_OWNED_BY_ANOTHER;
        return false;
    }
    std::vector<char> block(1 << 20);
    for (;;) {
        // A read may return less than the 1 MiB block. Just the `got` bytes are written, and only
        // a read of 0 ends the loop.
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
    // Finishes the new content without replacing the data file; that waits for the ChangeStep in
    // RestoreBackupSet.
    if (!out.Prepare()) {
        error = out.Error();
        return false;
    }
    return true;
}

} // namespace

std::string BackupsFolder() {
    return WindowsFolderPath() + "/" + BackupsName;
}

FolderHandle OpenBackupsFolder(bool create, int& error) {
    error = 0;
    const FolderHandle windows(OpenFolder(WindowsFolderPath().c_str()));
    if (!windows.IsOpen()) {
        error = ErrorOfLastCall();
        return {};
    }
    // EEXIST is no failure here, since the folder is there after the first backup. What stands
    // under the name is checked next.
    if (create && !CreateFolderIn(windows.get(), BackupsName) && FileError() != EEXIST) {
        error = ErrorOfLastCall();
        return {};
    }
    FileFacts facts;
    if (!EntryFacts(windows.get(), BackupsName, facts)) {
        error = ErrorOfLastCall();
        return {};
    }
    if (facts.kind != FileKind::Folder || !facts.ownedByUser) {
        // The link is tested first because it is also not a folder and would otherwise be told as
        // ENOTDIR.
        error = facts.kind == FileKind::Link     ? ERROR_LINK_NOT_FOLLOWED
                : facts.kind != FileKind::Folder ? ENOTDIR
                                                 : ERROR_OWNED_BY_ANOTHER;
        return {};
    }
    FolderHandle backups(OpenFolderIn(windows.get(), BackupsName));
    if (!backups.IsOpen())
        error = ErrorOfLastCall();
    return backups;
}

// Returns an empty list both when there are no sets and when the folder cannot be opened or
// listed; the error is not passed on.
std::vector<BackupSet> ListBackupSets(std::vector<std::string>* notOffered) {
    int error = 0;
    const FolderHandle backups = OpenBackupsFolder(false, error);
    std::vector<std::string> entries;
    if (!backups.IsOpen() || !ListEntries(backups.get(), entries))
        return {};
    std::vector<BackupSet> sets;
    for (const NamedSet& named : SetsOf(backups.get(), entries, notOffered)) {
        // The record counts start at -1 and are filled in by NoCopy. A set is added only after
        // both copies pass, so listed sets carry real counts.
        BackupSet set{BackupsFolder() + "/" + named.text, named.text, named.name.made};
        const FolderHandle folder(OpenFolderIn(backups.get(), named.text.c_str()));
        const char* why =
            folder.IsOpen() ? NoCopy(folder.get(), CompanyCopy, CompanyRecordSize, set.companies) : "cannot be read";
        // Reached with a null `why` only if the folder opened, so its handle is valid here.
        if (why == nullptr)
            why = NoCopy(folder.get(), OrderCopy, OrderRecordSize, set.orders);
        if (why != nullptr) {
            if (notOffered != nullptr)
                notOffered->push_back(named.text + ": " + why);
            continue;
        }
        sets.push_back(set);
    }
    return sets;
}

bool BackUpDataFiles() {
    const int keep = KeptSets();
    // With backups off this reports success, so that the change it comes before may go ahead.
    return keep <= 0 || MakeSet(keep);
}

bool BackUpBeforeFirstChangeOfDay() {
    const int keep = KeptSets();
    if (keep <= 0)
        return true;
    int error = 0;
    // Opened without creating it. A failure here is not told: control falls through to MakeSet,
    // which creates the folder or reports why it cannot.
    const FolderHandle backups = OpenBackupsFolder(false, error);
    std::vector<std::string> entries;
    if (backups.IsOpen() && ListEntries(backups.get(), entries)) {
        const std::vector<NamedSet> sets = SetsOf(backups.get(), entries);
        if (std::any_of(sets.begin(), sets.end(), MadeToday))
            return true;
    }
    return MakeSet(keep);
}

bool RestoreBackupSet(const BackupSet& set) {
    if (!SettleUnfinishedChanges(nullptr))
        return false;
    SafeFileWriter companies(Store.CompanyFilePath);
    SafeFileWriter orders(Store.OrderFilePath);
    // Both writers are checked before any backup is opened, and the company file's error wins if
    // both failed.
    int error = companies.Failed() ? companies.Error() : orders.Error();
    const FolderHandle backups = error == 0 ? OpenBackupsFolder(false, error) : FolderHandle();
    const FolderHandle folder =
        backups.IsOpen() ? FolderHandle(OpenFolderIn(backups.get(), set.name.c_str())) : FolderHandle();
    // Leaves an error set earlier in place, so the message gives the first cause.
    if (error == 0 && !folder.IsOpen())
        error = ErrorOfLastCall();
    // Both copies must be read before MakeSet runs, because its pruning may remove the very set
    // being restored: with 20 kept, restoring the 20th makes it the 21st once the new set exists.
    if (error != 0 || !PrepareReplacement(folder.get(), CompanyCopy, companies, error) ||
        !PrepareReplacement(folder.get(), OrderCopy, orders, error)) {
        ShowStoreMessage("Error, could not restore the backup of " + BackupTimeText(set.made) + ":\n" +
                         FileErrorText(error) + ".\nThe data files are as they were.");
        return false;
    }
    // The files as they are now can be had back in their turn.
    if (!MakeSet(KeptSets()))
        return false;
    ChangeStep step("the restore of the backup of " + BackupTimeText(set.made));
    // The order matters to the messages below: the company file goes first, so `replaced` at 0
    // means it failed, and a higher count means the order file did.
    step.Replace(companies);
    step.Replace(orders);
    const StepCommit commit = step.Commit();
    if (commit.done)
        return true;
    // The user has already been told of this failure, so no second message is shown.
    if (commit.recordFailed)
        return false; // told
    if (commit.replaced == 0) {
        ShowStoreMessage("Error, could not replace the company file " + Store.CompanyFilePath + ":\n" +
                         FileErrorText(commit.error) + ".\nThe data files are as they were.");
        return false;
    }
    ShowStoreMessage("Error, could not replace the order file " + Store.OrderFilePath + ":\n" +
                     FileErrorText(commit.error) +
                     ".\nThe company file was restored; the files as they were before are in the newest backup.");
    return false;
}
