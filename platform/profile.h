// SPDX-License-Identifier: GPL-3.0-or-later
// Private profile files (VANTREL.INI) and the system profile (WIN.INI).
//
// Contract:
// - A file name without a folder lives in the windows folder (files.h).
// - Sections and keys are found without regard to case. CR LF and LF line
//   ends are read; comments (";"), blank lines and unknown keys are kept when
//   the file is written back, which happens by temporary file, flush and
//   rename, so a crash leaves the old or the new file, never a part.
// - GetPrivateProfileString copies the value (or the default, when the file,
//   section or key is missing) cut to size - 1 bytes, terminated, and returns
//   the count copied. With key == nullptr it copies every key name of the
//   section, each ended by a zero byte, then one more zero byte, as many as fit.
// - GetPrivateProfileInt reads a leading decimal integer (sign allowed); the
//   default when the key is missing or empty, 0 when it holds no number.
// - WritePrivateProfileString creates the file, section or key as needed and
//   replaces the value; key == nullptr removes the section, value == nullptr
//   removes the key. Returns FALSE when the file could not be written. A
//   write that changes nothing leaves the file as it is, unwritten.
// - The Profile calls are the same over WIN.INI in the windows folder.
// - The files are read and written through the calls of files.h: a FIFO or
//   a folder in a profile file's place never blocks and is not read, and the
//   fault seam counts these calls too.
// - A file that exists but cannot be read reads as empty (the defaults); the
//   program can tell by ProfileReadError, and no write replaces such a file.
#pragma once

#include "platform/types.h"

#include <string>

int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size,
                            const char* fileName);
UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName);
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName);

// The error (as FileError reports it) that kept the last profile call on this
// thread from reading its file; 0 when it read it, or found no file.
int ProfileReadError();
// The path a profile file name stands for.
std::string PrivateProfilePath(const char* fileName);

int GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size);
BOOL WriteProfileString(const char* section, const char* key, const char* value);

// Writes made between BeginProfileBatch and EndProfileBatch are held in
// memory, and the profile calls read them back; EndProfileBatch rewrites each
// file that changed once, so a start or a printer refresh that sets several
// keys writes each file at most once. Batches nest: the outermost end writes.
// EndProfileBatch is FALSE when a file could not be written.
void BeginProfileBatch();
BOOL EndProfileBatch();
