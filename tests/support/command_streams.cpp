// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/command_streams.h"

// Runs a command against two temporary files and hands back what it wrote. ReadStream rewinds
// first, because writing leaves the position at the end, and closes the stream, which also deletes
// a file made by tmpfile.
std::string ReadStream(std::FILE* stream) {
    std::string text;
    std::rewind(stream);
    char block[4096];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, stream)) > 0;)
        text.append(block, got);
    std::fclose(stream);
    return text;
}

CommandResult RunCommandWithStreams(StreamCommand command, const char* word, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), word);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // argc is the only bound: no null pointer follows the last argument.
    const int exitCode = command(static_cast<int>(arguments.size()), arguments.data(), out, err);
    return {exitCode, ReadStream(out), ReadStream(err)};
}
