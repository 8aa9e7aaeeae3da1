// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/text_encoding.h"

#include "platform/windows1252.h"

#include <cstring>

// Converts text between Windows-1252 bytes and Qt strings one character at a time, through the two
// lookups of windows1252.h. One byte becomes one QChar, so lengths agree in both directions.
char16_t Windows1252ToUnicode(unsigned char byte) {
    return Windows1252Character(byte);
}

int UnicodeToWindows1252(char16_t character) {
    return Windows1252Byte(character);
}

QString FromWindows1252(const char* bytes, std::size_t length) {
    QString text;
    text.reserve(static_cast<qsizetype>(length));
    for (std::size_t i = 0; i < length; ++i) {
        text.append(QChar(Windows1252ToUnicode(static_cast<unsigned char>(bytes[i]))));
    }
    return text;
}

// A null pointer gives a null string instead of reaching strlen.
QString FromWindows1252(const char* bytes) {
    return bytes == nullptr ? QString() : FromWindows1252(bytes, std::strlen(bytes));
}

QString FromWindows1252(const std::string& bytes) {
    return FromWindows1252(bytes.data(), bytes.size());
}

std::string ToWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const int byte = UnicodeToWindows1252(c.unicode());
        // The lookup gives -1 for a character without a byte. A character that Qt holds as a
        // surrogate pair becomes two question marks.
        bytes.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

bool FitsWindows1252(const QString& text) {
    for (QChar c : text) {
        if (UnicodeToWindows1252(c.unicode()) < 0) {
            return false;
        }
    }
    return true;
}
