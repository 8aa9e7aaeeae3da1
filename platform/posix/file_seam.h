// SPDX-License-Identifier: GPL-3.0-or-later
// Internal to platform/posix: the fault seam and the error of the last failed
// call, shared by the file calls of files.h and folders.h.
#pragma once

#include "platform/files.h"

#include <string>
#include <sys/stat.h>

// Counts one call of that kind; true when the seam makes it fail, with errno
// and FileError() set to the error it fails with.
bool FileCallFails(const char* kind);
// The facts of a file from what stat(2) gave.
void FactsFromStat(const struct stat& info, FileFacts& facts);

// Opens a regular file of `folder` (AT_FDCWD for a path) as _lopen does;
// without `followLinks` a link is refused (ELOOP). -1 with errno set.
int OpenRegularAt(int folder, const char* name, int flags, mode_t mode, bool followLinks);
// CreateUniqueFile relative to `folder`.
int CreateUniqueAt(int folder, const std::string& prefix, std::string& name);
// CopyWholeFile's copy into `folder` under `name`; FileError() set on failure.
bool CopyIntoFolder(const char* from, int folder, const char* name);
