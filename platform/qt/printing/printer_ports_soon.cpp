// SPDX-License-Identifier: GPL-3.0-or-later
// WIN.INI's printers brought up to date without holding up the window: CUPS
// is asked on a thread of its own (it may take long to answer, or never), and
// the answer is written on the thread that asked, as the file calls expect.
// At the program's start it is asked only once the window answers.
#include "platform/qt/printing/printer_ports_soon.h"
#include "platform/posix/system_profile_gate.h"
#include "platform/printer.h"
#include "platform/qt/controls/list_fills.h"
#include "platform/qt/windows/window_object.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMetaObject>
#include <QTimer>

#include <chrono>
#include <exception>
#include <future>

namespace {

using Answer = std::future<std::vector<SystemPrinter>>;

Answer& Pending() {
    static Answer pending;
    return pending;
}

// Whether the program had a window up when the refresh began.
bool& WindowAtStart() {
    static bool window = false;
    return window;
}

// The refresh at start, while it waits to begin.
struct PutOff {
    std::function<std::vector<SystemPrinter>()> ask;
    bool windowUp = false;
};

PutOff& Later() {
    static PutOff later;
    return later;
}

// Long enough for the window's first paint and answers, on one processor too.
constexpr int AfterStartMilliseconds = 300;
// How often a refresh waiting for a list's fill looks again.
constexpr int FillWaitMilliseconds = 50;

// The hourglass while the answer is awaited: someone wants to print.
class WaitPointer {
public:
    explicit WaitPointer(bool waiting) : shown_(waiting && qobject_cast<QGuiApplication*>(qApp) != nullptr) {
        if (shown_)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitPointer() {
        if (shown_)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    bool shown_;
};

// A program that ends before its first window (its files cannot be used,
// say) ends without WIN.INI written; the answer waits for a reader.
bool AWindowIsUp() {
    for (HWND window : LiveWindows())
        if (window->kind == WindowKind::TopLevel)
            return true;
    return false;
}

// Writes the answer, waiting for it first. `awaited`: someone needs it now,
// who sees the hourglass until it comes.
void Finish(bool awaited) {
    Answer& pending = Pending();
    if (!pending.valid() || (!awaited && !AWindowIsUp()))
        return;
    std::vector<SystemPrinter> printers;
    try {
        const WaitPointer pointer(awaited && pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
        printers = pending.get(); // nothing is pending after this: the writes below pass the gate
    } catch (const std::exception&) {
        return; // no answer: WIN.INI keeps the printers it lists
    }
    RefreshPrinterPortsFrom(printers);
}

void Start(std::function<std::vector<SystemPrinter>()> systemPrinters, bool windowUp) {
    Finish(true);
    WindowAtStart() = windowUp;
    SetSystemProfileGate(FinishPrinterPortsRefresh);
    QCoreApplication* application = QCoreApplication::instance();
    Pending() = std::async(std::launch::async, [ask = std::move(systemPrinters), application] {
        std::vector<SystemPrinter> printers = ask();
        if (application != nullptr)
            QMetaObject::invokeMethod(
                application, [] { Finish(false); }, Qt::QueuedConnection);
        return printers;
    });
}

// The refresh put off, begun with what was known when it was put off.
void BeginPutOff() {
    PutOff& later = Later();
    if (!later.ask)
        return;
    std::function<std::vector<SystemPrinter>()> ask = std::move(later.ask);
    later.ask = nullptr;
    Start(std::move(ask), later.windowUp);
}

// A list still filling is the window's start still under way.
void BeginOnceListsAreFull() {
    if (!Later().ask)
        return;
    if (ListFillsUnderWay() && QCoreApplication::instance() != nullptr) {
        QTimer::singleShot(FillWaitMilliseconds, QCoreApplication::instance(), BeginOnceListsAreFull);
        return;
    }
    BeginPutOff();
}

} // namespace

void RefreshPrinterPortsSoon(std::function<std::vector<SystemPrinter>()> systemPrinters) {
    BeginPutOff();
    Start(std::move(systemPrinters), AWindowIsUp());
}

void RefreshPrinterPortsAfterStart(std::function<std::vector<SystemPrinter>()> systemPrinters) {
    BeginPutOff();
    Later() = PutOff{std::move(systemPrinters), AWindowIsUp()};
    SetSystemProfileGate(FinishPrinterPortsRefresh);
    if (QCoreApplication::instance() != nullptr)
        QTimer::singleShot(AfterStartMilliseconds, QCoreApplication::instance(), BeginOnceListsAreFull);
    else
        BeginPutOff();
}

void BeginPrinterPortsRefresh() {
    if (Later().windowUp)
        BeginPutOff();
    Later().ask = nullptr; // no window was up: WIN.INI is left as it was, and CUPS is not asked
}

void FinishPrinterPortsRefresh() {
    BeginPutOff();
    Finish(true);
}

bool PrinterPortsStillAsked() {
    const Answer& pending = Pending();
    return pending.valid() && pending.wait_for(std::chrono::seconds(1)) != std::future_status::ready;
}

void EndPrinterPortsRefresh() {
    if (WindowAtStart())
        Finish(true);
}
