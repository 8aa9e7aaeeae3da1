// SPDX-License-Identifier: GPL-3.0-or-later
// RunConsoleMain: a command of the program that runs without a window, such as
// a report for a script. It needs no display and does not count as a running
// copy of the program.
#include "platform/qt/console_mode.h"
#include "platform/qt/running_module.h"
#include "platform/windows.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Standard error carries the command's own messages only: Qt's notes (such as
// a missing runtime folder under cron) are dropped, its errors kept.
void QtMessagesForAScript(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int RunConsoleMain(int argc, char** argv, const ModuleObject* module, CONSOLEMAIN consoleMain) {
    // Whatever the environment names: a command never needs a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const QtMessageHandler previous = qInstallMessageHandler(QtMessagesForAScript);
    QApplication application(argc, argv);
    SetRunningModule(module);
    SetConsoleMode(true);
    const int result = consoleMain(argc - 1, argv + 1);
    SetConsoleMode(false);
    qInstallMessageHandler(previous);
    return result;
}
