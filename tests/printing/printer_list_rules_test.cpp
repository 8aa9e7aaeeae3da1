// SPDX-License-Identifier: GPL-3.0-or-later
// How the printer list is built from WIN.INI: fields, matching, the initial entry.
#include "printing/printer_list_rules.h"

#include <gtest/gtest.h>

namespace {

// Commas after the second stay in the port, so "A,B,C,D" gives "C,D". With fewer commas the fields
// that are left over are empty, and a text without any is all name.
TEST(PrinterListRules, DeviceEntrySplitsAtTheFirstTwoCommas) {
    struct Case {
        const char* device;
        const char* name;
        const char* driver;
        const char* port;
    };
    const Case cases[] = {
        {"Generic / Text Only,TTY,FILE:", "Generic / Text Only", "TTY", "FILE:"},
        {"(none),(none),(none)", "(none)", "(none)", "(none)"},
        {"No printers are setup!", "No printers are setup!", "", ""},
        {"A,B", "A", "B", ""},
        {"A,B,C,D", "A", "B", "C,D"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const DefaultPrinter printer = SplitDefaultPrinter(c.device);
        EXPECT_EQ(printer.name, c.name) << c.device;
        EXPECT_EQ(printer.driver, c.driver) << c.device;
        EXPECT_EQ(printer.port, c.port) << c.device;
    }
}

// The driver runs to the first comma and the port to the next one or the end. The numbers and
// further ports behind it are dropped, so LPT2: does not show up.
TEST(PrinterListRules, PortsValueGivesDriverAndFirstPort) {
    const PrinterEntry several = PrinterFromPortsEntry("Office", "DRV,LPT1:,15,45,LPT2:,15,45");
    EXPECT_EQ(several.driver, "DRV");
    EXPECT_EQ(several.port, "LPT1:");
    EXPECT_EQ(several.DeviceString(), "Office,DRV,LPT1:");
    EXPECT_EQ(several.ListText(), "Office on LPT1:");

    // Without a comma the whole value is the driver. The list text keeps " on " with its trailing
    // blank, so code that compares list texts must expect it.
    const PrinterEntry bare = PrinterFromPortsEntry("Plain", "DRV");
    EXPECT_EQ(bare.driver, "DRV");
    EXPECT_EQ(bare.port, "");
    EXPECT_EQ(bare.ListText(), "Plain on ");

    const PrinterEntry portOnly = PrinterFromPortsEntry("P", "CUPS,ipp://host/printers/p");
    EXPECT_EQ(portOnly.port, "ipp://host/printers/p");
}

// The device string here is 120 + 6 + 95 = 221 characters long, so a fixed buffer of modest size
// on this path would cut it.
TEST(PrinterListRules, LongFieldsAreKeptWhole) {
    const std::string name(120, 'N');
    const std::string port = "cups:" + std::string(90, 'p');
    const PrinterEntry entry = PrinterFromPortsEntry(name, "CUPS," + port + ",15,45");
    EXPECT_EQ(entry.DeviceString(), name + ",CUPS," + port);
    EXPECT_EQ(entry.ListText(), name + " on " + port);
}

// Driver and port must both pass under the same rule, (a) or (b). The printer's name takes no
// part.
TEST(PrinterListRules, MatchingRulesAIsAndBAndNamesDoNotCount) {
    const DefaultPrinter laser = SplitDefaultPrinter("LaserJet III,HPPCL5A,LPT1:");
    // (a): the entry's fields contain the default's.
    EXPECT_TRUE(MatchesDefault(PrinterFromPortsEntry("Other name", "HPPCL5A,LPT1:,15,45"), laser));
    EXPECT_TRUE(MatchesDefault(PrinterFromPortsEntry("x", "HPPCL5AX,LPT1:X"), laser));
    // (b): the default's fields contain the entry's.
    EXPECT_TRUE(MatchesDefault(PrinterFromPortsEntry("HP", "HPPCL,LPT1:"), laser));
    // Containment is meant anywhere in the field, not just at its start: "PCL" lies inside
    // "HPPCL5A".
    EXPECT_TRUE(MatchesDefault(PrinterFromPortsEntry("HP", "PCL,LPT"), laser));
    // Driver by one rule and port by the other is no match.
    EXPECT_FALSE(MatchesDefault(PrinterFromPortsEntry("HP", "HPPCL,LPT1:X"), laser));
    // Case counts.
    EXPECT_FALSE(MatchesDefault(PrinterFromPortsEntry("HP", "hppcl5a,LPT1:"), laser));
    // An equal name does not help when the driver differs.
    EXPECT_FALSE(MatchesDefault(PrinterFromPortsEntry("LaserJet III", "PSCRIPT,LPT1:"), laser));
    // Empty fields are contained in everything.
    EXPECT_TRUE(MatchesDefault(PrinterFromPortsEntry("Blank", ""), laser));
}

TEST(PrinterListRules, LaterOfTwoMatchingPrintersIsTheDefaults) {
    const std::vector<PrinterEntry> entries = {
        PrinterFromPortsEntry("Zeta", "HPPCL,LPT1:"),
        PrinterFromPortsEntry("Alpha", "PSCRIPT,LPT2:"),
        PrinterFromPortsEntry("Beta", "HPPCL,LPT1:"),
        PrinterFromPortsEntry("Gamma", "PSCRIPT,COM1:"),
    };
    // Entries 0 and 2 have the same driver and port, so both match and the last one wins, even
    // though the default's name is that of entry 0.
    EXPECT_EQ(DefaultEntryOf(entries, SplitDefaultPrinter("Zeta,HPPCL,LPT1:")), 2);
    // Gamma shares the driver, but its port COM1: differs, so the match stays at 1.
    EXPECT_EQ(DefaultEntryOf(entries, SplitDefaultPrinter("Alpha,PSCRIPT,LPT2:")), 1);
}

TEST(PrinterListRules, MissingDeviceEntryMatchesNoOrdinaryPrinter) {
    const std::vector<PrinterEntry> entries = {
        PrinterFromPortsEntry("PDF", "PDF,PDF:"),
        PrinterFromPortsEntry("Office", "CUPS,cups:Office"),
    };
    // "(none)" neither contains "PDF" or "CUPS" nor lies within them, so both rules fail and the
    // result is -1.
    EXPECT_EQ(DefaultEntryOf(entries, SplitDefaultPrinter("(none),(none),(none)")), -1);
    EXPECT_EQ(DefaultEntryOf({}, SplitDefaultPrinter("PDF,PDF,PDF:")), -1);
}

TEST(PrinterListRules, BeginsWithIgnoresCaseOfWindows1252Letters) {
    EXPECT_TRUE(BeginsWithIgnoringCase("hp laserjet on lpt1:", "HP LaserJet on LPT1:"));
    // 0xC9 and 0xE9 are the capital and small e with acute accent in Windows-1252; folding only A
    // to Z would miss this pair.
    EXPECT_TRUE(BeginsWithIgnoringCase("\xC9tiquettes on LPT1:", "\xE9TIQ"));
    // The first argument is the text and the second the prefix, so a text shorter than its prefix
    // fails.
    EXPECT_FALSE(BeginsWithIgnoringCase("HP", "HP LaserJet"));
    EXPECT_TRUE(BeginsWithIgnoringCase("anything", ""));
}

// The list in its sorted order, each entry tied to the [PrinterPorts] entry it
// was built from.
struct InitialCase {
    // The saved list text, which may be just the beginning of an entry.
    const char* stored;
    // An index in [PrinterPorts] order, not in the sorted list; -1 means no default.
    int defaultEntry;
    // A position in the sorted list.
    int expected;
};

TEST(PrinterListRules, InitialEntry) {
    const std::vector<std::string> list = {"A on LPT2:", "hp laserjet on lpt1:", "Zeta on COM1:"};
    // Element i is the [PrinterPorts] index of list[i]. Default entry 0 is therefore found at
    // position 2, and default entry 2 at position 1.
    const std::vector<int> tied = {1, 2, 0};
    const InitialCase cases[] = {
        {"HP LaserJet on LPT1:", 0, 1}, // found, case ignored
        {"hp l", -1, 1},                // a prefix does
        {"Zeta on COM1: and more", 1, 0},
        {"Nothing like it", 1, 0}, // no entry begins with it: the first
        {"hp", 0, 2},              // 2 characters count as none: the default's entry
        {"Zet", 1, 0},             // so do 3
        {"", 2, 1},
        {"", -1, 0}, // no default either: the first
    };
    // The default's index is printed too, because two cases share the same stored text.
    for (const InitialCase& c : cases)
        EXPECT_EQ(InitialListEntry(list, tied, c.defaultEntry, c.stored), c.expected) << c.stored << c.defaultEntry;
    // An empty list gives -1 whatever is stored, and also when a default index is passed.
    EXPECT_EQ(InitialListEntry({}, {}, -1, "HP LaserJet"), -1);
    EXPECT_EQ(InitialListEntry({}, {}, 0, ""), -1);
}

} // namespace
