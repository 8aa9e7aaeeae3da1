// The widget of a window built from a template: it turns the system's events
// on the window itself into the program's messages. Internal to platform/.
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

private:
    HWND window_ = nullptr;
};
