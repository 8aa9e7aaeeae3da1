// Where the company file and the order file live, decided once at start-up.
#pragma once

// `path` (144 bytes) holds the default file name ("company.db", "order.db") on
// entry and the full path of the data file on return. The settings key names a
// full path, or starts with "~" for the default file in the windows folder.
// The path keeps its case. A missing file is created empty; one that exists but
// fails to open is left as it is. The path is written back under the key. No
// message, whatever the outcome: the first record operation that cannot open
// the file reports it.
void LocateDataFile(char* path, const char* key);

// The pure part: the path that a key's value stands for.
void ResolveDataFilePath(const char* value, const char* windowsFolder, const char* defaultName, char* path, int size);
