// RunWinMain: the application object, the program's arguments, the previous
// instance, then the program's WinMain.
#include "platform/printer.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/message_queue.h"
#include "platform/qt/running_module.h"
#include "platform/qt/session_end.h"
#include "platform/qt/single_instance.h"
#include "platform/qt/window_object.h"

#include <QApplication>

#include <string>
#include <vector>

namespace {

// Holds the arguments without the program's own name. RunWinMain fills the list once, and the
// pointers CommandLineArgument hands out point into it, so refilling it later would leave them
// dangling.
std::vector<std::string>& Arguments() {
    static std::vector<std::string> arguments;
    return arguments;
}

// Joins with single spaces and adds no quotes, so {"a b", "c"} becomes "a b c". The boundaries
// survive only in Arguments().
std::string CommandLineOf(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& a : arguments) {
        if (!line.empty()) {
            line += ' ';
        }
        line += a;
    }
    return line;
}

// Must run while the QApplication still exists, because widgets cannot outlive it.
void DestroyLeftoverWindows() {
    for (HWND window : LiveWindows()) {
        if (window->kind == WindowKind::TopLevel) {
            DestroyWindow(window);
        }
    }
    DisposePendingWidgets();
}

} // namespace

int RunWinMain(int argc, char** argv, const ModuleObject* module, WINMAIN winMain) {
    // Copied before QApplication is built, since its constructor removes the options it recognises
    // from argv. With argc 0 the range is empty.
    Arguments().assign(argv + (argc > 0 ? 1 : 0), argv + argc);
    QApplication application(argc, argv);
    SetRunningModule(module);
    // Closing the last window must not end Qt's event loop; the program ends when its WinMain
    // returns.
    QApplication::setQuitOnLastWindowClosed(false);
    UseClassicStyle();
    QApplication::setApplicationName(QString::fromLatin1(module != nullptr && module->name ? module->name : "Vantrel"));
    SingleInstance instance;
    CloseWindowsAtSessionEnd();
    // WIN.INI lists the printers the system has now, before the program reads it.
    RefreshPrinterPorts();
    const HINSTANCE previous = instance.PreviousInstance();
    // Kept in a local so that the pointer given to winMain stays valid for the whole run.
    const std::string commandLine = CommandLineOf(Arguments());
    const int result = winMain(module, previous, commandLine.c_str(), SW_SHOWNORMAL);
    DestroyLeftoverWindows();
    return result;
}

int CommandLineArgumentCount() {
    return static_cast<int>(Arguments().size());
}

const char* CommandLineArgument(int index) {
    if (index < 0 || index >= CommandLineArgumentCount()) {
        return nullptr;
    }
    return Arguments()[static_cast<std::size_t>(index)].c_str();
}
