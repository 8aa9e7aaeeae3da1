// SPDX-License-Identifier: GPL-3.0-or-later
// The record store's messages, which it shows through its voice (store_voice.h).
//
// Their texts are UTF-8, for they name files: a path is the system's bytes,
// put in as they are, never Windows-1252 text as a record's is. A record's text
// that a message gives is put in converted from Windows-1252 (AnsiToUtf8).
// ShowStoreMessage shows them so, and a command tells them so on standard
// error (store/command_output.h).
#pragma once

#include "store/record_file.h"
#include "store/store_voice.h"

#include <string>

enum class FilePurpose { Reading, Writing, Sizing, Listing, Deleting };

// "Error, could not open (for reading)\nthe Company file: <path>" and the like.
std::string OpenFailureText(FilePurpose purpose, const DataFile& file);
std::string ReadFailureText(const DataFile& file);
std::string WriteFailureText(const DataFile& file);
// A write that failed and could not be undone either: what the file may now hold.
std::string UndoneWriteFailureText(const DataFile& file, bool append);
std::string TemporaryWriteFailureText(const DataFile& file);
// Records appended that could not be cut back at once: the next start, or the
// next change, takes them out.
std::string UnfinishedAppendText(const DataFile& file);
std::string BackupFailureText(const DataFile& file);
// Asked before the first change to a file that ends in an incomplete record.
std::string PartialTailQuestion(const DataFile& file);
std::string PartialTailViewingReason(const DataFile& file);
// The record at a position is no longer the one read from it; `deed` is what
// was not done ("written", "deleted").
std::string ChangedElsewhereText(const DataFile& file, const char* deed);
inline constexpr const char* RenameFailureText = "Error, could not rename the temporary file.";
// A company's deletion whose orders were removed but whose company record
// stays, because the company file's rewrite could not take its place.
std::string CompanyKeptAfterOrdersText(const DataFile& companies, const DataFile& orders);
// The settings file, as the record store reports it.
std::string SettingsReadFailureText();
std::string SettingsWriteFailureText();

// The copy kept of a file whose partial tail a rewrite is about to drop.
std::string BackupPathOf(const DataFile& file);
