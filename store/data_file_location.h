// SPDX-License-Identifier: GPL-3.0-or-later
// Where the company file and the order file live, decided once at start-up.
#pragma once

#include <string>

// `path` holds the default file name ("company.db", "order.db") on entry and
// the full path of the data file on return, whole however long. The settings
// key names a full path, or starts with "~" for the default file in the
// windows folder. The path keeps its case. A missing file is created empty;
// one that exists but fails to open is left as it is. The path is written back
// under the key. No message, whatever the outcome: the first record operation
// that cannot open the file reports it.
void LocateDataFile(std::string& path, const char* key);

// The path the key stands for, read from the settings and the windows folder;
// nothing is created or written.
std::string DataFilePathOf(const char* key, const char* defaultName);

// The pure part: the path that a key's value stands for.
std::string ResolveDataFilePath(const std::string& value, const std::string& windowsFolder, const char* defaultName);
