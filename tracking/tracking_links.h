// SPDX-License-Identifier: GPL-3.0-or-later
// Carrier tracking links: the page of a carrier's site that tracks a
// shipment, from the order's Ship Via and Ship #. Pure: the pages come in as
// plain data (built-in ones, and the [Tracking] section of the settings read
// by tracking_settings.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A carrier's page: its name, matched against the start of Ship Via without
// regard to case, and an http or https address with %s where the number goes.
struct TrackingPage {
    std::string carrier;
    std::string url;
};

// UPS, FedEx, USPS and DHL.
const std::vector<TrackingPage>& BuiltInTrackingPages();

// An address the program may open: http:// or https://, a host, %s at least
// once, and only the printable ASCII characters an address is made of.
bool UsableTrackingUrl(std::string_view url);

// The built-in pages with the settings' entries laid over them: an entry
// whose carrier is built in (case ignored) replaces that page, any other is
// added; an entry with an unusable address or an empty carrier is ignored.
std::vector<TrackingPage> TrackingPagesWith(const std::vector<TrackingPage>& settingsEntries);

// Every byte but the unreserved ones (letters, digits, - . _ ~) as %XX.
std::string PercentEncoded(std::string_view utf8);

// The tracking address for the order's texts (Windows-1252): the page of the
// longest carrier name that begins Ship Via, with the Ship #, its blanks at
// either end left off, in UTF-8 and percent-encoded in place of each %s.
// None when Ship # is blank or no carrier matches.
std::optional<std::string> TrackingUrl(std::string_view ansiShipVia, std::string_view ansiShipNumber,
                                       const std::vector<TrackingPage>& pages);
