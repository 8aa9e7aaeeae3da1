// SPDX-License-Identifier: GPL-3.0-or-later
// RunConsoleMain: a command of the program that runs without a window, such as
// a report for a script. It needs no display and does not count as a running
// copy of the program. Qt's application, which only drawing and printing
// need, is made when they first ask for it: a command that writes text starts
// and ends as fast as the files let it.
#include "platform/posix/file_size_signal.h"
#include "platform/qt/windows/console_mode.h"
#include "platform/qt/windows/running_module.h"
#include "platform/windows.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Standard error carries the command's own messages only: Qt's notes (such as
// a missing runtime folder under cron) are dropped, its errors kept.
void QtMessagesForAScript(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

struct ConsoleApplication {
    int argc = 0; // QApplication keeps a reference to it
    char** argv = nullptr;
    std::unique_ptr<QApplication> application;
    QtMessageHandler previousHandler = nullptr;
};

ConsoleApplication& Console() {
    static ConsoleApplication console;
    return console;
}

} // namespace

void NeedApplication() {
    ConsoleApplication& console = Console();
    if (QCoreApplication::instance() != nullptr || console.argv == nullptr)
        return;
    // Whatever the environment names: a command never needs a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    console.previousHandler = qInstallMessageHandler(QtMessagesForAScript);
    console.application = std::make_unique<QApplication>(console.argc, console.argv);
}

int RunConsoleMain(int argc, char** argv, const ModuleObject* module, CONSOLEMAIN consoleMain) {
    ConsoleApplication& console = Console();
    console.argc = argc;
    console.argv = argv;
    SetRunningModule(module);
    FailWritesPastTheFileSizeLimit();
    SetConsoleMode(true);
    const int result = consoleMain(argc - 1, argv + 1);
    SetConsoleMode(false);
    if (console.application) {
        console.application.reset();
        qInstallMessageHandler(console.previousHandler);
    }
    console.argv = nullptr;
    return result;
}
