// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/dialog_widget.h"

#include "platform/qt/controls/control_colours.h"
#include "platform/qt/gdi/dc_internal.h"
#include "platform/qt/windows/window_object.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

// Turns the Qt events of a window's widget into the messages its procedure expects: closing gives
// WM_SYSCOMMAND, painting WM_PAINT, a key release WM_KEYUP. Showing, resizing and moving lead to
// AskMinMax, which asks for the size limits and sets them on the widget. A procedure may destroy
// its window while it handles a message, so painting and the limits check window_ again after
// sending.
DialogWidget::DialogWidget(QWidget* owner, Qt::WindowFlags flags) : QWidget(owner, flags) {}

void DialogWidget::closeEvent(QCloseEvent* event) {
    // The close box is a system command; the procedure decides what happens.
    event->ignore();
    if (IsWindow(window_)) {
        // Left to the default handling, this becomes WM_CLOSE, which destroys the window or, in a
        // plain dialog, gives the Cancel command.
        SendMessage(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void DialogWidget::paintEvent(QPaintEvent*) {
    WindowObject* w = LiveWindow(window_);
    QPainter painter(this);
    if (w == nullptr) {
        return;
    }
    // A window of a registered class is erased with its class's brush; a
    // plain dialog asks its procedure.
    QBrush background = w->windowProcedure != nullptr ? QBrushOf(w->classBackground) : DialogBackground(window_);
    // Without a brush the palette's window colour is used, so the background is still filled
    // before the procedure paints.
    if (background.style() == Qt::NoBrush) {
        background = palette().window();
    }
    painter.fillRect(rect(), background);
    WindowPaintScope scope(window_);
    SendMessage(window_, WM_PAINT, 0, 0);
    // The surface goes on last, over the background, and only if the window outlived WM_PAINT.
    if (IsWindow(window_)) {
        DrawWindowSurface(window_, painter);
    }
}

void DialogWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    AskMinMax();
}

void DialogWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    AskMinMax();
}

void DialogWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    AskMinMax();
}

// Runs only for a visible window with a sizing border. The message counts sizes with the frame,
// Qt's limits without it, so the frame is added on the way out and taken off on the way back.
void DialogWidget::AskMinMax() {
    WindowObject* w = LiveWindow(window_);
    if (w == nullptr || asking_ || !isVisible() || (w->style & WS_THICKFRAME) == 0) {
        return;
    }
    // Setting a limit can resize the widget, and resizeEvent calls this method again; the flag
    // ends that recursion.
    asking_ = true;
    const QSize frame = frameGeometry().size() - size();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->availableGeometry().size() : QSize(640, 480);
    MINMAXINFO info{};
    info.ptMaxSize = POINT{screenSize.width(), screenSize.height()};
    // If the procedure changes nothing, the least size comes out as 1 by 1 inside the frame.
    info.ptMinTrackSize = POINT{frame.width() + 1, frame.height() + 1};
    info.ptMaxTrackSize = POINT{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    SendMessage(window_, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (IsWindow(window_)) {
        // With a frame 8 wide and 30 high, a least size of 300 by 200 becomes 292 by 170. Values
        // smaller than the frame become 0.
        const QSize least(std::max(0, info.ptMinTrackSize.x - frame.width()),
                          std::max(0, info.ptMinTrackSize.y - frame.height()));
        // QWIDGETSIZE_MAX means no limit, so it is kept as it is; less the frame it would turn
        // into a real limit.
        const QSize most(info.ptMaxTrackSize.x >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX
                                                                  : std::max(0, info.ptMaxTrackSize.x - frame.width()),
                         info.ptMaxTrackSize.y >= QWIDGETSIZE_MAX
                             ? QWIDGETSIZE_MAX
                             : std::max(0, info.ptMaxTrackSize.y - frame.height()));
        if (minimumSize() != least) {
            setMinimumSize(least);
        }
        if (maximumSize() != most) {
            setMaximumSize(most);
        }
    }
    asking_ = false;
}

void DialogWidget::keyReleaseEvent(QKeyEvent* event) {
    // Key messages reach the window only while it has the focus itself.
    QWidget* focus = QApplication::focusWidget();
    // A release that a focused child ignores travels up to this widget, and must not look like the
    // window's own key.
    const bool ownFocus = focus == nullptr || focus == this;
    const UINT key = VirtualKeyOf(event->key());
    if (ownFocus && key != 0 && IsWindow(window_) && !event->isAutoRepeat()) {
        SendMessage(window_, WM_KEYUP, key, 0);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// Letters, digits and function keys are mapped by their distance from the first of their run:
// Key_C is 2 past Key_A and gives 'C'. A key without a mapping gives 0, which keyReleaseEvent
// leaves to Qt.
UINT VirtualKeyOf(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return static_cast<UINT>('A' + (qtKey - Qt::Key_A));
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return static_cast<UINT>('0' + (qtKey - Qt::Key_0));
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
    }
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own, Backtab; here both are the Tab key.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Menu:
        return VK_APPS;
    default:
        return 0;
    }
}
