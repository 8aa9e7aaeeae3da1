// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the desktop session (or a polite request to stop from outside:
// SIGTERM, SIGHUP) closes the program's windows as the user would, so the
// program can save what it holds before it goes. The windows are told first
// (WM_ENDSESSION); a question or dialog that is up then gets its safe answer
// (Cancel, or No), and any asked later is answered so at once: nobody is left
// to answer.
// Internal to platform/.
#pragma once

// Installed once by RunWinMain.
void CloseWindowsAtSessionEnd();

// Whether the session is ending: every message box is then answered with its
// safe choice and every modal loop ends as its Cancel ends it.
bool SessionEnding();

// Held for the life of each modal loop a person sees (a message box, a
// dialog, a file dialog, a menu): the windows are closed only once the last
// of them has ended, so the close runs in the main loop and never inside a
// question.
class ModalLoopScope {
public:
    ModalLoopScope();
    ~ModalLoopScope();
    ModalLoopScope(const ModalLoopScope&) = delete;
    ModalLoopScope& operator=(const ModalLoopScope&) = delete;
};

// Answers every message box a person has up with its safe choice
// (message_box.cpp).
void AnswerOpenMessageBoxesSafely();
