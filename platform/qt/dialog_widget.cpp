#include "platform/qt/dialog_widget.h"

#include "platform/qt/window_object.h"

#include <QCloseEvent>
#include <QPainter>

DialogWidget::DialogWidget(QWidget* owner, Qt::WindowFlags flags) : QWidget(owner, flags) {}

void DialogWidget::closeEvent(QCloseEvent* event) {
    // The close box is a system command; the procedure decides what happens.
    event->ignore();
    if (IsWindow(window_)) {
        SendMessage(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void DialogWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
}
