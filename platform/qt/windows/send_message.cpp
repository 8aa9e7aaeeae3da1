// SPDX-License-Identifier: GPL-3.0-or-later
// SendMessage: a control answers its class's messages itself; a window built
// from a template passes them to its class's window procedure, or to its
// dialog procedure with the dialog manager's default behind it.
#include "platform/qt/gdi/dc_internal.h"
#include "platform/qt/windows/default_procedure.h"
#include "platform/qt/windows/message_queue.h"
#include "platform/qt/windows/window_object.h"

namespace {

LRESULT CallDialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT handled = window->dialogProcedure(window, message, wParam, lParam);
    if (message == WM_CTLCOLOR || message == WM_INITDIALOG || handled != 0) {
        return handled;
    }
    return DefaultDialogProcessing(window, message, wParam, lParam);
}

} // namespace

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr) {
        return 0;
    }
    ProcedureCall call;
    if (message == WM_SETFONT && w->kind != WindowKind::TopLevel && w->widget != nullptr) {
        // The control shows its text in the font from now on.
        w->font = reinterpret_cast<HFONT>(wParam);
        w->widget->setFont(QFontOf(w->font));
        return 0;
    }
    if (message == WM_GETFONT && w->kind != WindowKind::TopLevel) {
        return reinterpret_cast<LRESULT>(w->font);
    }
    if (w->control != nullptr) {
        return w->control(window, message, wParam, lParam);
    }
    if (w->kind != WindowKind::TopLevel) {
        return 0;
    }
    if (w->windowProcedure != nullptr) {
        return w->windowProcedure(window, message, wParam, lParam);
    }
    if (w->dialogProcedure != nullptr) {
        return CallDialogProcedure(window, message, wParam, lParam);
    }
    return DefaultDialogProcessing(window, message, wParam, lParam);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control == nullptr ? 0 : SendMessage(control, message, wParam, lParam);
}
