// SPDX-License-Identifier: GPL-3.0-or-later
// Enabled, visible, focus and stacking of windows.
#include "platform/qt/windows/test_mode.h"
#include "platform/qt/windows/window_object.h"

#include <QApplication>

namespace {

// Maps the Win32 calls for enabling, showing, focusing and repainting onto the Qt widget behind a
// handle; a handle without a live window or widget gets a failure value. Disabling has two
// independent sources: the widget's own flag, which EnableWindow changes, and the disabledByModal
// count, which is only read here. IsWindowEnabled needs both clear. SetFocus activates the
// top-level window before it moves the focus.
bool OwnDisabledFlag(const WindowObject* w) {
    return w->widget != nullptr && w->widget->testAttribute(Qt::WA_ForceDisabled);
}

// The focus changes only inside the active window; a visible window of ours
// becomes the active one first, so focus events reach the controls.
void ActivateTopLevelOf(HWND window) {
    HWND top = TopLevelOf(window);
    if (top == nullptr || top->widget == nullptr || !top->widget->isVisible()) {
        return;
    }
    if (QApplication::activeWindow() == top->widget) {
        return;
    }
    // Headless there is no window manager to hand out the activation.
    if (InTestMode()) {
        QApplication::setActiveWindow(top->widget);
    } else {
        top->widget->activateWindow();
    }
}

} // namespace

BOOL EnableWindow(HWND window, BOOL enable) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr) {
        return FALSE;
    }
    // Read before setEnabled changes the flag. The modal count plays no part in the result, so a
    // window disabled only by a modal dialog reports FALSE here.
    const BOOL wasDisabled = OwnDisabledFlag(w) ? TRUE : FALSE;
    w->widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr) {
        return FALSE;
    }
    return !OwnDisabledFlag(w) && w->disabledByModal == 0 ? TRUE : FALSE;
}

BOOL ShowWindow(HWND window, int showCommand) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr) {
        return FALSE;
    }
    // isHidden tells the widget's own state, not that of its ancestors: a control shown on a
    // dialog still hidden counts as visible before the call.
    const BOOL wasVisible = w->widget->isHidden() ? FALSE : TRUE;
    if (showCommand == SW_HIDE) {
        w->widget->hide();
        return wasVisible;
    }
    if (w->kind == WindowKind::TopLevel) {
        // The program always opens its windows in their normal state.
        w->widget->showNormal();
        if (InTestMode()) {
            QApplication::setActiveWindow(w->widget);
        } else {
            w->widget->raise();
            w->widget->activateWindow();
        }
    } else {
        w->widget->show();
    }
    return wasVisible;
}

BOOL IsWindowVisible(HWND window) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr || w->widget->isHidden()) {
        return FALSE;
    }
    // A control is visible only if each parent up the chain is too, so the call climbs until it
    // reaches a window without a parent.
    return w->parent == nullptr ? (w->widget->isVisible() ? TRUE : FALSE) : IsWindowVisible(w->parent);
}

HWND GetFocus() {
    return WindowOfWidget(QApplication::focusWidget());
}

HWND SetFocus(HWND window) {
    // Taken before the activation below, which can itself move the focus.
    HWND previous = GetFocus();
    if (window == nullptr) {
        if (QWidget* focus = QApplication::focusWidget()) {
            focus->clearFocus();
        }
        return previous;
    }
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr) {
        return nullptr;
    }
    ActivateTopLevelOf(window);
    // A widget that delegates its focus names a proxy, and that one gets the keyboard.
    QWidget* target = w->widget->focusProxy() != nullptr ? w->widget->focusProxy() : w->widget.data();
    target->setFocus(Qt::OtherFocusReason);
    return previous;
}

BOOL UpdateWindow(HWND window) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr) {
        return FALSE;
    }
    if (w->widget->isVisible()) {
        // repaint draws before it returns, whereas update in InvalidateRect only schedules a paint
        // for the event loop.
        w->widget->repaint();
    }
    return TRUE;
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr) {
        return FALSE;
    }
    if (rect == nullptr) {
        w->widget->update();
    } else {
        // RECT's right and bottom edges are exclusive and QRect takes a width and height: left 10
        // and right 30 give width 20, pixels 10 to 29.
        w->widget->update(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
    }
    return TRUE;
}
