// SPDX-License-Identifier: GPL-3.0-or-later
// Where the company file and the order file live, decided once at start-up.
//
// A settings key holds "~" for the default file of the windows folder
// ("company.db", "order.db"; anything after the "~" is ignored), a name
// relative to the windows folder for another file inside it, or a full path
// for a file elsewhere. So a windows folder copied or moved elsewhere (a
// restored backup, a new machine) uses its own files, never the original's.
// Earlier versions wrote full paths into the windows folder: such a path whose
// folder no longer exists, while the windows folder has a file of the same
// name, stands for that file.
#pragma once

#include <string>

// `path` holds the default file name ("company.db", "order.db") on entry and
// the full path of the data file on return, whole however long. The path keeps
// its case. A missing file is created empty; one that exists but fails to open
// is left as it is. The key is written back in the form above. No message,
// whatever the outcome: the first record operation that cannot open the file
// reports it.
void LocateDataFile(std::string& path, const char* key);

// Both data files of the application state, Store.CompanyFilePath from
// "CompanyFile" and then Store.OrderFilePath from "OrderFile"; both keys go into
// the settings file in one rewrite, and none when they are as stored.
void LocateDataFiles();

// The path the key stands for, read from the settings and the windows folder;
// nothing is created or written.
std::string DataFilePathOf(const char* key, const char* defaultName);

// The pure parts. The path that a key's value stands for ("" stays "")...
std::string ResolveDataFilePath(const std::string& value, const std::string& windowsFolder, const char* defaultName);
// ...and the value a data file's full path is kept under.
std::string StoredDataFileValue(const std::string& path, const std::string& windowsFolder, const char* defaultName);
