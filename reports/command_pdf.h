// SPDX-License-Identifier: GPL-3.0-or-later
// Where a command's --pdf FILE goes: into FILE, which the PDF printer writes
// whole or not at all (platform/gdi.h), or for "-" into a temporary folder of
// its own and from there to standard output, which may be a pipe that the
// printer could not write in place. A failure is told on standard error with
// the file and the reason; once FILE is written, the temporaries a killed run
// left beside it are removed (store/leftovers.h).
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// `print` prints the job into the path it is given; false when the job was
// not delivered. False, the reason told, when FILE could not be written.
bool PrintCommandPdf(const std::string& file, const std::function<bool(const char* path)>& print, std::FILE* out,
                     std::FILE* err);
