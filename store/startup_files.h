// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the program can start on its files. The settings file must be
// readable when it exists (one that cannot be read is not taken as empty: the
// program would then make new data files and ignore the user's), and each
// data file the settings name must be a regular file or missing (a FIFO would
// hang it, a folder or a device is no file of records). Only reads and looks:
// nothing is created or written.
#pragma once

#include <string>

// The message naming the file and the reason; empty when the program can start.
std::string StartupFilesProblem();
