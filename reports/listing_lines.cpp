// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/print_listing.h"

#include <algorithm>
#include <memory>
#include <vector>

// The pure half of the listing's printing: metrics and the lines of a text.

ListingPrintMetrics ListingMetricsFor(int horizontalResolution, int verticalResolution) {
    // Derives the print font's size from the page's resolution and cuts a report text into
    // numbered lines. The line starts are found once, so fetching a line is a lookup and a copy.
    return {verticalResolution / 55 - 5, horizontalResolution / 95 - 3};
}

ListingLines ListingLinesOfText(const std::string& text) {
    struct Lines {
        std::string text;
        std::vector<std::size_t> starts;
    };
    auto lines = std::make_shared<Lines>(Lines{text, {0}});
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        lines->starts.push_back(at + 2);
    const int count = static_cast<int>(lines->starts.size());
    return {count, [lines](int index) {
                const auto i = static_cast<std::size_t>(index);
                const std::size_t begin = lines->starts[i];
                const std::size_t end = i + 1 < lines->starts.size() ? lines->starts[i + 1] - 2 : lines->text.size();
                return lines->text.substr(begin, std::min<std::size_t>(end - begin, ListingLineLimit));
            }};
}
