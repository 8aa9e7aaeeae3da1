// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a command line into words the way a POSIX shell does, without
// running a shell: no variables, no globbing, no redirection.
#pragma once

#include <string>
#include <vector>

// Blanks (space, tab, newline) separate words; single quotes keep everything
// up to the next single quote; double quotes keep everything but let a
// backslash escape ", \, $, ` and a newline; a backslash outside quotes keeps
// the next character. An unclosed quote runs to the end of the line.
std::vector<std::string> SplitCommandWords(const std::string& line);
