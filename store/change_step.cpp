// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/change_step.h"

#include "platform/folders.h"
#include "store/data_file_lock.h"
#include "store/leftovers.h"
#include "store/record_file.h"
#include "store/safe_file.h"
#include "store/store_messages.h"
#include "store/store_state.h"

#include <algorithm>
#include <cerrno>

namespace {

// A step of this run whose record could not be dealt with: the next change
// settles it first.
bool unsettled = false;

// The most that ReadRecordText takes from a record: 65536 bytes.
constexpr long LargestRecord = 1 << 16;

int LastError() {
    // Falls back to EIO, so that a message about a failure has a reason to show even when none was
    // kept.
    return FileError() != 0 ? FileError() : EIO;
}

std::string Resolved(const std::string& path) {
    std::string resolved(path.size() + 4096, '\0');
    // The string is cut to the length ResolveFilePath returns. A return of 0 leaves it empty,
    // which FinishUnfinishedChanges and ChangeOnRecord skip.
    resolved.resize(ResolveFilePath(path.c_str(), resolved.data(), static_cast<UINT>(resolved.size())));
    return resolved;
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "/data/orders" gives "/data", and "/orders" gives "/" rather than an empty name.
    return slash == 0 ? "/" : path.substr(0, slash);
}

void Remove(const std::string& path) {
    OFSTRUCT status{};
    OpenFile(path.c_str(), &status, OF_DELETE);
}

// The text replaces the file at `path` in one step, with the rights of `rightsOf`.
bool WriteWhole(const std::string& path, const std::string& text, const std::string& rightsOf) {
    std::string temporary;
    FileHandle file(CreateUniqueFile(TemporaryPrefixOf(path).c_str(), temporary));
    if (!file.IsOpen())
        return false;
    // Whoever may take over the data files after a crash may read it.
    CopyFileAccess(rightsOf.c_str(), file.get());
    // The order matters: the text is flushed before the rename, so the name `path` never leads to
    // a half-written record after a crash. If one of the three fails, the later ones are not tried
    // and the temporary file is removed.
    if (!WriteAll(file.get(), text.data(), text.size()) || !_lflush(file.get()) ||
        !RenameFile(temporary.c_str(), path.c_str())) {
        file.Close();
        Remove(temporary);
        return false;
    }
    // The rename itself lasts only once the folder is flushed, so the record does not count as
    // written before that.
    return FlushFolder(path.c_str()) != FALSE;
}

// NotTheFile counts as dealt with, since there is nothing of the step left to cut; only Failed
// keeps a record in place for another try.
enum class Cut { Done, NotTheFile, Failed };

// Cuts a file appended to back to the length it had. NotTheFile: another
// file is there now (or one shorter than it was), which is left as it is.
Cut CutBack(const ChangeRecord::Append& append) {
    FileHandle file(_lopen(append.target.c_str(), OF_READWRITE));
    FileFacts facts;
    // A file that is gone has nothing to cut back; other reasons for a failed open may pass, so
    // they are Failed.
    if (!file.IsOpen() && FileError() == ENOENT)
        return Cut::NotTheFile;
    if (!file.IsOpen() || !FactsOfFile(file.get(), facts))
        return Cut::Failed;
    // The path alone does not show that it is the same file: device and inode do. A file shorter
    // than keptLength must not be set to that length, which would lengthen it.
    if (facts.device != append.device || facts.inode != append.inode || facts.length < append.keptLength)
        return Cut::NotTheFile;
    // Makes a second call harmless: a file already cut back is Done without being touched.
    if (facts.length == append.keptLength)
        return Cut::Done;
    // With keptLength 1000 and a file of 1300 bytes, the last 300 go. The flush comes before Done,
    // because the caller may then remove the record.
    return SetFileLength(file.get(), append.keptLength) && _lflush(file.get()) ? Cut::Done : Cut::Failed;
}

} // namespace

// ---- the step ------------------------------------------------------------------

ChangeStep::ChangeStep(std::string what) {
    record_.what = std::move(what);
}

ChangeStep::~ChangeStep() {
    // A step that neither began nor wrote a record has changed no data file, so there is nothing
    // to take back. finished_ keeps a committed step from being undone here.
    if (!finished_ && (begun_ || recorded_))
        TakeBack();
}

void ChangeStep::Replace(SafeFileWriter& file) {
    replacements_.push_back(&file);
    // The first file given, replaced or appended to, decides where the record lies. Either data
    // file may be it, which is why FinishUnfinishedChanges looks beside both.
    if (recordPath_.empty())
        recordPath_ = ChangeRecordPathOf(file.Replaced());
}

bool ChangeStep::WillAppend(HFILE file, const std::string& path, std::int64_t length) {
    FileFacts facts;
    // Once Begin has written the record, a further file would not be named in it, and a crash
    // could not take its append back.
    if (begun_ || !FactsOfFile(file, facts))
        return false;
    // The real path is kept, because NamesOurFiles later compares it as text with the resolved
    // paths of the data files.
    const std::string resolved = Resolved(path);
    record_.appends.push_back({resolved, facts.device, facts.inode, length});
    if (recordPath_.empty())
        recordPath_ = ChangeRecordPathOf(resolved);
    return true;
}

bool ChangeStep::WriteRecord(ChangeRecord::Stage stage) {
    record_.stage = stage;
    // Rebuilt on each call, as a step with both kinds of change writes its record twice: in Begin
    // to take back, in Commit to finish.
    record_.replacements.clear();
    for (const SafeFileWriter* file : replacements_) {
        FileFacts facts;
        // Device and inode come from the open handle, so they are those of the file the writer
        // filled, whatever its name leads to by now.
        if (!FactsOfFile(file->Handle(), facts))
            return false;
        record_.replacements.push_back({file->Temporary(), file->Replaced(), facts.device, facts.inode});
    }
    // front() needs one entry in either list. Begin refuses a step without appends, and Commit
    // gets here only with replacements.
    const std::string rightsOf =
        record_.appends.empty() ? record_.replacements.front().target : record_.appends.front().target;
    if (!WriteWhole(recordPath_, ChangeRecordText(record_), rightsOf))
        return false;
    recorded_ = true;
    return true;
}

void ChangeStep::RemoveRecord() {
    if (!recorded_)
        return;
    OFSTRUCT status{};
    // A record already gone counts as removed. On another failure recorded_ stays true, which is
    // how Commit learns that the removal failed.
    if (OpenFile(recordPath_.c_str(), &status, OF_DELETE) == HFILE_ERROR && status.nErrCode != ENOENT) {
        // The next change, or the next start, finds it and sees the step whole.
        unsettled = true;
        return;
    }
    recorded_ = false;
    // Without this flush the removed record could be back after a power cut and have a finished
    // step taken back.
    FlushFolder(recordPath_.c_str());
}

namespace {

void TellRecordFailure(const std::string& path) {
    ShowStoreMessage("Error, could not write the record of the change:\n" + path + "\n" + FileErrorText(LastError()) +
                     ".\nNothing was changed.");
}

} // namespace

bool ChangeStep::Begin() {
    if (begun_)
        return true;
    // Settling gives false even when it succeeds, as the files may have changed since the caller
    // read them. The step must then be made anew.
    if (record_.appends.empty() || !SettleUnfinishedChanges(nullptr))
        return false;
    if (!WriteRecord(ChangeRecord::Stage::TakeBack)) {
        TellRecordFailure(recordPath_);
        // Nothing has been appended yet, so the step ends here, and neither a later Commit nor the
        // destructor acts on it.
        finished_ = true;
        return false;
    }
    begun_ = true;
    return true;
}

// The moment that decides the step differs. With appends alone it is the removal of the record;
// with replacements it is the rename that puts a Finish record in place. A crash before that
// moment takes the appends back, a crash after it keeps them.
StepCommit ChangeStep::Commit() {
    StepCommit result;
    if (finished_)
        return result;
    if (replacements_.empty()) {
        // Every append is on the disk: without its record the step is whole.
        RemoveRecord();
        // The record still says "take back", so the next start would undo appends reported as
        // done. They are taken back now instead, to make the files and the message agree.
        if (recorded_) {
            result.error = LastError();
            const bool back = TakeBack();
            ShowStoreMessage("Error, could not remove the record of the change:\n" + recordPath_ + "\n" +
                             FileErrorText(result.error) +
                             (back ? ".\nNothing was changed."
                                   : ".\nThe files may end in part of the change until Vantrel next starts or "
                                     "changes a file, which takes it out."));
            return result;
        }
        finished_ = true;
        result.done = true;
        return result;
    }
    // A step of replacements alone never went through Begin, so an earlier unsettled step is
    // looked for here.
    if (!begun_ && !SettleUnfinishedChanges(nullptr)) {
        finished_ = true;
        return result;
    }
    // Overwrites the record Begin wrote, if there is one, in a single rename: a start after a
    // crash finds either the old stage or the new, never a mix.
    if (!WriteRecord(ChangeRecord::Stage::Finish)) {
        result.error = LastError();
        result.recordFailed = true;
        TellRecordFailure(recordPath_);
        TakeBack();
        return result;
    }
    for (SafeFileWriter* file : replacements_) {
        if (!file->Replace()) {
            // Stops at the first failure, so the replacements in place are always the first ones
            // given. If the second of three fails, replaced is 1 and done is false.
            result.error = file->Error();
            break;
        }
        ++result.replaced;
    }
    // No data file has been replaced, so the step can still go back whole, appends included.
    if (result.replaced == 0) {
        TakeBack();
        return result;
    }
    // The rest is dropped: the record goes first, so that no later start puts
    // them in place after the user was told they were not.
    RemoveRecord();
    finished_ = true;
    result.done = result.replaced == static_cast<int>(replacements_.size());
    return result;
}

bool ChangeStep::TakeBack() {
    bool all = true;
    // CutBack stands before `&& all`, so the remaining files are still cut after one has failed.
    for (const ChangeRecord::Append& append : record_.appends)
        all = CutBack(append) != Cut::Failed && all;
    // The record goes only after the last cut: a crash in between leaves it for the next start,
    // which repeats the cuts without harm.
    if (all) {
        RemoveRecord();
    } else if (recorded_) {
        // The files may hold part of the step until the next start takes it
        // back: nothing more is changed in this run.
        unsettled = true;
        StartViewingOnly("Viewing only: a change could not be taken back; Vantrel does it when it next starts.");
    }
    takenBack_ = all;
    finished_ = true;
    return all;
}

// ---- a step cut short ------------------------------------------------------------

namespace {

struct DataPaths {
    std::string companies;
    std::string orders;
    // Compares text, so both sides must be resolved paths; a link to a data file does not match.
    bool Names(const std::string& path) const { return path == companies || path == orders; }
};

DataPaths CurrentDataPaths() {
    return {Resolved(Store.CompanyFilePath), Resolved(Store.OrderFilePath)};
}

// The record names our data files alone, and new files of our naming beside them.
bool NamesOurFiles(const ChangeRecord& record, const DataPaths& data) {
    for (const ChangeRecord::Append& append : record.appends)
        if (!data.Names(append.target))
            return false;
    // A new file must lie in its target's folder and bear a temporary name made for that target.
    // Otherwise a record could have an unrelated file renamed or removed.
    for (const ChangeRecord::Replacement& replacement : record.replacements)
        if (!data.Names(replacement.target) || FolderOf(replacement.temporary) != FolderOf(replacement.target) ||
            !IsTemporaryName(NameOf(replacement.temporary), NameOf(replacement.target)))
            return false;
    return true;
}

bool OwnedAsTheDataFile(const FileFacts& facts, const std::string& dataFile) {
    // A record of another user is accepted only if that user also owns the data file; if the data
    // file cannot be looked at, it is refused.
    if (facts.ownedByUser)
        return true;
    FileFacts data;
    return FactsOfPath(dataFile.c_str(), data) && data.owner == facts.owner;
}

// Nothing: the new file is already in place. Done: it was renamed now. Lost: neither name leads to
// it any more. NotYet: an attempt failed, and the record must stay for another.
enum class Outcome { Nothing, Done, Lost, NotYet };

// One replacement of a step to finish: the new file renamed over the target,
// unless it was already.
Outcome Finish(const ChangeRecord::Replacement& replacement) {
    // The names are looked up through this one open folder, so the check and the rename act in the
    // same folder even if its path changes between them.
    FolderHandle folder(OpenFolder(FolderOf(replacement.target).c_str()));
    if (!folder.IsOpen())
        return Outcome::NotYet;
    const std::string name = NameOf(replacement.temporary);
    FileFacts facts;
    if (EntryFacts(folder.get(), name.c_str(), facts) && facts.kind == FileKind::File &&
        facts.inode == replacement.inode && facts.device == replacement.device) {
        // Opened before the rename: the handle stays with the file, so DataFileReplaced gets the
        // new content that now bears the target's name.
        FileHandle file(OpenFileIn(folder.get(), name.c_str(), OF_READWRITE));
        if (!file.IsOpen() || !RenameIn(folder.get(), name.c_str(), folder.get(), NameOf(replacement.target).c_str()))
            return Outcome::NotYet;
        FlushFolderHandle(folder.get());
        DataFileReplaced(replacement.target, file.get());
        return Outcome::Done;
    }
    FileFacts target;
    // A rename keeps the inode. If the record says 42 and the target has 42, the rename was done
    // before the step was cut short.
    if (FactsOfPath(replacement.target.c_str(), target) && target.inode == replacement.inode &&
        target.device == replacement.device)
        return Outcome::Nothing;
    return Outcome::Lost;
}

void RemoveNewFile(const ChangeRecord::Replacement& replacement) {
    FolderHandle folder(OpenFolder(FolderOf(replacement.temporary).c_str()));
    const std::string name = NameOf(replacement.temporary);
    FileFacts facts;
    // Only the very file recorded is removed; another one that has since taken its name stays. A
    // failure is passed over, as the file is not part of the data.
    if (folder.IsOpen() && EntryFacts(folder.get(), name.c_str(), facts) && facts.inode == replacement.inode &&
        facts.device == replacement.device)
        RemoveFileIn(folder.get(), name.c_str());
}

// Deals with one record; what to tell, "" for nothing. `settled` is cleared
// when the record must stay.
std::string Settle(const ChangeRecord& record, bool& settled) {
    const std::string opening = "An earlier change was not finished: " + record.what + ".\n";
    if (record.stage == ChangeRecord::Stage::TakeBack) {
        std::string replaced;
        for (const ChangeRecord::Append& append : record.appends) {
            switch (CutBack(append)) {
            case Cut::Done:
                break;
            case Cut::NotTheFile:
                replaced += "\n" + append.target;
                break;
            case Cut::Failed:
                // Returns at once with the record kept. The next try starts again from the first
                // append, and files already cut back come out as Done.
                settled = false;
                return opening + "It could not be taken back yet: " + FileErrorText(LastError()) +
                       ".\nNothing is changed until it is.";
            }
        }
        // The new files go only after the appends are dealt with, so a NotYet return above leaves
        // them alone.
        for (const ChangeRecord::Replacement& replacement : record.replacements)
            RemoveNewFile(replacement);
        if (!replaced.empty())
            return opening +
                   "It was taken back, except in these files, which were replaced since and are left as "
                   "they are:" +
                   replaced;
        return opening + "It was taken back: the files are as they were before it.";
    }
    bool done = false;
    std::string lost;
    for (const ChangeRecord::Replacement& replacement : record.replacements) {
        switch (Finish(replacement)) {
        case Outcome::Done:
            done = true;
            break;
        case Outcome::Lost:
            lost += "\n" + replacement.target;
            break;
        case Outcome::NotYet:
            settled = false;
            return opening + "It could not be finished yet: " + FileErrorText(LastError()) +
                   ".\nNothing is changed until it is.";
        case Outcome::Nothing:
            break;
        }
    }
    if (!lost.empty())
        return opening + "It could not be finished whole; these files are as they were before it:" + lost;
    // With nothing done and nothing lost, the replacements were all in place and only the record
    // was left over: there is nothing to tell.
    return done ? opening + "It has now been finished." : "";
}

std::string ReadRecordText(HFOLDER folder, const std::string& name, bool& read) {
    // `read` tells a failed read from an empty file, as both give "". An empty file goes on to the
    // parser, which refuses it.
    read = false;
    FileHandle file(OpenFileIn(folder, name.c_str(), OF_READ));
    if (!file.IsOpen())
        return "";
    std::string text(LargestRecord, '\0');
    // A longer file is cut at the limit and so normally loses its "end" line, which makes
    // ParseChangeRecord refuse it.
    const long got = _lread(file.get(), text.data(), LargestRecord);
    if (got == HFILE_ERROR)
        return "";
    text.resize(static_cast<std::size_t>(got));
    read = true;
    return text;
}

} // namespace

std::string FinishUnfinishedChanges(bool& settled, std::vector<std::string>* leftAloneOut) {
    settled = true;
    const DataPaths data = CurrentDataPaths();
    std::string told;
    std::vector<std::string> own;
    std::vector<std::string>& leftAlone = leftAloneOut != nullptr ? *leftAloneOut : own;
    std::vector<std::string> seen;
    for (const std::string& dataFile : {data.companies, data.orders}) {
        const std::string path = ChangeRecordPathOf(dataFile);
        // If both data files resolve to one path they share one record, which is settled and told
        // once.
        if (dataFile.empty() || std::find(seen.begin(), seen.end(), path) != seen.end())
            continue;
        seen.push_back(path);
        FolderHandle folder(OpenFolder(FolderOf(path).c_str()));
        FileFacts facts;
        if (!folder.IsOpen() || !EntryFacts(folder.get(), NameOf(path).c_str(), facts))
            continue;
        // Kind and owner are checked before the content is read, so a folder or a stranger's file
        // is named to the user and never acted on.
        if (facts.kind != FileKind::File || !OwnedAsTheDataFile(facts, dataFile)) {
            const char* why = WhyLeftAlone(facts);
            NoteLeftAlone(leftAlone, path, why != nullptr ? why : "a file of another user");
            continue;
        }
        bool read = false;
        const std::string text = ReadRecordText(folder.get(), NameOf(path), read);
        if (!read) {
            settled = false;
            told += (told.empty() ? "" : "\n\n") + std::string("Error, could not read the record of a change:\n") +
                    path + "\n" + FileErrorText(LastError()) + ".";
            continue;
        }
        ChangeRecord record;
        // A record that parses but names other files is left in place: it does not make `settled`
        // false, so it does not block changes.
        if (!ParseChangeRecord(text, record) || !NamesOurFiles(record, data)) {
            NoteLeftAlone(leftAlone, path, "not a record of a change to these data files");
            continue;
        }
        bool thisSettled = true;
        const std::string outcome = Settle(record, thisSettled);
        // The record is removed only after its step is dealt with. If the removal fails the step
        // counts as unsettled, and the next try finds its work already done.
        if (thisSettled) {
            OFSTRUCT status{};
            if (OpenFile(path.c_str(), &status, OF_DELETE) == HFILE_ERROR && status.nErrCode != ENOENT)
                thisSettled = false;
            else
                FlushFolder(path.c_str());
        }
        settled = settled && thisSettled;
        if (!outcome.empty())
            told += (told.empty() ? "" : "\n\n") + outcome;
    }
    // `own` is filled only when the caller gave no list; with a list, naming those files is left
    // to the caller.
    const std::string alone = leftAloneOut != nullptr ? std::string() : LeftAloneText(own);
    if (!alone.empty())
        told += (told.empty() ? "" : "\n\n") + alone;
    // Set from the result, so one good pass lets this run change files again.
    unsettled = !settled;
    return told;
}

bool ChangeOnRecord() {
    const DataPaths data = CurrentDataPaths();
    for (const std::string& dataFile : {data.companies, data.orders}) {
        FileFacts facts;
        if (!dataFile.empty() && FactsOfPath(ChangeRecordPathOf(dataFile).c_str(), facts))
            return true;
    }
    return false;
}

bool SettleUnfinishedChanges(const char* refusal) {
    if (!unsettled)
        return true;
    bool settled = true;
    // This clears `unsettled` when it succeeds, so the user's second attempt at the change goes
    // through.
    std::string told = FinishUnfinishedChanges(settled);
    // What was read before may no longer be there: the change asked for is
    // not made, and the caller shows the files as they are.
    if (refusal != nullptr)
        told += (told.empty() ? "" : "\n") + std::string(refusal);
    if (!told.empty())
        ShowStoreMessage(told);
    return false;
}
