// SPDX-License-Identifier: GPL-3.0-or-later
// FindWindow and BringWindowToTop: this process's windows, and a stand-in for
// the main window of a copy of the program that runs already.
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/windows/modal_loop.h"
#include "platform/qt/windows/single_instance.h"
#include "platform/qt/windows/window_classes.h"
#include "platform/qt/windows/window_object.h"

#include <QApplication>

namespace {

HWND RunningCopyWindow() {
    static HWND standIn = RegisterWindow(nullptr, WindowKind::RemoteMainWindow);
    return standIn;
}

// The windows the window owns (its dialogs, their message boxes) stay in
// front of it, in the order they came up: with no window manager to keep
// them there, the window raised alone would hide the dialog a person is
// answering, which has the keyboard.
void RaiseOwnedWindows(QWidget* top) {
    for (QWidget* child : top->findChildren<QWidget*>()) {
        if (child->isWindow() && child->isVisible()) {
            child->raise();
        }
    }
}

} // namespace

HWND FindWindow(const char* className, const char* title) {
    for (HWND window : LiveWindows()) {
        if (window->kind != WindowKind::TopLevel || window->owner != nullptr || window->widget == nullptr) {
            continue;
        }
        if (className != nullptr && !SameName(window->className.c_str(), className)) {
            continue;
        }
        if (title != nullptr && window->widget->windowTitle() != FromWindows1252(title)) {
            continue;
        }
        return window;
    }
    return AnotherCopyRuns() ? RunningCopyWindow() : nullptr;
}

BOOL BringWindowToTop(HWND window) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr) {
        return FALSE;
    }
    if (w->kind == WindowKind::RemoteMainWindow) {
        return AskRunningCopyToRaise() ? TRUE : FALSE;
    }
    if (w->widget == nullptr) {
        return FALSE;
    }
    QWidget* top = w->widget->window();
    if (top->isMinimized() || top->isHidden()) {
        top->showNormal();
    }
    top->raise();
    RaiseOwnedWindows(top);
    GiveKeyboardBack(top);
    return TRUE;
}
