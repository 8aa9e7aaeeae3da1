// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/command_output.h"

#include <cerrno>
#include <cstring>

// Writes text to a stream and flushes it at once; WriteWholeText also checks the byte count and
// leaves the flush and the stream's error flag to FlushedWhole.
void WriteText(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

bool WriteWholeText(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && FlushedWhole(stream);
}

bool FlushedWhole(std::FILE* stream) {
    return std::fflush(stream) == 0 && std::ferror(stream) == 0;
}

std::string StandardOutputFailureText() {
    // Copied first, because building the string may change errno.
    const int error = errno;
    return std::string("Error, could not write to standard output: ") +
           (error != 0 ? std::strerror(error) : "the output was not taken");
}
