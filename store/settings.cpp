#include "store/settings.h"

#include "app/app_state.h"
#include "platform/profile.h"

#include <cstdio>
#include <cstdlib>

int ReadSetting(const SettingKey& key, char* buffer, int size) {
    const int taken = key.longestValue > 0 && key.longestValue + 1 < size ? key.longestValue + 1 : size;
    return GetPrivateProfileString(SettingsSection, key.name, key.defaultValue, buffer, taken, App.SettingsFileName);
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
