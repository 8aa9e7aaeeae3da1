#include "store/settings.h"

#include "app/app_state.h"
#include "platform/profile.h"

#include <cstdio>
#include <cstdlib>

int ReadSetting(const SettingKey& key, char* buffer, int size) {
    const int taken = key.longestValue > 0 && key.longestValue + 1 < size ? key.longestValue + 1 : size;
    return GetPrivateProfileString(SettingsSection, key.name, key.defaultValue, buffer, taken, App.SettingsFileName);
}

std::string ReadWholeSetting(const char* key, const char* defaultValue) {
    // The profile call cuts to the buffer: a value that fills it may be longer.
    std::string value(256, '\0');
    for (;;) {
        const int count = GetPrivateProfileString(SettingsSection, key, defaultValue, value.data(),
                                                  static_cast<int>(value.size()), App.SettingsFileName);
        if (static_cast<std::size_t>(count) + 1 < value.size()) {
            value.resize(static_cast<std::size_t>(count));
            return value;
        }
        value.resize(value.size() * 2);
    }
}

int ReadSettingInt(const SettingKey& key) {
    return static_cast<int>(
        GetPrivateProfileInt(SettingsSection, key.name, std::atoi(key.defaultValue), App.SettingsFileName));
}

BOOL WriteSetting(const SettingKey& key, const char* value) {
    return WritePrivateProfileString(SettingsSection, key.name, value, App.SettingsFileName);
}

BOOL WriteSettingInt(const SettingKey& key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%i", value);
    return WriteSetting(key, text);
}
