// SPDX-License-Identifier: GPL-3.0-or-later
// LoadString: the module's string table.
#include "platform/qt/windows/window_object.h"
#include "platform/resource_format.h"

#include <string>

// Searches the strings in table order and passes the first one with this ID and a non-null text to
// CopyOut. Without a match the result is 0 and the buffer holds an empty string.
int LoadString(HINSTANCE instance, UINT id, char* buffer, int size) {
    if (buffer != nullptr && size > 0) {
        buffer[0] = '\0';
    }
    if (instance == nullptr) {
        return 0;
    }
    for (std::size_t i = 0; i < instance->stringCount; ++i) {
        const StringResource& s = instance->strings[i];
        if (s.id == id && s.text != nullptr) {
            return CopyOut(std::string(s.text), buffer, size);
        }
    }
    return 0;
}
