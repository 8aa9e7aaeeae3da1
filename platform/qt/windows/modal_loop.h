// SPDX-License-Identifier: GPL-3.0-or-later
// The one modal loop. Every wait for a person's answer (a dialog of
// DialogBox, a message box, a file dialog, a system menu) shows its widget and
// turns the program's loop (GetMessage, IsDialogMessage, DispatchMessage)
// until it is answered, so posted messages and WM_TIMER flow while it is up.
//
// A test's person acts in that same loop: when GetMessage finds nothing to
// do, the innermost wait's next deed runs there, as a person's key or click
// would arrive; once it has none left, it is left as a person who walks away
// leaves it. When the session ends, each wait is answered as its Cancel
// answers it, the innermost first, and the windows are closed once the last
// has ended. Internal to platform/.
#pragma once

#include "platform/windows.h"

#include <QPointer>
#include <QWidget>

#include <functional>

struct ModalWait {
    // The dialog of DialogBox, for IsDialogMessage; null for the others.
    HWND dialog = nullptr;
    // The wait's own widget (the dialog, the box, the file dialog), hidden
    // when the wait ends, and the window that then has the keyboard again
    // (KeyboardReturnsTo): X gives the keyboard of a window that goes to no
    // other by itself, and with no window manager to pass it on, keys would
    // go to whatever window the pointer is over, often none.
    QPointer<QWidget> widget;
    QPointer<QWidget> returnTo;
    std::function<bool()> answered;
    // Answers as Cancel does (No, or the menu closed): the session ends or the program quits.
    std::function<void()> cancel;
    // Under a test: the person's next deed; false when none is left.
    std::function<bool()> act;
    // Under a test, once no deed is left and it is still up.
    std::function<void()> leave;
};

// Runs the loop until the wait is answered (or cancelled); then hides the
// wait's widget and gives the keyboard back.
void RunModalLoop(ModalWait& wait);

// The window a wait that comes up now over the owner gives the keyboard back
// to: the owner's top-level window, else the window active now.
QWidget* KeyboardReturnsTo(HWND owner);
// Makes the window active, with the focus where it was in it; while another
// modal window is still up, that one, the only one the keys may reach.
void GiveKeyboardBack(QWidget* window);

// How many modal loops are running.
int ModalLoopsRunning();

// For GetMessage: whether the innermost loop must look at its wait now (it was
// answered, or the session ends), so that GetMessage returns instead of
// waiting on.
bool ModalLoopMustLook();

// For GetMessage, under a test, when nothing is left to do: the innermost
// wait's next deed runs, or it is left as a person who walks away leaves it.
// False when no modal loop runs.
bool RunNextDeed();
