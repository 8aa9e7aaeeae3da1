// SPDX-License-Identifier: GPL-3.0-or-later
// The settings table over a real VANTREL.INI in the windows folder.
#include "store/settings.h"
#include "tests/store/settings_folder.h"

#include <set>
#include <string>

namespace {

using Settings = SettingsFolderTest;

// Returns the text ReadSetting reports through its count, with size as the room it may fill. The
// buffer starts out as '#' so that a count larger than the text shows up in the comparison instead
// of passing unseen.
std::string Read(const SettingKey& key, int size = 144) {
    std::string buffer(static_cast<size_t>(size), '#');
    const int count = ReadSetting(key, buffer.data(), size);
    return buffer.substr(0, static_cast<size_t>(count));
}

// A set refuses a name it already holds, so a duplicate fails with that name. The total is fixed
// here as well: adding or removing a key means changing this number.
TEST_F(Settings, EveryKeyHasOneEntryInTheTable) {
    std::set<std::string> names;
    for (const SettingKey* key : AllSettings)
        EXPECT_TRUE(names.insert(key->name).second) << key->name;
    EXPECT_EQ(names.size(), 28u);
}

TEST_F(Settings, MissingFileSectionOrKeyGivesTheDefaults) {
    // The null pass writes no file and has to come first, since the later passes leave one behind.
    // The second has the keys in a foreign section, the third the right section without them.
    for (const char* contents : {static_cast<const char*>(nullptr), "[Other]\nTaxRate=5\nEnvelopeOrient=0\n",
                                 "[Vantrel]\nDialingPrefix=9\n"}) {
        if (contents)
            WriteWholeFile(SettingsPath(), contents);
        EXPECT_EQ(Read(Setting::TaxRate), "0.00");
        EXPECT_EQ(Read(Setting::LabelWidth), "3.50");
        EXPECT_EQ(Read(Setting::ModemPort), "");
        EXPECT_EQ(ReadSettingInt(Setting::NextCompanyID), 1);
        EXPECT_EQ(ReadSettingInt(Setting::EnvelopeOrient), 1);
        EXPECT_EQ(ReadSettingInt(Setting::PrintReturn), 0);
        EXPECT_EQ(ReadSettingInt(Setting::BackupCount), 20);
        if (!contents) {
            EXPECT_FALSE(FileExists(SettingsPath())) << "reading creates nothing";
        }
    }
}

TEST_F(Settings, KeysAreFoundWithoutRegardToCase) {
    WriteWholeFile(SettingsPath(), "[VANTREL]\r\ntaxrate=7.25\r\nPRINTRETURN=1\r\n");
    EXPECT_EQ(Read(Setting::TaxRate), "7.25");
    EXPECT_EQ(ReadSettingInt(Setting::PrintReturn), 1);
}

TEST_F(Settings, ValuesAreCutToTheKeysLongestAndToTheBuffer) {
    WriteWholeFile(SettingsPath(),
                   "[Vantrel]\nDialingPrefix=12345678901234567890\nLabelHeight=" + std::string(30, '7') + "\n");
    EXPECT_EQ(Read(Setting::DialingPrefix), "123456789012345");
    // The key's own limit would give 15 digits. Here the buffer is the tighter bound, and the
    // extra one is room for the terminator.
    EXPECT_EQ(Read(Setting::DialingPrefix, Setting::DialingPrefixAtSetup + 1), "1234567890123");
    EXPECT_EQ(Read(Setting::LabelHeight), std::string(19, '7'));
    EXPECT_EQ(Read(Setting::LabelHeight, 5), "7777");
}

TEST_F(Settings, WritingBackKeepsOtherSectionsKeysAndComments) {
    const std::string before = "; my settings\n[Vantrel]\nTaxRate=7.25\nMyOwnKey=keep me\n\n[windows]\nload=x\n";
    WriteWholeFile(SettingsPath(), before);
    EXPECT_TRUE(WriteSetting(Setting::TaxRate, "8.00"));
    EXPECT_TRUE(WriteSettingInt(Setting::NextCompanyID, 12));
    // The new key goes below the section's last key, above the blank line, and not at the end of
    // the file, where it would belong to [windows].
    EXPECT_EQ(ReadWholeFile(SettingsPath()),
              "; my settings\n[Vantrel]\nTaxRate=8.00\nMyOwnKey=keep me\nNextCompanyID=12\n\n[windows]\nload=x\n");
    EXPECT_EQ(ReadSettingInt(Setting::NextCompanyID), 12);
}

} // namespace
