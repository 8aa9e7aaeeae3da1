// RunConsoleCommand: the program's commands for scripts, without a window.
#include "platform/qt/console_mode.h"
#include "platform/qt/text_encoding.h"
#include "platform/windows.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <optional>

namespace {

// Raised by RunConsoleCommand just for the duration of the command, and read through
// InConsoleMode.
bool& ConsoleFlag() {
    static bool console = false;
    return console;
}

} // namespace

bool InConsoleMode() {
    return ConsoleFlag();
}

void TellStandardError(const char* text, const char* caption) {
    QString line = FromWindows1252(caption) + QStringLiteral(": ") + FromWindows1252(text);
    // Keeps each message on a single line of standard error, whatever breaks the text holds.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}

int RunConsoleCommand(int argc, const char* const* argv, const ModuleObject* module, CONSOLECOMMAND command) {
    // Printing needs the application object, and a scheduled job has no display.
    std::optional<QApplication> application;
    // QApplication keeps references to the count and the argument array, so these are static and
    // outlive it.
    static char programName[] = "vantrel";
    static char* arguments[] = {programName, nullptr};
    static int count = 1;
    // An application that already exists is used as it is. Otherwise the platform must be set
    // before construction, when Qt reads it, and the new object lasts until this function returns.
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(count, arguments);
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setApplicationName(
            QString::fromLatin1(module != nullptr && module->name ? module->name : "Vantrel"));
    }
    ConsoleFlag() = true;
    const int result = command(argc, argv);
    ConsoleFlag() = false;
    return result;
}
