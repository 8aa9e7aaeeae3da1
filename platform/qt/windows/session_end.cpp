// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/session_end.h"

#include "platform/qt/windows/modal_loop.h"
#include "platform/qt/windows/window_object.h"
#include "platform/windows.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
bool ending = false;
bool windowsClosed = false;

void NoteSignal(int) {
    const char byte = 1;
    const ssize_t written = write(signalPipe[1], &byte, 1);
    (void)written;
}

// Every top-level window without an owner gets WM_CLOSE, as from its close
// box: once, from the main loop.
void CloseTopLevelWindows() {
    if (windowsClosed || ModalLoopsRunning() != 0)
        return;
    windowsClosed = true;
    for (HWND window : LiveWindows()) {
        if (window->kind == WindowKind::TopLevel && window->owner == nullptr)
            PostMessage(window, WM_CLOSE, 0, 0);
    }
}

// The windows hear first that nobody answers what is up: their procedures
// may then tell the safe answers from a person's.
void TellTopLevelWindows() {
    for (HWND window : LiveWindows()) {
        if (IsWindow(window) && window->kind == WindowKind::TopLevel && window->owner == nullptr)
            SendMessage(window, WM_ENDSESSION, TRUE, 0);
    }
}

void EndSession() {
    if (ending)
        return;
    ending = true;
    TellTopLevelWindows();
    // What is up is answered as Cancel (or No) answers it by its own loop,
    // which looks at SessionEnding() as soon as this handler returns.
    CloseTopLevelWindows();
}

} // namespace

bool SessionEnding() {
    return ending;
}

void ModalLoopEnded() {
    if (ending)
        CloseTopLevelWindows();
}

void CloseWindowsAtSessionEnd() {
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp, [](QSessionManager&) { EndSession(); });
    if (pipe(signalPipe) != 0)
        return;
    fcntl(signalPipe[0], F_SETFD, FD_CLOEXEC);
    fcntl(signalPipe[1], F_SETFD, FD_CLOEXEC);
    // On a full pipe the handler's write then fails at once instead of blocking. The lost byte
    // does no harm, as those already in the pipe wake the notifier.
    fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qGuiApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qGuiApp, [] {
        char bytes[16];
        const ssize_t count = read(signalPipe[0], bytes, sizeof bytes);
        (void)count;
        EndSession();
    });
    struct sigaction action = {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}
