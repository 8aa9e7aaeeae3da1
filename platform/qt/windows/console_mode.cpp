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
    // One line in the form of the program's other messages on standard error
    // ("vantrel: what happened"), the caption kept when it is not the
    // program's own name.
    QString message = FromWindows1252(text);
    if (message.startsWith(QStringLiteral("Error, ")))
        message.remove(0, 7);
    while (message.endsWith(QLatin1Char('\n')))
        message.chop(1);
    QString line = QStringLiteral("vantrel: ");
    if (QString::fromLatin1(caption) != QStringLiteral("Vantrel"))
        line += FromWindows1252(caption) + QStringLiteral(": ");
    for (const QChar c : message) {
        if (c == QLatin1Char('\n')) {
            // A colon after a file's path, as between a file and the reason; else a blank.
            const bool afterPath = line.indexOf(QLatin1Char('/'), line.lastIndexOf(QLatin1Char(' '))) >= 0;
            const bool punctuated = line.endsWith(QLatin1Char('.')) || line.endsWith(QLatin1Char(':'));
            line += afterPath && !punctuated ? QStringLiteral(": ") : QStringLiteral(" ");
        } else if (c != QLatin1Char('\r')) {
            line += c;
        }
    }
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}
