// SPDX-License-Identifier: GPL-3.0-or-later
// Console mode: while a command runs from a shell, message boxes are lines on
// standard error, since no one could see or answer a box.
#include "platform/qt/windows/console_mode.h"

#include "platform/qt/controls/text_encoding.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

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

void TellStandardError(const char* text, const char* caption) {
    QString line = FromWindows1252(caption) + QStringLiteral(": ") + FromWindows1252(text);
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}
