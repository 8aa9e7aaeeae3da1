// SPDX-License-Identifier: GPL-3.0-or-later
// What every text command shares about its standard streams: the exit
// statuses, the form of its messages, and whole writes.
//
// A command (vantrel report, find, export, import and those to come) follows
// the GNU conventions:
// - its exit status is 0 when done, 1 after a failure and 2 after a usage
//   error (find: 0 a match, 1 none, 2 a failure or a usage error, as grep);
// - every message on standard error is one line that begins "vantrel: "
//   and names the file and the reason (TellFailure, TellFileFailure);
// - a usage error is one such line naming the wrong argument, then
//   "Try 'vantrel --help' for more information." (TellUsageError, and
//   store/command_arguments.h, which reads the arguments);
// - "-" stands for standard input or standard output where a command takes a
//   file;
// - a write counts only when every byte reached the stream and its flush
//   succeeded: a full disk or a closed pipe behind standard output is a
//   failure with its reason, never a report that was not delivered.
#pragma once

#include "store/store_voice.h"

#include <cstdio>
#include <string>
#include <string_view>

constexpr int ExitSuccess = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// The program's name, as its messages begin and its help names it.
constexpr const char* ProgramName = "vantrel";

// "vantrel: " and the message as one line, for standard error. The message is
// in UTF-8: its lines are joined, and a leading "Error, " is left out (the
// prefix says as much).
std::string CommandMessageLine(std::string_view utf8Message);
// Writes the line of one of the program's messages to the stream. Messages
// that name files are UTF-8 (store/store_messages.h): a path goes out byte for
// byte as the system or the command line gave it, also where it is no UTF-8,
// so that the line names the very file; a record's text in them is converted
// from Windows-1252 where the message is made.
void TellFailure(std::FILE* err, std::string_view utf8Message);
// The message with the reason of the error (FileErrorText) put after the
// line that names the file, the last holding a "/", else at its end: "could
// not open (for reading)\nthe Company file: /x/company.db: No such file or
// directory". A message of no error (0) is left as it is.
std::string WithSystemReason(std::string_view message, int error);
// TellFailure, for a message that names a file whose call has just failed,
// such as the record store's "could not open": the system's reason
// (FileError()) is added.
void TellFileFailure(std::FILE* err, std::string_view utf8Message);
// For the length of a command, the record store's voice (store_voice.h) is
// the command's standard error: each message one line, a failure of a file
// call with the system's reason, a question told and answered No. The voice
// before is given back at the end.
class CommandStoreVoice {
public:
    explicit CommandStoreVoice(std::FILE* err);
    ~CommandStoreVoice();
    CommandStoreVoice(const CommandStoreVoice&) = delete;
    CommandStoreVoice& operator=(const CommandStoreVoice&) = delete;

private:
    StoreVoice before_;
    std::FILE* errBefore_;
};
// "vantrel: <problem>" and "Try 'vantrel --help' for more information.";
// returns ExitUsage. The problem names the argument as given (UTF-8).
int TellUsageError(std::FILE* err, std::string_view problem);

// Writes the text and flushes it, for standard error, where a failure has
// nowhere to be told.
void WriteText(std::FILE* stream, std::string_view text);
// Writes the text whole; false when a byte was not taken.
bool WriteWholeText(std::FILE* stream, std::string_view text);
// Flushes the stream; false when the flush or any earlier write failed.
bool FlushedWhole(std::FILE* stream);
// "vantrel: could not write to standard output: <reason>", from errno as it
// stands after the failed write or flush.
std::string StandardOutputFailureText();
// Writes the text whole to standard output; on failure tells err why and
// returns false.
bool WriteOutput(std::FILE* out, std::FILE* err, std::string_view text);

// Reads the stream to its end into `text`, at most `limit` bytes; false after
// a read error or when there is more than `limit` (errno then as the read left
// it, or EFBIG).
bool ReadWholeStream(std::FILE* stream, std::string& text, std::size_t limit);
