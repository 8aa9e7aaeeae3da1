// SPDX-License-Identifier: GPL-3.0-or-later
// The rules by which the printer list is built from WIN.INI: the fields of the
// [windows] `device` entry and of each [PrinterPorts] entry, which entry is the
// default printer's, and which list entry is selected when the list opens.
#pragma once

#include <string>
#include <vector>

// The default printer as [windows] `device` names it: the text before the
// first comma, the text between the first and the second, and everything after
// the second. A missing field is empty.
struct DefaultPrinter {
    std::string name;
    std::string driver;
    std::string port;
};
DefaultPrinter SplitDefaultPrinter(const std::string& device);

// One installed printer: its [PrinterPorts] key, the value's first field (the
// driver) and its second (the port); further fields are not used.
struct PrinterEntry {
    std::string name;
    std::string driver;
    std::string port;

    // "name,driver,port", as [windows] `device` takes it.
    std::string DeviceString() const { return name + "," + driver + "," + port; }
    // "name on port", as the list shows it.
    std::string ListText() const { return name + " on " + port; }
};
PrinterEntry PrinterFromPortsEntry(const std::string& name, const std::string& value);

// The entry is the default printer's when its driver and port contain the
// default's, or the default's driver and port contain its own (a case-
// sensitive substring test; an empty text is contained in every text). Names
// are not compared.
bool MatchesDefault(const PrinterEntry& entry, const DefaultPrinter& printer);
// The index of the last matching entry in [PrinterPorts] order, or -1.
int DefaultEntryOf(const std::vector<PrinterEntry>& entries, const DefaultPrinter& printer);

// Whether `text` begins with `prefix`, case ignored (Windows-1252 letters).
bool BeginsWithIgnoringCase(const std::string& text, const std::string& prefix);

// The list entry selected when the list opens, or -1 for an empty list.
// `listTexts` are the entries in the list's (sorted) order, `tiedEntries` the
// printer-table index each of them stands for. A stored choice longer than 3
// characters selects the first entry that begins with it, else the first
// entry; a shorter one counts as none and the default's entry is selected,
// else the first entry.
int InitialListEntry(const std::vector<std::string>& listTexts, const std::vector<int>& tiedEntries, int defaultEntry,
                     const std::string& storedChoice);
