// SPDX-License-Identifier: GPL-3.0-or-later
// RunWinMain: the application object, the program's arguments, the previous
// instance, then the program's WinMain.
#include "platform/posix/file_size_signal.h"
#include "platform/posix/temporary_folders.h"
#include "platform/printer.h"
#include "platform/qt/controls/classic_style.h"
#include "platform/qt/gdi/font_faces.h"
#include "platform/qt/printing/printer_ports_soon.h"
#include "platform/qt/windows/message_queue.h"
#include "platform/qt/windows/running_module.h"
#include "platform/qt/windows/session_end.h"
#include "platform/qt/windows/single_instance.h"
#include "platform/qt/windows/window_object.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// While the application object connects to the display, Qt's notes are held
// back: when there is no display, Qt ends the program with a fatal message
// about its platform plugins, and a person gets one line that says what is
// wrong and how to start the window without a display instead.
struct HeldMessage {
    QtMsgType type;
    const char* category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void WhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        const std::string which = display != nullptr && *display != '\0' ? std::string("DISPLAY=") + display
                                                                         : std::string("DISPLAY is not set");
        std::fprintf(stderr,
                     "vantrel: no display to open the window on (%s); without one, start it as: xvfb-run -a "
                     "vantrel\n",
                     which.c_str());
        std::fflush(stderr);
        RemoveTemporaryFolders();
        std::_Exit(1);
    }
    heldMessages.push_back(HeldMessage{type, context.category, message});
}

void PassHeldMessagesOn(QtMessageHandler handler) {
    for (const HeldMessage& held : heldMessages) {
        if (handler != nullptr)
            handler(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category), held.text);
    }
    heldMessages.clear();
}

std::vector<std::string>& Arguments() {
    static std::vector<std::string> arguments;
    return arguments;
}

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
    Arguments().assign(argv + (argc > 0 ? 1 : 0), argv + argc);
    FailWritesPastTheFileSizeLimit();
    const QtMessageHandler qtHandler = qInstallMessageHandler(WhileConnecting);
    QApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    PassHeldMessagesOn(qtHandler);
    SetRunningModule(module);
    QApplication::setQuitOnLastWindowClosed(false);
    UseClassicStyle();
    // The fonts are read on a thread of their own meanwhile, while this one
    // connects to the accessibility bus, which the first control would do.
    PrepareDialogFonts();
    QAccessible::isActive();
    QApplication::setApplicationName(QString::fromLatin1(module != nullptr && module->name ? module->name : "Vantrel"));
    // Ties the window to the program's menu entry and icon on the desktop.
    if (module != nullptr && module->applicationId != nullptr)
        QGuiApplication::setDesktopFileName(QString::fromLatin1(module->applicationId));
    SingleInstance instance;
    CloseWindowsAtSessionEnd();
    // WIN.INI lists the printers the system has now. CUPS is asked once the
    // main window has been filled and shown, and answers.
    QTimer::singleShot(0, &application, [] { RefreshPrinterPortsAfterStart(SystemPrinters); });
    const HINSTANCE previous = instance.PreviousInstance();
    const std::string commandLine = CommandLineOf(Arguments());
    const int result = winMain(module, previous, commandLine.c_str(), SW_SHOWNORMAL);
    BeginPrinterPortsRefresh();
    if (PrinterPortsStillAsked()) {
        // A print server that never answers keeps nobody waiting at the end
        // either: the windows go, the next copy may start, and the program ends
        // at once, with the thread that still asks it.
        DestroyLeftoverWindows();
        FinishPreparingDialogFonts();
        instance.Leave();
        std::fflush(nullptr);
        RemoveTemporaryFolders();
        std::_Exit(result);
    }
    EndPrinterPortsRefresh();
    DestroyLeftoverWindows();
    FinishPreparingDialogFonts();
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
