// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/message_queue.h"

#include "platform/qt/controls/list_fills.h"
#include "platform/qt/windows/modal_loop.h"
#include "platform/qt/windows/test_mode.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <vector>

namespace {

// Keeps posted messages in one first-in, first-out queue and runs the two loops that empty it.
// GetMessage hands one message to its caller and waits in Qt while there is none; PumpMessages
// dispatches until nothing is left. Posting also sends Qt an event, which ends such a wait. The
// quit request is a flag beside the queue, so messages already posted are delivered before it.
// Both loops also delete the widgets that DisposeWidgetLater put aside, which may go only while
// procedureDepth is 0.
struct Queue {
    std::deque<MSG> posted;
    bool quit = false;
    int quitCode = 0;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

int procedureDepth = 0;

// A QPointer turns null when its widget is deleted elsewhere. If a parent and its child are both
// listed, deleting the parent first leaves a null for the child, and delete on null does nothing.
std::vector<QPointer<QWidget>>& PendingWidgets() {
    static std::vector<QPointer<QWidget>> widgets;
    return widgets;
}

// Wakes a GetMessage that waits for the system's events: a message posted
// from inside an event handler must not wait for the next mouse move.
void WakeWaitingLoop() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app != nullptr) {
        QCoreApplication::postEvent(app, new QEvent(QEvent::User));
    }
}

constexpr int PumpLimit = 100000;

// While a list fills, the person's keys and clicks wait for it in the
// system's queue; painting and the window manager's questions go on. Under a
// test nothing waits: when nothing is left to do, the test's person acts in
// the modal loop that turns, and only the main loop waits for the system.
void WaitForEvents() {
    const QEventLoop::ProcessEventsFlags held =
        ListFillsUnderWay() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
    if (InTestMode()) {
        QCoreApplication::processEvents(held);
        if (!TheQueue().posted.empty() || TheQueue().quit || ModalLoopMustLook() || RunNextDeed()) {
            return;
        }
    }
    QCoreApplication::processEvents(held | QEventLoop::WaitForMoreEvents);
}

} // namespace

ProcedureCall::ProcedureCall() {
    ++procedureDepth;
}
ProcedureCall::~ProcedureCall() {
    --procedureDepth;
}
int ProcedureCall::Depth() {
    return procedureDepth;
}

void DisposeWidgetLater(QWidget* widget) {
    if (widget == nullptr) {
        return;
    }
    widget->hide();
    PendingWidgets().push_back(widget);
    DisposePendingWidgets();
}

void DisposePendingWidgets() {
    if (procedureDepth != 0) {
        return;
    }
    // The list is emptied before anything is deleted: a destructor that leads back to
    // DisposeWidgetLater would otherwise change the vector while the loop walks it.
    auto widgets = std::move(PendingWidgets());
    PendingWidgets().clear();
    for (auto& w : widgets) {
        delete w.data();
    }
}

void DropMessagesFor(HWND window) {
    auto& posted = TheQueue().posted;
    std::erase_if(posted, [window](const MSG& m) { return m.hwnd == window; });
}

void ClearMessageQueue() {
    TheQueue().posted.clear();
    TheQueue().quit = false;
    TheQueue().quitCode = 0;
}

bool HasPostedMessage(HWND window, UINT message, WPARAM wParam) {
    for (const MSG& m : TheQueue().posted) {
        if (m.hwnd == window && m.message == message && m.wParam == wParam) {
            return true;
        }
    }
    return false;
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window != nullptr && !IsWindow(window)) {
        return FALSE;
    }
    TheQueue().posted.push_back(MSG{window, message, wParam, lParam});
    WakeWaitingLoop();
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    TheQueue().quit = true;
    TheQueue().quitCode = exitCode;
    WakeWaitingLoop();
}

BOOL GetMessage(MSG* msg, HWND, UINT, UINT) {
    Queue& queue = TheQueue();
    for (;;) {
        DisposePendingWidgets();
        if (!queue.posted.empty()) {
            *msg = queue.posted.front();
            queue.posted.pop_front();
            return TRUE;
        }
        if (queue.quit) {
            queue.quit = false;
            *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0};
            return FALSE;
        }
        if (QCoreApplication::instance() == nullptr) {
            *msg = MSG{nullptr, WM_QUIT, 0, 0};
            return FALSE;
        }
        // Outside every procedure nothing of Qt's is on the stack either: the
        // objects it let go of (deleteLater) can go now, as its own loop would.
        if (procedureDepth == 0) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        WaitForEvents();
        // A modal wait answered under an event handler, or the session's end,
        // is looked at by its loop before anything else comes.
        if (ModalLoopMustLook()) {
            *msg = MSG{nullptr, WM_NULL, 0, 0};
            return TRUE;
        }
    }
}

BOOL TranslateMessage(const MSG*) {
    // Characters reach the controls as the system's key events.
    return FALSE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (msg == nullptr || msg->hwnd == nullptr || !IsWindow(msg->hwnd)) {
        return 0;
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PumpMessages() {
    Queue& queue = TheQueue();
    for (int round = 0; round < PumpLimit; ++round) {
        FinishListFills();
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        DisposePendingWidgets();
        if (queue.posted.empty()) {
            return;
        }
        MSG msg = queue.posted.front();
        queue.posted.pop_front();
        DispatchMessage(&msg);
    }
}
