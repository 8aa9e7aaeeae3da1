// SPDX-License-Identifier: GPL-3.0-or-later
// A socket file where a test wants something that is neither a file, a
// folder nor a FIFO: a listening socket bound at the path, closed again, so
// only its name is left in the folder.
#pragma once

#include <string>

// False when the path is too long for a socket's name or it cannot be bound.
bool MakeSocketFile(const std::string& path);
