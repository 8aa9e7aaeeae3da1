// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/modal_loop.h"

#include "platform/qt/windows/event_filters.h"
#include "platform/qt/windows/message_queue.h"
#include "platform/qt/windows/session_end.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/qt/windows/window_object.h"

#include <QApplication>

#include <vector>

namespace {

// The waits whose loops run, the innermost last.
std::vector<ModalWait*>& Waits() {
    static std::vector<ModalWait*> waits;
    return waits;
}

// A window that Qt itself puts up over a wait's widget and takes down again
// (the file dialog's question before it replaces a file, its warnings) gives
// the keyboard back to that widget as it goes, as the wait itself does.
class InnerWindowWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide || Waits().empty() || !watched->isWidgetType()) {
            return false;
        }
        auto* window = static_cast<QWidget*>(watched);
        QWidget* waiting = Waits().back()->widget;
        if (waiting != nullptr && window != waiting && window->isWindow() && Owns(waiting, window)) {
            GiveKeyboardBack(waiting);
        }
        return false;
    }

private:
    // Whether the window is the owner's, or a window of one of its windows.
    static bool Owns(const QWidget* owner, const QWidget* window) {
        for (const QWidget* up = window->parentWidget(); up != nullptr; up = up->parentWidget()) {
            if (up == owner) {
                return true;
            }
        }
        return false;
    }
};

// One turn of the loop: false once it must end.
bool Turn(ModalWait& wait) {
    if (SessionEnding()) {
        wait.cancel();
        return false;
    }
    MSG msg;
    if (!GetMessage(&msg, nullptr, 0, 0)) {
        // The program is quitting: the quit is left for the outer loop.
        PostQuitMessage(static_cast<int>(msg.wParam));
        wait.cancel();
        return false;
    }
    if (wait.dialog == nullptr || !IsDialogMessage(wait.dialog, &msg)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return true;
}

} // namespace

void RunModalLoop(ModalWait& wait) {
    Waits().push_back(&wait);
    while (!wait.answered() && Turn(wait)) {
    }
    std::erase(Waits(), &wait);
    if (wait.widget != nullptr) {
        wait.widget->hide();
    }
    GiveKeyboardBack(wait.returnTo);
    ModalLoopEnded();
}

void InstallInnerWindowWatch() {
    static InnerWindowWatch* watch = nullptr;
    if (watch == nullptr && QApplication::instance() != nullptr) {
        watch = new InnerWindowWatch(QApplication::instance());
        QApplication::instance()->installEventFilter(watch);
    }
}

QWidget* KeyboardReturnsTo(HWND owner) {
    WindowObject* top = LiveWindow(TopLevelOf(owner));
    if (top != nullptr && top->widget != nullptr && top->widget->isVisible()) {
        return top->widget;
    }
    return QApplication::activeWindow();
}

void GiveKeyboardBack(QWidget* window) {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* target = modal != nullptr ? modal : window;
    if (target == nullptr || !target->isVisible()) {
        return;
    }
    // Headless there is no window system to hand out the activation.
    if (InTestMode()) {
        QApplication::setActiveWindow(target);
    } else {
        target->activateWindow();
    }
}

int ModalLoopsRunning() {
    return static_cast<int>(Waits().size());
}

bool ModalLoopMustLook() {
    return !Waits().empty() && (SessionEnding() || Waits().back()->answered());
}

bool RunNextDeed() {
    if (Waits().empty()) {
        return false;
    }
    ModalWait& wait = *Waits().back();
    if (wait.answered()) {
        return true;
    }
    if (!wait.act || !wait.act()) {
        if (wait.leave) {
            wait.leave();
        }
        if (!wait.answered()) {
            wait.cancel();
        }
    }
    return true;
}
