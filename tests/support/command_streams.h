// SPDX-License-Identifier: GPL-3.0-or-later
// A command run inside the test's own process, its standard output and
// standard error caught in temporary files.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct CommandResult {
    int exitCode;
    std::string out;
    std::string err;
};

// A command that writes to the streams it is given; argv[0] is its word.
using StreamCommand = int (*)(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

CommandResult RunCommandWithStreams(StreamCommand command, const char* word, std::vector<const char*> arguments);

// Everything written to the stream, from its start; the stream is closed.
std::string ReadStream(std::FILE* stream);
