// SPDX-License-Identifier: GPL-3.0-or-later
// The tracking pages in use: the built-in ones with the [Tracking] section of
// the settings file laid over them, read afresh at each call, and the page for
// the order the main window shows.
//
//     [Tracking]
//     UPS=https://www.ups.com/track?tracknum=%s
//     Acme Freight=https://track.acme.example/?n=%s
#pragma once

#include "platform/windows.h"
#include "tracking/tracking_links.h"

#include <optional>
#include <string>
#include <vector>

constexpr const char* TrackingSection = "Tracking";

std::vector<TrackingPage> TrackingPagesInUse();

// The tracking address for the Ship Via and Ship # fields of the main window
// as they read now, or none.
std::optional<std::string> TrackingUrlOfShownOrder(HWND mainWindow);
