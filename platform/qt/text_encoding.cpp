// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/text_encoding.h"

#include <array>
#include <cstring>

namespace {

// 0x80 to 0x9F are the only bytes that differ from Latin-1. The five the code
// page leaves undefined stand for the control characters of their own number,
// so a record holding them comes back from a control as it went in.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t Windows1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return HighControlRange[byte - 0x80];
    }
    return static_cast<char16_t>(byte);
}

int UnicodeToWindows1252(char16_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return character;
    }
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == character) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

QString FromWindows1252(const char* bytes, std::size_t length) {
    QString text;
    text.reserve(static_cast<qsizetype>(length));
    for (std::size_t i = 0; i < length; ++i) {
        text.append(QChar(Windows1252ToUnicode(static_cast<unsigned char>(bytes[i]))));
    }
    return text;
}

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
