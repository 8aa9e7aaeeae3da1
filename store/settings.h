// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: every key of section "Vantrel" of VANTREL.INI with its
// default and the longest value any reading site takes, in one table. Every
// part reads and writes its keys through these constants, afresh each time it
// needs one (there is no cache):
//
//     char height[Setting::LabelHeight.longestValue + 1];
//     ReadSetting(Setting::LabelHeight, height, sizeof height);
//     if (ReadSettingInt(Setting::PrintReturn) == 1) ...
//     WriteSetting(Setting::LabelHeight, height);
//     WriteSettingInt(Setting::UseRMA, checked);
#pragma once

#include "platform/types.h"

#include <string>

struct SettingKey {
    const char* name;
    const char* defaultValue; // as text, also for the integer keys
    int longestValue;         // characters taken; 0 for a key read as an integer
};

// The longest value of a key read whole, however long.
inline constexpr int WholeValue = -1;

constexpr const char* SettingsSection = "Vantrel";

namespace Setting {
// Data files: a full path, or "~" (and anything after it) for the default file
// in the windows folder; written back by every start. Read whole
// (ReadWholeSetting), however long.
inline constexpr SettingKey CompanyFile{"CompanyFile", "~", WholeValue};
inline constexpr SettingKey OrderFile{"OrderFile", "~", WholeValue};
// The CompanyID the next new company receives.
inline constexpr SettingKey NextCompanyID{"NextCompanyID", "1", 0};
// Percent; the Setup dialog writes at most 19 characters of its tax field.
inline constexpr SettingKey TaxRate{"TaxRate", "0.00", 143};
// The dialer takes 15 characters; start-up and the Setup dialog take 13
// (DialingPrefixAtSetup).
inline constexpr SettingKey DialingPrefix{"DialingPrefix", "", 15};
inline constexpr int DialingPrefixAtSetup = 13;
// "COM1" to "COM4".
inline constexpr SettingKey ModemPort{"ModemPort", "", 9};
inline constexpr SettingKey WordProcessorEXE{"WordProcessorEXE", "", 143};
inline constexpr SettingKey WordProcessorWorkDir{"WordProcessorWorkDir", "", 143};
// The user's return address.
inline constexpr SettingKey CompanyName{"CompanyName", "", 99};
inline constexpr SettingKey Address1{"Address1", "", 99};
inline constexpr SettingKey Address2{"Address2", "", 99};
inline constexpr SettingKey CityStateZip{"CityStateZip", "", 99};
// Labels: inches and points as text; the two boxes are checked only by 1.
inline constexpr SettingKey LabelHeight{"LabelHeight", "0.94", 19};
inline constexpr SettingKey LabelWidth{"LabelWidth", "3.50", 19};
inline constexpr SettingKey LeftMargin{"LeftMargin", "0.10", 19};
inline constexpr SettingKey TopMargin{"TopMargin", "0.00", 19};
inline constexpr SettingKey FontHeight{"FontHeight", "12", 19};
inline constexpr SettingKey PrintReturn{"PrintReturn", "0", 0};
inline constexpr SettingKey UseRMA{"UseRMA", "0", 0};
inline constexpr SettingKey LabelPrinter{"LabelPrinter", "", 143};
// Envelopes; EnvelopeOrient 0 is portrait, 1 landscape.
inline constexpr SettingKey EnvelopeHeight{"EnvelopeHeight", "4.10", 19};
inline constexpr SettingKey EnvelopeWidth{"EnvelopeWidth", "9.50", 19};
inline constexpr SettingKey EnvelopeFontHeight{"EnvelopeFontHeight", "13", 19};
inline constexpr SettingKey EnvelopePrintReturn{"EnvelopePrintReturn", "1", 0};
inline constexpr SettingKey EnvelopeOrient{"EnvelopeOrient", "1", 0};
inline constexpr SettingKey EnvelopePrinter{"EnvelopePrinter", "", 143};
// How many backup sets of the data files are kept; 0 makes none.
inline constexpr SettingKey BackupCount{"BackupCount", "20", 0};
// 1: a desktop notification at start tells of the orders that are late.
inline constexpr SettingKey LateReminder{"LateReminder", "0", 0};
} // namespace Setting

// The whole table, in the order above.
inline constexpr const SettingKey* AllSettings[] = {
    &Setting::CompanyFile,
    &Setting::OrderFile,
    &Setting::NextCompanyID,
    &Setting::TaxRate,
    &Setting::DialingPrefix,
    &Setting::ModemPort,
    &Setting::WordProcessorEXE,
    &Setting::WordProcessorWorkDir,
    &Setting::CompanyName,
    &Setting::Address1,
    &Setting::Address2,
    &Setting::CityStateZip,
    &Setting::LabelHeight,
    &Setting::LabelWidth,
    &Setting::LeftMargin,
    &Setting::TopMargin,
    &Setting::FontHeight,
    &Setting::PrintReturn,
    &Setting::UseRMA,
    &Setting::LabelPrinter,
    &Setting::EnvelopeHeight,
    &Setting::EnvelopeWidth,
    &Setting::EnvelopeFontHeight,
    &Setting::EnvelopePrintReturn,
    &Setting::EnvelopeOrient,
    &Setting::EnvelopePrinter,
    &Setting::BackupCount,
    &Setting::LateReminder,
};

// Reads a text key of the settings file (Store.SettingsFileName, section
// "Vantrel"), or its default, cut to the key's longest value and to size - 1;
// returns the count copied.
int ReadSetting(const SettingKey& key, char* buffer, int size);
// Reads a text key whole, however long (the data-file paths: a cut path would
// name another file); `defaultValue` when it is missing.
std::string ReadWholeSetting(const char* key, const char* defaultValue);
// Reads an integer key: its leading decimal number, else the key's default.
int ReadSettingInt(const SettingKey& key);
// Writes a key; FALSE when the settings file could not be written, which the
// user is told ("Error, could not write\nthe settings file: <path>"): at once,
// or within a SettingsWriteGroup once, when it ends.
BOOL WriteSetting(const SettingKey& key, const char* value);
BOOL WriteSettingInt(const SettingKey& key, int value); // as "%i"

// The keys a dialog stores together on OK: however many of their writes fail,
// the user is told once.
class SettingsWriteGroup {
public:
    SettingsWriteGroup();
    ~SettingsWriteGroup();
    SettingsWriteGroup(const SettingsWriteGroup&) = delete;
    SettingsWriteGroup& operator=(const SettingsWriteGroup&) = delete;
};
