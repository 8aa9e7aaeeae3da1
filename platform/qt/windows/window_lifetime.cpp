// SPDX-License-Identifier: GPL-3.0-or-later
// DestroyWindow: owned windows first, then WM_DESTROY to the window, then its
// controls go with it.
#include "platform/qt/gdi/dc_internal.h"
#include "platform/qt/windows/message_queue.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/qt/windows/window_object.h"

namespace {

// Takes a window down in a fixed order: owned windows, the window's own WM_DESTROY, its controls,
// then the window itself. The handler thus still finds the controls alive, and the widget is
// disposed of last.
void ForgetControls(HWND window) {
    for (HWND child : window->children) {
        if (LiveWindow(child) != nullptr) {
            RunDestroyHooks(child);
            DropMessagesFor(child);
            ForgetWindow(child);
        }
    }
}

void DestroyOwnedWindows(HWND owner) {
    // LiveWindows returns its own list, so windows destroyed in the loop do not disturb the
    // iteration.
    for (HWND w : LiveWindows()) {
        if (w->owner == owner) {
            DestroyWindow(w);
        }
    }
}

} // namespace

BOOL DestroyWindow(HWND window) {
    WindowObject* w = LiveWindow(window);
    if (w == nullptr || w->destroying || w->kind == WindowKind::Desktop) {
        return FALSE;
    }
    // Set before any message goes out, so a handler that calls DestroyWindow on the same window
    // gets FALSE, not a second teardown.
    w->destroying = true;
    DestroyOwnedWindows(window);
    if (w->widget != nullptr && w->kind == WindowKind::TopLevel) {
        w->widget->hide();
        if (w->source != nullptr) {
            TellShownToPerson("gone", w->source->name);
        }
    }
    SendMessage(window, WM_DESTROY, 0, 0);
    ForgetControls(window);
    RunDestroyHooks(window);
    ForgetWindowSurface(window);
    DropMessagesFor(window);
    ForgetWindow(window);
    w->ended = true;
    DisposeWidgetLater(w->widget);
    return TRUE;
}
