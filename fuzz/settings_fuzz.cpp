// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as any editor, another program or a damaged disk may
// leave it: read through the settings table and the profile calls with every
// buffer size that cuts, keys written back, and read again.
#include "app/app_state.h"
#include "fuzz/fuzz_support.h"
#include "platform/posix/ini_file.h"
#include "platform/profile.h"
#include "store/data_file_location.h"
#include "store/settings.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

const int BufferSizes[] = {0, 1, 2, 3, 8, 14, 20, 100};

// A buffer of exactly `size` bytes, so that a byte written past it is caught.
std::vector<char> Buffer(int size) {
    return std::vector<char>(static_cast<std::size_t>(size), '\x55');
}

void CheckCut(const std::vector<char>& buffer, int count) {
    if (buffer.empty()) {
        FUZZ_CHECK(count == 0);
        return;
    }
    FUZZ_CHECK(count >= 0 && static_cast<std::size_t>(count) < buffer.size());
    FUZZ_CHECK(buffer[static_cast<std::size_t>(count)] == '\0');
}

// Every key of the table once as the program reads it, and one of them (the
// input chooses) with every buffer size that cuts.
void ReadEveryKey(const SettingKey& cutKey) {
    for (const SettingKey* key : AllSettings) {
        if (key->longestValue == WholeValue) {
            const std::string value = ReadWholeSetting(key->name, key->defaultValue);
            ResolveDataFilePath(value, "/windows", "company.db");
        } else if (key->longestValue == 0) {
            ReadSettingInt(*key);
        } else {
            std::vector<char> buffer = Buffer(key->longestValue + 1);
            CheckCut(buffer, ReadSetting(*key, buffer.data(), key->longestValue + 1));
        }
    }
    for (const int size : BufferSizes) {
        std::vector<char> buffer = Buffer(size);
        const int count = GetPrivateProfileString(SettingsSection, cutKey.name, cutKey.defaultValue, buffer.data(),
                                                  size, Store.SettingsFileName);
        CheckCut(buffer, count);
        if (cutKey.longestValue > 0) {
            buffer = Buffer(size);
            const int taken = ReadSetting(cutKey, buffer.data(), size);
            CheckCut(buffer, taken);
            FUZZ_CHECK(taken <= cutKey.longestValue && taken <= count);
        }
    }
}

// Zero-ended names, as many whole ones as fit, then one more zero.
void CheckNames(const std::vector<char>& buffer, int count, const std::vector<std::string>& names) {
    CheckCut(buffer, count);
    for (const std::string& name : names)
        if (name.find('\0') != std::string::npos)
            return;
    std::size_t at = 0;
    for (const std::string& name : names) {
        if (at >= static_cast<std::size_t>(count))
            break;
        FUZZ_CHECK(std::string_view(buffer.data() + at, name.size()) == name);
        at += name.size();
        FUZZ_CHECK(buffer[at] == '\0');
        ++at;
    }
    FUZZ_CHECK(at == static_cast<std::size_t>(count));
}

void ListNames(const IniFile& model) {
    for (const int size : BufferSizes) {
        std::vector<char> buffer = Buffer(size);
        CheckNames(buffer, GetPrivateProfileString(nullptr, nullptr, "", buffer.data(), size, Store.SettingsFileName),
                   model.SectionNames());
        buffer = Buffer(size);
        CheckNames(buffer,
                   GetPrivateProfileString(SettingsSection, nullptr, "", buffer.data(), size, Store.SettingsFileName),
                   model.KeyNames(SettingsSection));
    }
}

// The lines of a text, each with its line end.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

// Every line but the one written is kept byte for byte; the last line may
// gain a line end when one is added after it.
void CheckOnlyOneLineChanged(std::string_view before, std::string_view after) {
    const std::vector<std::string_view> old = Lines(before);
    const std::vector<std::string_view> now = Lines(after);
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() &&
           (old[prefix] == now[prefix] ||
            (prefix + 1 == old.size() && !old[prefix].ends_with('\n') && now[prefix].starts_with(old[prefix]) &&
             (now[prefix].substr(old[prefix].size()) == "\n" || now[prefix].substr(old[prefix].size()) == "\r\n"))))
        ++prefix;
    std::size_t suffix = 0;
    while (suffix + prefix < old.size() && suffix + prefix < now.size() &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    FUZZ_CHECK(old.size() - prefix - suffix <= 1);
    FUZZ_CHECK(now.size() - prefix - suffix <= 3); // a blank line, the section, the key
}

bool ReadsBackAsWritten(const std::string& value) {
    if (value.find_first_of("\r\n") != std::string::npos)
        return false;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return value.empty() || (!blank(value.front()) && !blank(value.back()));
}

void WriteAndCheck(const std::string& path, const std::string& key, const std::string& value) {
    const std::string before = ReadFuzzFile(path);
    IniFile model = IniFile::Parse(before);
    model.SetValue(SettingsSection, key, value);
    FUZZ_CHECK(WritePrivateProfileString(SettingsSection, key.c_str(), value.c_str(), Store.SettingsFileName));
    const std::string after = ReadFuzzFile(path);
    FUZZ_CHECK(after == model.Text());
    CheckOnlyOneLineChanged(before, after);
    if (ReadsBackAsWritten(value))
        FUZZ_CHECK(ReadWholeSetting(key.c_str(), "") == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzProcess();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const IniFile model = IniFile::Parse(text);
    // A file the program does not change is written back as it was read.
    FUZZ_CHECK(model.Text() == text);

    const std::string path = FuzzFilePath(Store.SettingsFileName);
    WriteFuzzFile(path, text);
    const SettingKey& tableKey = *AllSettings[size % std::size(AllSettings)];
    ReadEveryKey(tableKey);
    ListNames(model);

    // The value written is the input's last line, up to a zero byte; the keys
    // are one of the table's and the first of the section, as the file spells it.
    const auto lastLine = text.rfind('\n');
    const std::string value((lastLine == std::string::npos ? text : text.substr(lastLine + 1)).c_str());
    WriteAndCheck(path, tableKey.name, value);
    const std::vector<std::string> keys = model.KeyNames(SettingsSection);
    if (!keys.empty() && keys.front().find('\0') == std::string::npos)
        WriteAndCheck(path, keys.front(), value);
    ReadEveryKey(tableKey);
    return 0;
}
