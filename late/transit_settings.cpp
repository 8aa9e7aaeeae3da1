// SPDX-License-Identifier: GPL-3.0-or-later
#include "late/transit_settings.h"

#include "app/app_state.h"
#include "platform/profile.h"

#include <cstring>

namespace {

// Room for the names of many ways of shipping.
constexpr int KeyListSize = 8192;
// A value longer than this is no number of days.
constexpr int ValueSize = 32;

} // namespace

std::vector<std::pair<std::string, std::string>> TransitSectionEntries() {
    // Two more zero bytes past the room given keep the walk inside the buffer.
    std::vector<char> names(KeyListSize + 2, '\0');
    GetPrivateProfileString(TransitSection, nullptr, "", names.data(), KeyListSize, Store.SettingsFileName);
    std::vector<std::pair<std::string, std::string>> entries;
    for (const char* key = names.data(); *key != '\0'; key += std::strlen(key) + 1) {
        char value[ValueSize] = "";
        GetPrivateProfileString(TransitSection, key, "", value, sizeof value, Store.SettingsFileName);
        entries.emplace_back(key, value);
    }
    return entries;
}

TransitTimes ReadTransitTimes(TransitDefaults defaults) {
    const std::vector<std::pair<std::string, std::string>> entries = TransitSectionEntries();
    if (!entries.empty())
        return TransitTimesFrom(entries);
    // A file that cannot be read is never replaced (the profile refuses), so
    // the attempt is harmless; the built-in times serve meanwhile.
    if (defaults == TransitDefaults::WriteWhenMissing)
        WriteTransitTimes(BuiltInTransitTimes());
    return BuiltInTransitTimes();
}

bool WriteTransitTimes(const TransitTimes& times) {
    const auto write = [](const char* key, int days) {
        return WritePrivateProfileString(TransitSection, key, std::to_string(days).c_str(), Store.SettingsFileName) !=
               FALSE;
    };
    BeginProfileBatch();
    bool written = true;
    for (const TransitEntry& entry : times.entries)
        written = write(entry.shipVia.c_str(), entry.days) && written;
    written = write(DefaultTransitKey, times.defaultDays) && written;
    written = write(HandlingKey, times.handlingDays) && written;
    return EndProfileBatch() != FALSE && written;
}
