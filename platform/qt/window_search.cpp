// FindWindow and BringWindowToTop over this process's windows.
#include "platform/qt/text_encoding.h"
#include "platform/qt/window_classes.h"
#include "platform/qt/window_object.h"

#include <QApplication>

// Walks the live windows for the first unowned top-level one that has a widget and passes both
// filters, and brings a given window to the front. A null class or title matches anything, so two
// nulls return the first such window.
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
    return nullptr;
}

BOOL BringWindowToTop(HWND window) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->widget == nullptr) {
        return FALSE;
    }
    // The handle may belong to a control; raising acts on the top-level widget around it.
    QWidget* top = w->widget->window();
    if (top->isMinimized()) {
        top->showNormal();
    }
    top->raise();
    top->activateWindow();
    return TRUE;
}
