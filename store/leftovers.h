// SPDX-License-Identifier: GPL-3.0-or-later
// What a crash or a full disk left of the program's own work: temporary files
// and unfinished backup sets. They are found by the program's own name forms
// only, looked at without following a link (platform/folders.h), and removed
// only when they are regular files of the user's that no program has in use
// (FileInUse), or an unfinished set holding nothing else. Whatever else bears
// such a name (a link, a folder, a FIFO, a file of another user) is left
// alone and named, once a run.
//
// Removing leftovers of the data files needs the data-file lock, which only
// the program that may change them holds.
#pragma once

#include "platform/folders.h"

#include <string>
#include <vector>

// Whether `name` is one of the temporary files the program makes for the file
// named `base`: `base` (cut where a name would be too long, TemporaryPrefixOf),
// "~" and six letters and digits.
bool IsTemporaryName(const std::string& name, const std::string& base);

// Removes the temporaries of the file at `path` (links followed) from its folder.
void RemoveLeftoversBeside(const std::string& path);

// Removes what was left in the windows folder (the settings' temporaries),
// beside each data file, and in the backups folder (unfinished sets). The
// entries left alone that were not named before in this run are added to
// `leftAlone` (LeftAloneText tells them).
void RemoveLeftovers(std::vector<std::string>& leftAlone);

// The same for the backups folder alone (open as `backups`, at
// `backupsPath`); the names of what was left alone there and not named before
// are added to `leftAlone`.
void RemoveUnfinishedSets(HFOLDER backups, const std::string& backupsPath, std::vector<std::string>& leftAlone);
// Removes a set folder of the backups folder: the copies in it (regular files
// of the user's, of the set's own names), then the folder, which stays when
// anything else is in it (named in `leftAlone`).
void RemoveSetFolder(HFOLDER backups, const std::string& backupsPath, const std::string& name,
                     std::vector<std::string>& leftAlone);

// What to tell of entries left alone: "" for none.
std::string LeftAloneText(const std::vector<std::string>& leftAlone);
// Adds the entry to `leftAlone` unless it was named before in this run.
void NoteLeftAlone(std::vector<std::string>& leftAlone, const std::string& path, const char* why);
// Why an entry of these facts is left alone ("a symbolic link", ...), or null
// when it is a regular file of the user's.
const char* WhyLeftAlone(const FileFacts& facts);
