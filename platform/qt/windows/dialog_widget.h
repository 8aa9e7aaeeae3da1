// SPDX-License-Identifier: GPL-3.0-or-later
// The widget of a window built from a template: it turns the system's events
// on the window itself into the program's messages (WM_PAINT, the close box,
// WM_GETMINMAXINFO, WM_KEYUP). Internal to platform/.
#pragma once

#include "platform/windows.h"

#include <QWidget>

class DialogWidget : public QWidget {
    Q_OBJECT
public:
    DialogWidget(QWidget* owner, Qt::WindowFlags flags);
    void SetWindow(HWND window) { window_ = window; }
    HWND Window() const { return window_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Asks the procedure for the window's smallest and largest size.
    void AskMinMax();
    HWND window_ = nullptr;
    bool asking_ = false;
};

// The virtual key of a Qt key, or 0.
UINT VirtualKeyOf(int qtKey);
