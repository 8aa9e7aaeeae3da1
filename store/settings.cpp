// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/settings.h"

#include "platform/profile.h"
#include "store/store_messages.h"
#include "store/store_state.h"

#include <cstdio>
#include <cstdlib>

// Reads and writes the keys of one settings section, going to the profile calls every time. Text
// reads are either cut to the caller's buffer or grown until the value fits. Writes all pass
// through WriteSetting, which reports a failure at once or leaves it to the outermost open
// SettingsWriteGroup, through a count and flag they share.
int ReadSetting(const SettingKey& key, char* buffer, int size) {
    const int taken = key.longestValue > 0 && key.longestValue + 1 < size ? key.longestValue + 1 : size;
    return GetPrivateProfileString(SettingsSection, key.name, key.defaultValue, buffer, taken, Store.SettingsFileName);
}

std::string ReadWholeSetting(const char* key, const char* defaultValue) {
    // The profile call cuts to the buffer: a value that fills it may be longer.
    std::string value(256, '\0');
    for (;;) {
        const int count = GetPrivateProfileString(SettingsSection, key, defaultValue, value.data(),
                                                  static_cast<int>(value.size()), Store.SettingsFileName);
        // A count of size - 1 may mean a cut value, so it is read again: 254 characters fit in
        // 256, but 255 double the buffer to 512.
        if (static_cast<std::size_t>(count) + 1 < value.size()) {
            value.resize(static_cast<std::size_t>(count));
            return value;
        }
        value.resize(value.size() * 2);
    }
}

int ReadSettingInt(const SettingKey& key) {
    return static_cast<int>(
        GetPrivateProfileInt(SettingsSection, key.name, std::atoi(key.defaultValue), Store.SettingsFileName));
}

namespace {

struct WriteGroupState {
    int open = 0;        // groups alive
    bool failed = false; // a write of theirs failed
};

WriteGroupState& Groups() {
    static WriteGroupState groups;
    return groups;
}

} // namespace

BOOL WriteSetting(const SettingKey& key, const char* value) {
    if (WritePrivateProfileString(SettingsSection, key.name, value, Store.SettingsFileName))
        return TRUE;
    if (Groups().open > 0)
        Groups().failed = true;
    else
        ShowStoreMessage(SettingsWriteFailureText());
    return FALSE;
}

SettingsWriteGroup::SettingsWriteGroup() {
    ++Groups().open;
}

SettingsWriteGroup::~SettingsWriteGroup() {
    // The count drops first, so with nested groups only the last one to end tells the user.
    if (--Groups().open > 0 || !Groups().failed)
        return;
    // Cleared so that a later group without failures stays silent.
    Groups().failed = false;
    ShowStoreMessage(SettingsWriteFailureText());
}

BOOL WriteSettingInt(const SettingKey& key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%i", value);
    return WriteSetting(key, text);
}
