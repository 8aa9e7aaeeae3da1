// RunConsoleMain: a command of the program that runs without a window, such as
// a report for a script. It needs no display and does not count as a running
// copy of the program.
#include "platform/qt/console_mode.h"
#include "platform/qt/running_module.h"
#include "platform/windows.h"

#include <QApplication>

#include <cstdlib>

int RunConsoleMain(int argc, char** argv, const ModuleObject* module, CONSOLEMAIN consoleMain) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    SetRunningModule(module);
    SetConsoleMode(true);
    const int result = consoleMain(argc - 1, argv + 1);
    SetConsoleMode(false);
    return result;
}
