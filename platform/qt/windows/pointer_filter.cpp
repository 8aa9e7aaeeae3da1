// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer over our windows: WM_SETCURSOR to the top-level window with the
// window under the pointer as it moves or a button goes down, and for the right button
// WM_PARENTNOTIFY (an enabled control) or WM_RBUTTONDOWN (a disabled one, a
// label, or the background), with the point in the window's client area; a
// left double click on an enabled control, WM_PARENTNOTIFY too.
// Labels and group boxes let the pointer through to their dialog, and a
// disabled control takes no pointer messages, as in the original system.
#include "platform/qt/windows/event_filters.h"
#include "platform/qt/windows/window_object.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// The window that takes the pointer's messages at a widget.
HWND PointerTarget(HWND top, QWidget* deepest) {
    HWND under = WindowOfWidget(deepest);
    if (under == nullptr || under == top || TopLevelOf(under) != top) {
        return top;
    }
    while (under->parent != nullptr && under->parent != top) {
        under = under->parent;
    }
    const bool transparent = under->kind == WindowKind::Static ||
                             (under->kind == WindowKind::Button && (under->style & 0x0F) == BS_GROUPBOX);
    if (transparent || !IsWindowEnabled(under) || under->widget == nullptr || under->widget->isHidden()) {
        return top;
    }
    return under;
}

class PointerFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Moves and presses ask for the cursor; a release does not, or it would
        // undo the hint a right press on a disabled control just showed.
        if ((type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) ||
            !watched->isWidgetType()) {
            return false;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool rightPress = type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton;
        const bool leftDoubleClick = type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton;
        HWND top = TopLevelOf(WindowOfWidget(watched));
        if (top == nullptr || top->kind != WindowKind::TopLevel || top->widget == nullptr) {
            return false;
        }
        QWidget* topWidget = top->widget;
        const QPoint point = topWidget->mapFromGlobal(mouse->globalPosition().toPoint());
        QWidget* deepest = topWidget->childAt(point);
        // Each event is taken once, where it is delivered first.
        if (watched != (deepest != nullptr ? deepest : topWidget)) {
            return false;
        }
        HWND target = PointerTarget(top, deepest);
        if (type != QEvent::MouseButtonDblClick) {
            SendMessage(top, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), 0);
        }
        const LPARAM where = MAKELPARAM(static_cast<WORD>(point.x()), static_cast<WORD>(point.y()));
        if (leftDoubleClick && target != top && IsWindow(top)) {
            SendMessage(top, WM_PARENTNOTIFY, WM_LBUTTONDBLCLK, where);
            return !IsWindow(top);
        }
        if (!rightPress || !IsWindow(top)) {
            return false;
        }
        if (target != top) {
            SendMessage(top, WM_PARENTNOTIFY, WM_RBUTTONDOWN, where);
        } else {
            SendMessage(top, WM_RBUTTONDOWN, 0, where);
        }
        return !IsWindow(top);
    }
};

} // namespace

void InstallPointerFilter() {
    static PointerFilter* filter = nullptr;
    if (filter == nullptr && QApplication::instance() != nullptr) {
        filter = new PointerFilter(QApplication::instance());
        QApplication::instance()->installEventFilter(filter);
    }
}
