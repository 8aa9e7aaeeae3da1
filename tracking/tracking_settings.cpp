// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracking/tracking_settings.h"

#include "app/app_state.h"
#include "platform/profile.h"
#include "resources/resource_ids.h"

#include <cstring>

namespace {

// Room for many carriers' names and for a long address.
constexpr int KeyListSize = 8192;
constexpr int UrlSize = 1024;
// The widths of the two fields with their terminators.
constexpr int ShipViaSize = 31;
constexpr int ShipNumberSize = 41;

// The section's key names, each ended by a zero byte, the list by another;
// two more zero bytes past the room given keep the walk inside the buffer.
std::vector<std::string> SectionKeys() {
    std::vector<char> names(KeyListSize + 2, '\0');
    GetPrivateProfileString(TrackingSection, nullptr, "", names.data(), KeyListSize, Store.SettingsFileName);
    std::vector<std::string> keys;
    for (const char* key = names.data(); *key != '\0'; key += std::strlen(key) + 1)
        keys.emplace_back(key);
    return keys;
}

} // namespace

std::vector<TrackingPage> TrackingPagesInUse() {
    std::vector<TrackingPage> entries;
    for (const std::string& key : SectionKeys()) {
        char url[UrlSize] = "";
        GetPrivateProfileString(TrackingSection, key.c_str(), "", url, UrlSize, Store.SettingsFileName);
        entries.push_back({key, url});
    }
    return TrackingPagesWith(entries);
}

std::optional<std::string> TrackingUrlOfShownOrder(HWND mainWindow) {
    char shipVia[ShipViaSize] = "";
    char shipNumber[ShipNumberSize] = "";
    GetDlgItemText(mainWindow, IDC_SHIPVIA, shipVia, sizeof shipVia);
    GetDlgItemText(mainWindow, IDC_SHIPNUMBER, shipNumber, sizeof shipNumber);
    if (shipNumber[0] == '\0')
        return std::nullopt;
    return TrackingUrl(shipVia, shipNumber, TrackingPagesInUse());
}
