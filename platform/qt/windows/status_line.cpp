// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/status_line.h"

#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/windows/window_object.h"

// Gives a window one child widget that carries its status text, made on the first successful call
// and afterwards moved and renamed; both setters decode their text and share that path.
StatusLineWidget::StatusLineWidget(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void StatusLineWidget::paintEvent(QPaintEvent*) {}

namespace {

BOOL SetStatusLine(HWND window, const RECT* area, const QString& shown) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr || area == nullptr) {
        return FALSE;
    }
    // Direct children only, so a line inside a nested widget is not taken for this window's own.
    auto* line = w->widget->findChild<StatusLineWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (line == nullptr) {
        line = new StatusLineWidget(w->widget);
    }
    // Differences give the size: left 10 and right 110 make a width of 100.
    const QRect place(area->left, area->top, area->right - area->left, area->bottom - area->top);
    if (line->geometry() != place) {
        line->setGeometry(place);
    }
    // A child added to a window already visible stays hidden until shown.
    line->show();
    // Qt tells the readers of a new name, and of that only.
    if (line->accessibleName() != shown) {
        line->setAccessibleName(shown);
    }
    return TRUE;
}

} // namespace

// Null text leaves an existing line untouched; an empty string clears its name.
BOOL SetStatusLineText(HWND window, const RECT* area, const char* text) {
    return text != nullptr ? SetStatusLine(window, area, FromWindows1252(text)) : FALSE;
}

BOOL SetStatusLineTextUtf8(HWND window, const RECT* area, const char* text) {
    return text != nullptr ? SetStatusLine(window, area, QString::fromUtf8(text)) : FALSE;
}
