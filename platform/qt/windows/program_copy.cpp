// SPDX-License-Identifier: GPL-3.0-or-later
// The seams of a test's copy of the program (seams.h): what a person is shown
// goes to the test, and the test's lines on standard input are run as the
// person's deeds.
#include "platform/qt/windows/test_mode.h"
#include "platform/qt/windows/window_object.h"
#include "platform/seams.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <string>
#include <unistd.h>
#include <utility>

namespace {

std::function<void(const char*, const char*)>& Watcher() {
    static std::function<void(const char*, const char*)> watcher;
    return watcher;
}

std::string& PendingInput() {
    static std::string pending;
    return pending;
}

// A window of a template by the template's name; a message box of Qt's own
// (the file dialog's question, which has the dialog's title) by what it asks;
// any other (the help window, the program's message boxes) by its title.
std::string NameOfWindow(const QWidget* widget) {
    const WindowObject* w = LiveWindow(OwnWindow(widget));
    if (w != nullptr && w->source != nullptr)
        return w->source->name;
    if (const auto* box = qobject_cast<const QMessageBox*>(widget))
        return box->text().toStdString();
    return widget->windowTitle().toStdString();
}

// Tells which window became the active one.
class ActivationWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate || !watched->isWidgetType() ||
            !static_cast<QWidget*>(watched)->isWindow()) {
            return false;
        }
        TellShownToPerson("active", NameOfWindow(static_cast<QWidget*>(watched)).c_str());
        return false;
    }
};

void WatchActiveWindows() {
    static ActivationWatch* watch = nullptr;
    if (watch == nullptr && Watcher() && QCoreApplication::instance() != nullptr) {
        watch = new ActivationWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
}

} // namespace

void TellShownToPerson(const char* kind, const char* what) {
    if (Watcher())
        Watcher()(kind, what != nullptr ? what : "");
}

void WatchWhatPersonsAreShown(std::function<void(const char* kind, const char* what)> shown) {
    Watcher() = std::move(shown);
}

std::string ActiveWindowName() {
    const QWidget* active = QApplication::activeWindow();
    return active != nullptr ? NameOfWindow(active) : std::string();
}

unsigned long ActiveWindowSystemId() {
    const QWidget* active = QApplication::activeWindow();
    return active != nullptr ? static_cast<unsigned long>(active->winId()) : 0;
}

std::string WindowNameAt(POINT screenPoint) {
    const QWidget* top = QApplication::topLevelAt(QPoint(screenPoint.x, screenPoint.y));
    return top != nullptr ? NameOfWindow(top) : std::string();
}

void RunStandardInputLines(std::function<void(const std::string& line)> run) {
    WatchActiveWindows();
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, run = std::move(run)] {
        char block[4096];
        const ssize_t got = read(STDIN_FILENO, block, sizeof block);
        if (got <= 0) {
            notifier->setEnabled(false);
            return;
        }
        PendingInput().append(block, static_cast<std::size_t>(got));
        for (std::size_t end = PendingInput().find('\n'); end != std::string::npos; end = PendingInput().find('\n')) {
            std::string line = PendingInput().substr(0, end);
            PendingInput().erase(0, end + 1);
            // Each line runs from the loop, not from here: a line that opens a
            // box waits in it, and the next line must still be read.
            QTimer::singleShot(0, QCoreApplication::instance(), [run, line = std::move(line)] { run(line); });
        }
    });
}
