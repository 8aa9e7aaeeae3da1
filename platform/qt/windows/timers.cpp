// SPDX-License-Identifier: GPL-3.0-or-later
// SetTimer and KillTimer: a QTimer per window and ID puts WM_TIMER into the
// queue (once: a timer message still waiting is not doubled).
#include "platform/qt/windows/message_queue.h"
#include "platform/qt/windows/window_object.h"

#include <QTimer>

#include <map>
#include <memory>
#include <utility>

namespace {

using TimerKey = std::pair<HWND, UINT>;

// This map owns the timers: SetTimer fills it, and KillTimer or the destruction of the window
// empties it. A timeout just posts a message, so the window's code runs from the queue and not
// inside the timer's signal.
std::map<TimerKey, std::unique_ptr<QTimer>>& Timers() {
    static std::map<TimerKey, std::unique_ptr<QTimer>> timers;
    return timers;
}

void ForgetTimersOf(HWND window) {
    auto& timers = Timers();
    for (auto it = timers.begin(); it != timers.end();) {
        it = it->first.first == window ? timers.erase(it) : std::next(it);
    }
}

bool hooked = false;

} // namespace

UINT SetTimer(HWND window, UINT id, UINT milliseconds, void*) {
    if (LiveWindow(window) == nullptr) {
        return 0;
    }
    // The hook goes in once; a second registration would run it twice for each destroyed window.
    if (!hooked) {
        AddDestroyHook(ForgetTimersOf);
        hooked = true;
    }
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(static_cast<int>(milliseconds));
    QObject::connect(timer.get(), &QTimer::timeout, [window, id] {
        if (IsWindow(window) && !HasPostedMessage(window, WM_TIMER, id)) {
            PostMessage(window, WM_TIMER, id, 0);
        }
    });
    timer->start();
    // Setting the same window and ID again deletes the old timer and starts its interval afresh.
    Timers()[TimerKey{window, id}] = std::move(timer);
    // Zero means failure to the caller, so ID 0 is answered with 1.
    return id == 0 ? 1 : id;
}

BOOL KillTimer(HWND window, UINT id) {
    return Timers().erase(TimerKey{window, id}) != 0 ? TRUE : FALSE;
}
