// SPDX-License-Identifier: GPL-3.0-or-later
// What the text commands write to standard output. A write counts only when
// every byte reached the stream and its flush succeeded: a full disk or a
// closed pipe behind standard output is a failure the command must report
// (exit status 1), never a report that was not delivered.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Writes the text and flushes it, for standard error, where a failure has
// nowhere to be told.
void WriteText(std::FILE* stream, std::string_view text);
// Writes the text whole; false when a byte was not taken.
bool WriteWholeText(std::FILE* stream, std::string_view text);
// Flushes the stream; false when the flush or any earlier write failed.
bool FlushedWhole(std::FILE* stream);
// "Error, could not write to standard output: <reason>", from errno as it
// stands after the failed write or flush.
std::string StandardOutputFailureText();
