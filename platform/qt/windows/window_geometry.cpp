// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles and positions of windows, the desktop, and dialog base units.
#include "platform/qt/gdi/font_faces.h"
#include "platform/qt/windows/window_object.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Answers the Windows questions about rectangles, positions and base units from the Qt widgets
// behind the handles, and moves those widgets. Functions that take a handle look it up through
// LiveWindow and fail without writing their output when it is not live. The desktop has a handle
// but no widget, so the two rectangle functions answer for it from the primary screen before they
// look for a widget.
RECT ToRect(const QRect& r) {
    // RECT's right and bottom lie just past the area, while QRect::right() is the last column
    // inside it. So the width is added instead: left 10 and width 5 give right 15, not 14.
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect ScreenGeometry() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, a desktop of 640 by 480 is assumed.
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 640, 480);
}

} // namespace

HWND GetDesktopWindow() {
    // Registered at the first call and kept from then on; DestroyWindow refuses this kind.
    static HWND desktop = RegisterWindow(nullptr, WindowKind::Desktop);
    return desktop;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || rect == nullptr) {
        return FALSE;
    }
    if (w->kind == WindowKind::Desktop) {
        *rect = ToRect(QRect(QPoint(0, 0), ScreenGeometry().size()));
        return TRUE;
    }
    if (w->widget == nullptr) {
        return FALSE;
    }
    *rect = RECT{0, 0, w->widget->width(), w->widget->height()};
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || point == nullptr || w->widget == nullptr) {
        return FALSE;
    }
    const QPoint global = w->widget->mapToGlobal(QPoint(point->x, point->y));
    *point = POINT{global.x(), global.y()};
    return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || rect == nullptr) {
        return FALSE;
    }
    if (w->kind == WindowKind::Desktop) {
        *rect = ToRect(ScreenGeometry());
        return TRUE;
    }
    if (w->widget == nullptr) {
        return FALSE;
    }
    // A top-level window's rectangle includes its frame. A child's geometry is relative to its
    // parent, so its corner is mapped to the screen first.
    if (w->widget->isWindow()) {
        *rect = ToRect(w->widget->frameGeometry());
    } else {
        *rect = ToRect(QRect(w->widget->mapToGlobal(QPoint(0, 0)), w->widget->size()));
    }
    return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr || point == nullptr) {
        return FALSE;
    }
    const QPoint local = w->widget->mapFromGlobal(QPoint(point->x, point->y));
    *point = POINT{local.x(), local.y()};
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr) {
        return FALSE;
    }
    QWidget* widget = w->widget;
    if (widget->isWindow()) {
        // The rectangle includes the frame, as GetWindowRect gives it.
        const QSize frame = widget->frameGeometry().size() - widget->size();
        // Qt sizes a window without its frame, so the frame is taken off: width 300 with a frame 8
        // pixels wider than the client leaves 292. A request smaller than the frame gives 0, not a
        // negative size.
        const QSize client(std::max(0, width - frame.width()), std::max(0, height - frame.height()));
        const bool fixed = widget->minimumSize() == widget->maximumSize();
        // A window with equal limits would ignore a plain resize, so both limits move to the new
        // size and it stays fixed.
        if (fixed) {
            widget->setFixedSize(client);
        } else {
            widget->resize(client);
        }
        widget->move(x, y);
    } else {
        // A child's position is relative to its parent, and it has no window frame to subtract.
        widget->setGeometry(x, y, width, height);
    }
    if (repaint) {
        widget->update();
    }
    return TRUE;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    WindowObject* p = LiveWindow(parent);
    if (p == nullptr) {
        return nullptr;
    }
    if (p->widget == nullptr || !p->widget->rect().contains(point.x, point.y)) {
        return nullptr;
    }
    // Where controls overlap, the first in template order wins. Just the geometry is asked, so
    // hidden and disabled controls count too.
    for (HWND child : p->children) {
        if (LiveWindow(child) != nullptr && child->widget != nullptr &&
            child->widget->geometry().contains(point.x, point.y)) {
            return child;
        }
    }
    // A point inside the window but on no control gives the window itself; null is for points
    // outside it.
    return parent;
}

LONG GetDialogBaseUnits() {
    // The base units of the standard dialog font (8-point "MS Sans Serif").
    static const QSize base = BaseUnitsOf(DialogFont("MS Sans Serif", 8));
    // The width goes in the low word and the height in the high word: 6 by 13 gives 13 * 65536 + 6
    // = 851974.
    return static_cast<LONG>(MAKELPARAM(static_cast<WORD>(base.width()), static_cast<WORD>(base.height())));
}
