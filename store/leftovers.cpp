// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/leftovers.h"

#include "platform/folders.h"
#include "store/backup_names.h"
#include "store/backups.h"
#include "store/change_record.h"
#include "store/record_file.h"
#include "store/store_state.h"

#include <algorithm>
#include <cerrno>
#include <set>

namespace {

// Clears away the temporary files and half-made backup sets that interrupted work left behind.
// RemoveLeftovers goes through the settings folder, the folder of each data file and the backups
// folder; a name test picks the candidates, and RemoveIfLeft then judges the entry itself before
// deleting it. What bears a matching name but fails that judgement goes through NoteLeftAlone into
// the caller's list, which LeftAloneText turns into one message. The paths already noted are
// shared by all calls for the whole run, so a later pass does not repeat them.
constexpr std::size_t SuffixLength = 6;

// The exact length test comes first, so the iterator at `from` cannot lie past the end. The
// character ranges are spelled out, so the locale has no say.
bool IsSuffix(const std::string& text, std::size_t from) {
    if (text.size() != from + SuffixLength)
        return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// With the start "order.db~" (9 characters), "order.db~a1B2c3" matches at 15 characters;
// "order.db~a1B2c" and "order.db~a1B2c3.txt" do not.
bool StartsWithThenSuffix(const std::string& name, const std::string& start) {
    return name.size() == start.size() + SuffixLength && name.compare(0, start.size(), start) == 0 &&
           IsSuffix(name, start.size());
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "order.db" gives ".", "/order.db" gives "/" and "/data/order.db" gives "/data".
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // Cutting at a slash in first place would leave an empty path instead of the root.
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The buffer starts larger than the path because following links can lengthen it; the returned
// length then cuts it to size.
std::string Resolved(const std::string& path) {
    std::string resolved(path.size() + 4096, '\0');
    resolved.resize(ResolveFilePath(path.c_str(), resolved.data(), static_cast<UINT>(resolved.size())));
    return resolved;
}

// Removes the entry when it is a temporary of the user's that nobody uses;
// notes it when it bears the name but is something else.
void RemoveIfLeft(HFOLDER folder, const std::string& folderPath, const std::string& name,
                  std::vector<std::string>* leftAlone) {
    FileFacts facts;
    if (!EntryFacts(folder, name.c_str(), facts))
        return;
    // Judged before the open: opening a FIFO for reading could wait for a writer.
    if (const char* why = WhyLeftAlone(facts)) {
        // A null list means the caller wants no notes; the entry stays all the same.
        if (leftAlone != nullptr)
            NoteLeftAlone(*leftAlone, folderPath + "/" + name, why);
        return;
    }
    // The name may have come to mean another file since the facts were taken, so they are taken
    // again from the open handle. Inode and device are compared together, as an inode number is
    // unique only within its device.
    FileHandle file(OpenFileIn(folder, name.c_str(), OF_READ));
    FileFacts opened;
    // The file opened must be the one looked at, and nobody's work in hand.
    if (!file.IsOpen() || !FactsOfFile(file.get(), opened) || opened.inode != facts.inode ||
        opened.device != facts.device || FileInUse(file.get()))
        return;
    file.Close();
    RemoveFileIn(folder, name.c_str());
}

// The names are gathered in full before the first removal, so deleting does not disturb the
// listing. A folder that cannot be opened or listed is passed over silently.
template <typename IsLeftover>
void RemoveIn(const std::string& folderPath, IsLeftover isLeftover, std::vector<std::string>* leftAlone) {
    FolderHandle folder(OpenFolder(folderPath.c_str()));
    std::vector<std::string> names;
    if (!folder.IsOpen() || !ListEntries(folder.get(), names))
        return;
    for (const std::string& name : names)
        if (isLeftover(name))
            RemoveIfLeft(folder.get(), folderPath, name, leftAlone);
}

// The temporaries made beside a data file: of its rewrites and restores, of
// the copy kept of a file with a partial tail, of the record of a change;
// and the rewrites' of earlier versions.
bool IsDataFileLeftover(const std::string& name, const std::string& dataName) {
    // The last two forms do not depend on `dataName`, so the pass for either data file removes
    // them from its folder.
    return IsTemporaryName(name, dataName) || IsTemporaryName(name, dataName + ".bak") ||
           IsTemporaryName(name, NameOf(ChangeRecordPathOf(dataName))) || StartsWithThenSuffix(name, "~VANTMPC") ||
           StartsWithThenSuffix(name, "~VANTMPO");
}

bool IsSettingsLeftover(const std::string& name) {
    return StartsWithThenSuffix(name, std::string(Store.SettingsFileName) + ".tmp") ||
           StartsWithThenSuffix(name, "WIN.INI.tmp");
}

// A file a set holds, or a copy under way.
bool IsSetFileName(const std::string& name) {
    // These names are fixed, whatever the data files are called in the settings.
    for (const char* copy : {"company.db", "order.db"})
        if (name == copy || IsTemporaryName(name, copy))
            return true;
    return false;
}

} // namespace

void RemoveSetFolder(HFOLDER backups, const std::string& backupsPath, const std::string& name,
                     std::vector<std::string>& leftAlone) {
    FolderHandle set(OpenFolderIn(backups, name.c_str()));
    std::vector<std::string> names;
    if (!set.IsOpen() || !ListEntries(set.get(), names))
        return;
    const std::string setPath = backupsPath + "/" + name;
    for (const std::string& entry : names) {
        if (IsSetFileName(entry))
            RemoveIfLeft(set.get(), setPath, entry, &leftAlone);
        else
            NoteLeftAlone(leftAlone, setPath + "/" + entry, "not made by Vantrel");
    }
    // Tried even when entries were kept: a folder that is not empty stays, and with it any copy
    // still in use.
    RemoveFolderIn(backups, name.c_str());
}

namespace {

// Keyed by path alone: a path noted once stays quiet even if the reason later differs.
std::set<std::string>& NamedBefore() {
    static std::set<std::string> named;
    return named;
}

} // namespace

bool IsTemporaryName(const std::string& name, const std::string& base) {
    return StartsWithThenSuffix(name, TemporaryPrefixOf(base));
}

// The kind is decided before the owner, so another user's link is described as a link.
const char* WhyLeftAlone(const FileFacts& facts) {
    switch (facts.kind) {
    case FileKind::Link:
        return "a symbolic link, which Vantrel does not follow";
    case FileKind::Folder:
        return "a folder where Vantrel makes a file";
    case FileKind::Other:
        return "a FIFO, device or socket";
    case FileKind::File:
        break;
    }
    return facts.ownedByUser ? nullptr : "a file of another user";
}

void NoteLeftAlone(std::vector<std::string>& leftAlone, const std::string& path, const char* why) {
    // `second` is true only for the first insertion, so a fresh list does not receive a path that
    // an earlier one already got.
    if (NamedBefore().insert(path).second)
        leftAlone.push_back(path + ": " + why);
}

std::string LeftAloneText(const std::vector<std::string>& leftAlone) {
    if (leftAlone.empty())
        return "";
    std::string text = "Vantrel left these alone, as they are not its own files:";
    for (const std::string& entry : leftAlone)
        text += "\n" + entry;
    return text;
}

// Searches the folder of the resolved file, not that of a link to it, and passes no list, so what
// is left alone here goes unmentioned.
void RemoveLeftoversBeside(const std::string& path) {
    const std::string resolved = Resolved(path);
    const std::string name = NameOf(resolved);
    RemoveIn(
        FolderOf(resolved), [&name](const std::string& entry) { return IsTemporaryName(entry, name); }, nullptr);
}

void RemoveUnfinishedSets(HFOLDER backups, const std::string& backupsPath, std::vector<std::string>& leftAlone) {
    std::vector<std::string> names;
    if (!ListEntries(backups, names))
        return;
    for (const std::string& name : names) {
        BackupSetName set;
        FileFacts facts;
        // Only a valid set name behind a "~" counts as unfinished; a set without that mark is
        // never touched here.
        if (name.empty() || name[0] != '~' || !ParseBackupSetName(name.substr(1), set) ||
            !EntryFacts(backups, name.c_str(), facts))
            continue;
        if (facts.kind != FileKind::Folder || !facts.ownedByUser) {
            NoteLeftAlone(leftAlone, backupsPath + "/" + name,
                          facts.kind == FileKind::Folder ? "a folder of another user" : WhyLeftAlone(facts));
            continue;
        }
        RemoveSetFolder(backups, backupsPath, name, leftAlone);
    }
}

void RemoveLeftovers(std::vector<std::string>& leftAlone) {
    RemoveIn(WindowsFolderPath(), IsSettingsLeftover, &leftAlone);
    // When both files share a folder it is searched twice, without repeated notes.
    for (const std::string& data : {Store.CompanyFilePath, Store.OrderFilePath}) {
        if (data.empty())
            continue;
        const std::string resolved = Resolved(data);
        const std::string name = NameOf(resolved);
        RemoveIn(
            FolderOf(resolved), [&name](const std::string& entry) { return IsDataFileLeftover(entry, name); },
            &leftAlone);
    }
    int error = 0;
    const FolderHandle backups = OpenBackupsFolder(false, error);
    // Only a link, another owner or something that is no folder is worth telling; other errors,
    // such as a folder that does not exist, pass silently.
    if (backups.IsOpen())
        RemoveUnfinishedSets(backups.get(), BackupsFolder(), leftAlone);
    else if (error == ERROR_LINK_NOT_FOLLOWED || error == ERROR_OWNED_BY_ANOTHER || error == ENOTDIR)
        NoteLeftAlone(leftAlone, BackupsFolder(), FileErrorText(error));
}
