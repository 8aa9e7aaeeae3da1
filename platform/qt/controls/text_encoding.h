// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 at the boundary between the program's bytes and Qt's Unicode
// text. Every text that crosses from a control, a title, a message box or the
// clipboard into the program is turned into Windows-1252 here, and back.
#pragma once

#include <QString>

#include <string>

// The Unicode character of a Windows-1252 byte; the five bytes that code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) give U+0081 and so on, and
// come back as themselves.
char16_t Windows1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a character, or -1 when the code page has none.
int UnicodeToWindows1252(char16_t character);

QString FromWindows1252(const char* bytes);
QString FromWindows1252(const char* bytes, std::size_t length);
QString FromWindows1252(const std::string& bytes);
// Characters the code page cannot hold become '?'.
std::string ToWindows1252(const QString& text);
// True when every character of the text has a Windows-1252 byte.
bool FitsWindows1252(const QString& text);
