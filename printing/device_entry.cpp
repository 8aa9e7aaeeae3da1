// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/device_entry.h"

#include <cstring>

namespace {

// The next token as a tokenizer with the delimiters `delimiters` gives it.
std::string NextToken(const char*& p, const char* delimiters) {
    while (*p != '\0' && std::strchr(delimiters, *p) != nullptr)
        ++p;
    const char* start = p;
    while (*p != '\0' && std::strchr(delimiters, *p) == nullptr)
        ++p;
    std::string token(start, p);
    if (*p != '\0')
        ++p; // the delimiter that ended the token is consumed with it
    return token;
}

} // namespace

DeviceEntry SplitDeviceEntry(const char* value) {
    DeviceEntry entry;
    const char* p = value == nullptr ? "" : value;
    entry.device = NextToken(p, ",");
    entry.driver = NextToken(p, ", ");
    entry.port = NextToken(p, ", ");
    entry.complete = !entry.device.empty() && !entry.driver.empty() && !entry.port.empty();
    return entry;
}
