// SPDX-License-Identifier: GPL-3.0-or-later
// The [Transit] section over a real VANTREL.INI in the windows folder: the
// built-in times written on first need by the window, never by a command,
// and what a person wrote there kept.
#include "app/app_state.h"
#include "late/transit_settings.h"
#include "platform/seams.h"
#include "tests/support/windows_folder.h"

#include <cerrno>
#include <string>

namespace {

// Runs the transit settings against an actual VANTREL.INI in the test's windows folder, comparing
// whole file texts before and after. ReadTransitTimes either writes a missing section or leaves
// the file alone, depending on the TransitDefaults value passed, while WriteTransitTimes merges
// given times into the section. Writes are counted, and made to fail, at the RenameFile call.
// ClearFileFaults has to come before a stretch that is counted, because it also starts the counts
// afresh.
class TransitSettings : public WindowsFolderTest {
protected:
    std::string SettingsPath() const { return PathOf("VANTREL.INI"); }
};

// The section exactly as it must stand in the file: the built-in entries in their own order, then
// Default and Handling. It is searched for as one piece, so a changed order, value or line ending
// fails the test.
const char BuiltInSection[] = "[Transit]\r\n"
                              "UPS-Ground=5\r\nUPS-Gr.Trk.=5\r\nUPS-Blue=2\r\nUPS-Red=1\r\nFedEx-2-Day=2\r\n"
                              "FedEx-OvrNt=1\r\nFedEx-Int'l=10\r\nAirBorne Ex=1\r\nUSPS-Expr=1\r\nUSPS-Prty=3\r\n"
                              "USPS-Parcel=8\r\nOther=10\r\nUnknown=10\r\nDefault=10\r\nHandling=2\r\n";

TEST_F(TransitSettings, TheWindowWritesTheBuiltInTimesOnFirstNeedInOneWrite) {
    // The file already has another section, which must survive in front of the new one.
    WriteWholeFile(SettingsPath(), "[Vantrel]\r\nTaxRate=7.25\r\n");
    ClearFileFaults();
    const TransitTimes times = ReadTransitTimes(TransitDefaults::WriteWhenMissing);
    EXPECT_EQ(times.entries.size(), BuiltInTransitTimes().entries.size());
    EXPECT_EQ(FileCallCountOf("RenameFile"), 1) << "the section is written once, not key by key";
    const std::string file = ReadWholeFile(SettingsPath());
    // rfind with position 0 matches only at the start of the file, so this asks whether the old
    // text still comes first.
    EXPECT_EQ(file.rfind("[Vantrel]\r\nTaxRate=7.25\r\n", 0), 0u) << file;
    EXPECT_NE(file.find(BuiltInSection), std::string::npos) << file;

    // Once there, they are read, not written again.
    ClearFileFaults();
    // The section now exists, so even WriteWhenMissing has no reason to write.
    EXPECT_EQ(ReadTransitTimes(TransitDefaults::WriteWhenMissing).entries.size(), times.entries.size());
    EXPECT_EQ(FileCallCountOf("RenameFile"), 0);
}

TEST_F(TransitSettings, ACommandReadsTheBuiltInTimesAndWritesNothing) {
    const TransitTimes times = ReadTransitTimes(TransitDefaults::LeaveFile);
    EXPECT_EQ(times.entries.size(), BuiltInTransitTimes().entries.size());
    EXPECT_EQ(times.defaultDays, 10);
    // There was no file to begin with, and reading for a command must not create one either.
    EXPECT_FALSE(FileExists(SettingsPath()));
}

TEST_F(TransitSettings, WhatAPersonWroteIsReadAndKept) {
    // Section and key are in lower case here. They must still be recognised, or a second [Transit]
    // section would be added and the 3 days for UPS-Ground lost.
    const std::string written = "; my settings\r\n[Vantrel]\r\nTaxRate=7.25\r\n[transit]\r\nups-ground=3\r\n"
                                "Acme Freight=4\r\nHandling=0\r\n";
    WriteWholeFile(SettingsPath(), written);
    const TransitTimes times = ReadTransitTimes(TransitDefaults::WriteWhenMissing);
    EXPECT_EQ(ReadWholeFile(SettingsPath()), written) << "a section with keys is not filled up";
    EXPECT_EQ(TransitDaysOf(times, "UPS-Ground"), 3);
    EXPECT_EQ(TransitDaysOf(times, "Acme Freight"), 4);
    // The built-in 3 days for USPS-Prty do not come back: once the section has keys, a text
    // without one takes Default, which is the built-in 10 because the section sets none.
    EXPECT_EQ(TransitDaysOf(times, "USPS-Prty"), 10) << "a key taken out takes Default";
    EXPECT_EQ(times.handlingDays, 0);
}

TEST_F(TransitSettings, WrittenTimesReplaceTheValuesAndKeepTheRest) {
    WriteWholeFile(SettingsPath(), "[Transit]\r\n; mine\r\nUPS-Ground=3\r\nOld Carrier=6\r\n");
    TransitTimes times;
    // UPS-Ground is in the file and gets its new value on its own line. Acme Freight is not, so it
    // is appended, followed by Default and Handling. Old Carrier is absent from the times given,
    // yet its line stays.
    times.entries = {{"UPS-Ground", 4}, {"Acme Freight", 1}};
    times.defaultDays = 12;
    times.handlingDays = 3;
    EXPECT_TRUE(WriteTransitTimes(times));
    EXPECT_EQ(ReadWholeFile(SettingsPath()), "[Transit]\r\n; mine\r\nUPS-Ground=4\r\nOld Carrier=6\r\n"
                                             "Acme Freight=1\r\nDefault=12\r\nHandling=3\r\n");
}

TEST_F(TransitSettings, AFailedWriteIsToldAndTheBuiltInTimesServe) {
    // The rename fails with the error for a full disk, so the new text never takes the file's
    // place and the write has to return false.
    FailFileCallOf("RenameFile", 1, ENOSPC, true);
    EXPECT_FALSE(WriteTransitTimes(BuiltInTransitTimes()));
    // The section is still missing, so this read tries to write it; whatever comes of that, the
    // caller gets usable times.
    const TransitTimes times = ReadTransitTimes(TransitDefaults::WriteWhenMissing);
    EXPECT_EQ(times.entries.size(), BuiltInTransitTimes().entries.size());
    EXPECT_TRUE(RecordedMessageBoxes().empty()) << "the defaults' write says nothing";
    ClearFileFaults();
}

} // namespace
