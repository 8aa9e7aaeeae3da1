// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/session_end.h"

#include "platform/qt/window_object.h"
#include "platform/windows.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Turns the end of the session, SIGTERM and SIGHUP into WM_CLOSE messages for the program's
// windows. A session manager's request posts them directly. A signal takes a detour: its handler
// writes one byte to a pipe, and a notifier on the other end posts them from the event loop.
int signalPipe[2] = {-1, -1};

void NoteSignal(int) {
    const char byte = 1;
    // A signal handler may call only async-signal-safe functions, and write is one. A byte lost to
    // a full pipe does not matter: those already there wake the notifier.
    const ssize_t written = write(signalPipe[1], &byte, 1);
    (void)written;
}

// Every top-level window without an owner gets WM_CLOSE, as from its close box.
void CloseTopLevelWindows() {
    for (HWND window : LiveWindows()) {
        if (window->kind == WindowKind::TopLevel && window->owner == nullptr)
            PostMessage(window, WM_CLOSE, 0, 0);
    }
}

} // namespace

void CloseWindowsAtSessionEnd() {
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
                     [](QSessionManager&) { CloseTopLevelWindows(); });
    if (pipe(signalPipe) != 0)
        return;
    fcntl(signalPipe[0], F_SETFD, FD_CLOEXEC);
    fcntl(signalPipe[1], F_SETFD, FD_CLOEXEC);
    // Keeps the handler from blocking when the pipe is full.
    fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qGuiApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qGuiApp, [] {
        char bytes[16];
        const ssize_t count = read(signalPipe[0], bytes, sizeof bytes);
        (void)count;
        CloseTopLevelWindows();
    });
    // Installed last, when the pipe is ready for the handler; if pipe failed, both signals keep
    // their earlier action.
    struct sigaction action = {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}
