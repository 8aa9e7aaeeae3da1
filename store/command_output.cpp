// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/command_output.h"

#include "platform/files.h"

#include <cerrno>
#include <cstring>

namespace {

// A line break inside a message: a colon after a file's path, as between a
// file and the reason; else a blank.
void JoinLine(std::string& line) {
    const std::size_t word = line.find_last_of(' ');
    // Only the last word decides: after "the Company file: /x/company.db" it holds a "/", so ": "
    // follows; after "(for reading)" a blank does.
    const bool afterPath = line.find('/', word == std::string::npos ? 0 : word) != std::string::npos;
    line += afterPath && !line.ends_with('.') && !line.ends_with(':') ? ": " : " ";
}

} // namespace

std::string CommandMessageLine(std::string_view utf8Message) {
    std::string_view message = utf8Message;
    if (message.starts_with("Error, "))
        message.remove_prefix(7);
    // Trailing breaks go first, or the loop below would turn them into a separator with nothing
    // after it.
    while (!message.empty() && message.back() == '\n')
        message.remove_suffix(1);
    std::string line;
    for (char c : message) {
        if (c == '\n')
            JoinLine(line);
        else if (c != '\r')
            line += c;
    }
    return std::string(ProgramName) + ": " + line + "\n";
}

void TellFailure(std::FILE* err, std::string_view utf8Message) {
    WriteText(err, CommandMessageLine(utf8Message));
}

std::string WithSystemReason(std::string_view message, int error) {
    if (error == 0)
        return std::string(message);
    while (message.ends_with('\n'))
        message.remove_suffix(1);
    const std::string reason = FileErrorText(error);
    // After the last line that names a file, where more lines follow it.
    const std::size_t path = message.rfind('/');
    // The break that closes the last line with a "/"; npos when there is no "/" or that line ends
    // the message, and the reason then goes last.
    const std::size_t end = path == std::string_view::npos ? path : message.find('\n', path);
    if (end != std::string_view::npos)
        return std::string(message.substr(0, end)) + ": " + reason + "." + std::string(message.substr(end));
    // The full stop gives way to the reason: "/x/a.db." becomes "/x/a.db: No such file or
    // directory".
    while (message.ends_with('.'))
        message.remove_suffix(1);
    return std::string(message) + ": " + reason;
}

void TellFileFailure(std::FILE* err, std::string_view utf8Message) {
    // FileError() is read before anything is written, so callers must come here straight after the
    // failed call.
    TellFailure(err, WithSystemReason(utf8Message, FileError()));
}

namespace {

// Where the store speaks while a command runs.
std::FILE* commandErr = nullptr;

void TellOnCommandErr(const std::string& text) {
    TellFailure(commandErr, text);
}

void TellFailureOnCommandErr(const std::string& text, int error) {
    TellFailure(commandErr, WithSystemReason(text, error));
}

// Nobody is there to answer: the question is told, and No taken.
bool AskOnCommandErr(const std::string& question) {
    TellFailure(commandErr, question);
    return false;
}

void NobodyToTellOfViewingOnly() {}

} // namespace

// The initialisers save the old voice and stream before the body replaces them, so nested objects
// restore them in reverse order.
CommandStoreVoice::CommandStoreVoice(std::FILE* err) : before_(GivenStoreVoice()), errBefore_(commandErr) {
    commandErr = err;
    GiveStoreVoice({TellOnCommandErr, AskOnCommandErr, NobodyToTellOfViewingOnly, TellFailureOnCommandErr});
}

CommandStoreVoice::~CommandStoreVoice() {
    GiveStoreVoice(before_);
    commandErr = errBefore_;
}

// `problem` does not pass through CommandMessageLine, so it must already be a single line.
int TellUsageError(std::FILE* err, std::string_view problem) {
    WriteText(err, std::string(ProgramName) + ": " + std::string(problem) + "\nTry '" + ProgramName +
                       " --help' for more information.\n");
    return ExitUsage;
}

void WriteText(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

bool WriteWholeText(std::FILE* stream, std::string_view text) {
    // fwrite may only have filled the buffer, so a full disk can first show at the flush.
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && FlushedWhole(stream);
}

bool FlushedWhole(std::FILE* stream) {
    // ferror stays set from an earlier failed write, even when this flush succeeds.
    return std::fflush(stream) == 0 && std::ferror(stream) == 0;
}

std::string StandardOutputFailureText() {
    // Copied first, since building the string may change errno.
    const int error = errno;
    return std::string(ProgramName) +
           ": could not write to standard output: " + (error != 0 ? std::strerror(error) : "the output was not taken");
}

bool WriteOutput(std::FILE* out, std::FILE* err, std::string_view text) {
    // Cleared so that an old error is not given as the reason.
    errno = 0;
    if (WriteWholeText(out, text))
        return true;
    WriteText(err, StandardOutputFailureText() + "\n");
    return false;
}

bool ReadWholeStream(std::FILE* stream, std::string& text, std::size_t limit) {
    text.clear();
    char block[1 << 16];
    while (true) {
        const std::size_t got = std::fread(block, 1, sizeof block, stream);
        // Exactly `limit` bytes pass: with a limit of 100, a stream of 100 is read and one of 101
        // fails.
        if (text.size() + got > limit) {
            errno = EFBIG;
            return false;
        }
        text.append(block, got);
        // fread comes up short only at the end or on an error, which ferror tells apart. A stream
        // of exactly 65536 bytes takes a second read, of 0 bytes.
        if (got < sizeof block)
            return std::ferror(stream) == 0;
    }
}
