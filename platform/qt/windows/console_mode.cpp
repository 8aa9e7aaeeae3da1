// SPDX-License-Identifier: GPL-3.0-or-later
// Console mode: while a command runs from a shell, message boxes are lines on
// standard error, since no one could see or answer a box.
#include "platform/qt/windows/console_mode.h"

#include "platform/qt/controls/text_encoding.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

bool& ConsoleFlag() {
    static bool console = false;
    return console;
}

} // namespace

bool InConsoleMode() {
    return ConsoleFlag();
}

void SetConsoleMode(bool on) {
    ConsoleFlag() = on;
}

void TellStandardError(const std::string& utf8Text, const char* caption) {
    // One line in the form of the program's other messages on standard error
    // ("vantrel: what happened"), the caption kept when it is not the
    // program's own name. The bytes of a path go as they are, even where they
    // are not UTF-8, so that the line names the very file.
    std::string_view message = utf8Text;
    if (message.starts_with("Error, "))
        message.remove_prefix(7);
    while (message.ends_with('\n'))
        message.remove_suffix(1);
    std::string line = "vantrel: ";
    if (std::strcmp(caption, "Vantrel") != 0)
        line += FromWindows1252(caption).toUtf8().toStdString() + ": ";
    for (const char c : message) {
        if (c == '\n') {
            // A colon after a file's path, as between a file and the reason; else a blank.
            const std::size_t word = line.find_last_of(' ');
            const bool afterPath = line.find('/', word == std::string::npos ? 0 : word) != std::string::npos;
            const bool punctuated = line.ends_with('.') || line.ends_with(':');
            line += afterPath && !punctuated ? ": " : " ";
        } else if (c != '\r') {
            line += c;
        }
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}
