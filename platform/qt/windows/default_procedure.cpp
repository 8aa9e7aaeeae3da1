// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/default_procedure.h"

#include "platform/qt/windows/window_object.h"

namespace {

// Esc and the close box of a dialog give the Cancel command, as the Cancel
// button would.
void SendCancel(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    // A disabled Cancel button blocks the command; a dialog without that button still gets it,
    // with a null lParam.
    if (cancel != nullptr && !IsWindowEnabled(cancel)) {
        return;
    }
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
}

} // namespace

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            SendMessage(window, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_HELP: {
        // A window without help of its own shows its owner's.
        WindowObject* w = LiveWindow(window);
        return w != nullptr && w->owner != nullptr ? SendMessage(w->owner, WM_HELP, wParam, lParam) : 0;
    }
    case WM_SETTEXT:
        return SetWindowText(window, reinterpret_cast<const char*>(lParam));
    case WM_GETTEXT:
        return GetWindowText(window, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    default:
        return 0;
    }
}

LRESULT DefaultDialogProcessing(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* d = LiveWindow(dialog);
    // Only a window without a window procedure turns WM_CLOSE into Cancel; otherwise DefWindowProc
    // destroys it.
    if (d != nullptr && d->windowProcedure == nullptr && message == WM_CLOSE) {
        SendCancel(dialog);
        return 0;
    }
    return DefWindowProc(dialog, message, wParam, lParam);
}
