// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/whole_profile_text.h"

#include "platform/profile.h"

#include <cstring>

// Reads WIN.INI values and key names of any length by enlarging the buffer until nothing is cut. A
// value is whole once the count returned stays below what the buffer could hold, whereas a name
// list is whole once a buffer twice as large yields the same count.
std::string WholeProfileString(const char* section, const char* key, const char* defaultValue) {
    std::vector<char> buffer(256);
    for (;;) {
        const int copied = GetProfileString(section, key, defaultValue, buffer.data(), static_cast<int>(buffer.size()));
        // A count of size - 1 may mean a cut text: with 256 bytes, 254 characters are accepted and
        // 255 lead to another read with 512.
        if (copied < static_cast<int>(buffer.size()) - 1)
            return std::string(buffer.data(), static_cast<std::size_t>(copied));
        buffer.resize(buffer.size() * 2);
    }
}

namespace {

// Names are separated by nulls: "ab", null, "cd" starts names at 0 and 3. The bound on strnlen
// ends the last name at `copied`, whether or not its null is counted.
std::vector<std::string> NamesIn(const std::vector<char>& buffer, int copied) {
    std::vector<std::string> names;
    for (int at = 0; at < copied;) {
        const std::size_t length = strnlen(buffer.data() + at, static_cast<std::size_t>(copied - at));
        names.emplace_back(buffer.data() + at, length);
        at += static_cast<int>(length) + 1;
    }
    return names;
}

} // namespace

std::vector<std::string> ProfileKeyNames(const char* section) {
    // Only whole names are copied, so a full buffer is seen by a larger one
    // holding more.
    std::vector<char> buffer(4096);
    int copied = GetProfileString(section, nullptr, "", buffer.data(), static_cast<int>(buffer.size()));
    for (;;) {
        std::vector<char> larger(buffer.size() * 2);
        const int more = GetProfileString(section, nullptr, "", larger.data(), static_cast<int>(larger.size()));
        if (more == copied)
            return NamesIn(buffer, copied);
        // Buffer and count are replaced together, so NamesIn gets the count that belongs to its
        // buffer.
        buffer.swap(larger);
        copied = more;
    }
}
