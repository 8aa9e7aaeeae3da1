// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracking/tracking_links.h"

#include "store/ansi_text.h"

#include <cstddef>

namespace {

// Matched exactly, with a small s; any other % in an address is ordinary text.
constexpr std::string_view Placeholder = "%s";

// Changes only A to Z, whatever the locale. Accented Windows-1252 letters stay as they are and
// match only themselves.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

bool BeginsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && SameLetters(text.substr(0, start.size()), start);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Returns a part of the same text without copying, so it lives no longer than that text. A text of
// blanks alone becomes empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// The part after the scheme: the host runs to the first /, ? or #.
bool HasHost(std::string_view rest) {
    const std::size_t end = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, end);
    // A % in the host is refused, so the shipment number can never become part of the site's name.
    return !host.empty() && host.find('%') == std::string_view::npos;
}

// Goes through the address only and never through the inserted number, so nothing in the number is
// replaced in turn.
std::string Filled(std::string_view url, const std::string& number) {
    std::string out;
    for (std::size_t at = 0; at < url.size();) {
        if (url.substr(at, Placeholder.size()) == Placeholder) {
            out += number;
            at += Placeholder.size();
        } else {
            out += url[at++];
        }
    }
    return out;
}

} // namespace

// Built at the first call and kept until the program ends, so the reference stays valid.
const std::vector<TrackingPage>& BuiltInTrackingPages() {
    static const std::vector<TrackingPage> pages = {
        {"UPS", "https://www.ups.com/track?tracknum=%s"},
        {"FedEx", "https://www.fedex.com/fedextrack/?trknbr=%s"},
        {"USPS", "https://tools.usps.com/go/TrackConfirmAction?tLabels=%s"},
        {"DHL", "https://www.dhl.com/global-en/home/tracking.html?tracking-id=%s&submit=1"},
    };
    return pages;
}

bool UsableTrackingUrl(std::string_view url) {
    for (const char c : url) {
        // Bytes above 127 are refused whether char is signed or not: they are either negative, and
        // so below the space, or above '~'.
        if (c <= ' ' || c > '~')
            return false;
    }
    std::string_view rest;
    if (BeginsWith(url, "https://"))
        rest = url.substr(8);
    else if (BeginsWith(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    return HasHost(rest) && url.find(Placeholder) != std::string_view::npos;
}

std::vector<TrackingPage> TrackingPagesWith(const std::vector<TrackingPage>& settingsEntries) {
    std::vector<TrackingPage> pages = BuiltInTrackingPages();
    for (const TrackingPage& entry : settingsEntries) {
        if (entry.carrier.empty() || !UsableTrackingUrl(entry.url))
            continue;
        bool replaced = false;
        // Also searches entries added earlier in this loop, so of two settings entries for one
        // carrier the later address wins, while the first spelling of the name stays.
        for (TrackingPage& page : pages) {
            if (SameLetters(page.carrier, entry.carrier)) {
                page.url = entry.url;
                replaced = true;
            }
        }
        if (!replaced)
            pages.push_back(entry);
    }
    return pages;
}

std::string PercentEncoded(std::string_view utf8) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char byte : utf8) {
        // Without the cast a byte above 127 could be negative and c >> 4 would index outside Hex.
        // The bytes C3 A9 become "%C3%A9".
        const auto c = static_cast<unsigned char>(byte);
        if (IsUnreserved(c)) {
            out += byte;
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0x0F];
        }
    }
    return out;
}

std::optional<std::string> TrackingUrl(std::string_view ansiShipVia, std::string_view ansiShipNumber,
                                       const std::vector<TrackingPage>& pages) {
    const std::string_view number = Trimmed(ansiShipNumber);
    if (number.empty())
        return std::nullopt;
    const std::string_view via = Trimmed(ansiShipVia);
    const TrackingPage* best = nullptr;
    for (const TrackingPage& page : pages) {
        // An empty name would begin every text, so it is skipped. "FedEx Ground" (12 letters and
        // blank) beats "FedEx" (5) whatever their order; between equal lengths the first page
        // stays.
        if (!page.carrier.empty() && BeginsWith(via, page.carrier) &&
            (best == nullptr || page.carrier.size() > best->carrier.size()))
            best = &page;
    }
    if (best == nullptr)
        return std::nullopt;
    // Converted to UTF-8 before encoding, because the %XX groups must stand for UTF-8 bytes and
    // not for Windows-1252 ones.
    return Filled(best->url, PercentEncoded(AnsiToUtf8(number)));
}
