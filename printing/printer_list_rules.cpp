// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printer_list_rules.h"

namespace {

// The text up to `delimiter` from `start`, and where the next field starts
// (npos when there is none).
std::string FieldFrom(const std::string& text, std::size_t& start, char delimiter) {
    // A start equal to the size is still a field, an empty one, as after the comma of "Laser,".
    // For "Laser,winspool,LPT1:" the start moves from 0 to 6, then to 15, then to npos.
    if (start == std::string::npos || start > text.size()) {
        start = std::string::npos;
        return "";
    }
    const std::size_t end = text.find(delimiter, start);
    std::string field = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end == std::string::npos ? std::string::npos : end + 1;
    return field;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Folds one byte at a time; Ä, 0xC4, becomes 0xE4. The excluded 0xD7 would otherwise turn into the
// division sign, 0xF7.
unsigned char FoldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + ('a' - 'A'));
    // Windows-1252 capitals À to Þ, less the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 0x20);
    // Š, Œ, Ž and Ÿ.
    switch (c) {
    case 0x8A:
        return 0x9A;
    case 0x8C:
        return 0x9C;
    case 0x8E:
        return 0x9E;
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

} // namespace

DefaultPrinter SplitDefaultPrinter(const std::string& device) {
    DefaultPrinter printer;
    std::size_t at = 0;
    printer.name = FieldFrom(device, at, ',');
    printer.driver = FieldFrom(device, at, ',');
    // With fewer than two commas `at` is npos, and substr would throw for it. Otherwise the port
    // keeps any further commas: "Laser,winspool,LPT1:,x" gives "LPT1:,x".
    if (at != std::string::npos)
        printer.port = device.substr(at);
    return printer;
}

// A value of "winspool,LPT1:,15,45" gives the driver "winspool" and the port "LPT1:"; missing
// fields come out empty.
PrinterEntry PrinterFromPortsEntry(const std::string& name, const std::string& value) {
    PrinterEntry entry;
    entry.name = name;
    std::size_t at = 0;
    entry.driver = FieldFrom(value, at, ',');
    entry.port = FieldFrom(value, at, ',');
    return entry;
}

// Both fields have to be contained in the same direction. An entry "winspool", "LPT1:" matches a
// default "winspool", "LPT1:,x" by the second test, but a longer driver together with a shorter
// port fails both.
bool MatchesDefault(const PrinterEntry& entry, const DefaultPrinter& printer) {
    return (Contains(entry.driver, printer.driver) && Contains(entry.port, printer.port)) ||
           (Contains(printer.driver, entry.driver) && Contains(printer.port, entry.port));
}

int DefaultEntryOf(const std::vector<PrinterEntry>& entries, const DefaultPrinter& printer) {
    int found = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The search runs on after a match, so a later entry replaces an earlier one.
        if (MatchesDefault(entries[i], printer))
            found = static_cast<int>(i);
    }
    return found;
}

bool BeginsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (FoldCase(static_cast<unsigned char>(text[i])) != FoldCase(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

int InitialListEntry(const std::vector<std::string>& listTexts, const std::vector<int>& tiedEntries, int defaultEntry,
                     const std::string& storedChoice) {
    if (listTexts.empty())
        return -1;
    // "LPT" has three characters and counts as no choice. A longer choice settles the matter
    // within this block, so the default printer is not consulted even when nothing begins with the
    // stored text.
    if (storedChoice.size() > 3) {
        for (std::size_t i = 0; i < listTexts.size(); ++i) {
            if (BeginsWithIgnoringCase(listTexts[i], storedChoice))
                return static_cast<int>(i);
        }
        return 0;
    }
    for (std::size_t i = 0; i < tiedEntries.size() && i < listTexts.size(); ++i) {
        // The test for a negative default matters because a failed item data query is also -1, and
        // the two would otherwise count as a match.
        if (defaultEntry >= 0 && tiedEntries[i] == defaultEntry)
            return static_cast<int>(i);
    }
    return 0;
}
