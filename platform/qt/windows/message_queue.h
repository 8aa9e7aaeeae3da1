// SPDX-License-Identifier: GPL-3.0-or-later
// Our own queue of posted messages, and the bookkeeping around calls into the
// program's procedures. Internal to platform/.
#pragma once

#include "platform/windows.h"

class QWidget;

// Counts calls into window and dialog procedures that are under way: while
// one is, a widget of a destroyed window may still be on the stack.
class ProcedureCall {
public:
    ProcedureCall();
    ~ProcedureCall();
    ProcedureCall(const ProcedureCall&) = delete;
    ProcedureCall& operator=(const ProcedureCall&) = delete;
    static int Depth();
};

// Deletes the widget once no procedure call is under way.
void DisposeWidgetLater(QWidget* widget);
void DisposePendingWidgets();

// Drops posted messages for a window (it has been destroyed).
void DropMessagesFor(HWND window);
void ClearMessageQueue();
// Puts a message at the end of the queue (WM_TIMER and the keyboard use it).
bool HasPostedMessage(HWND window, UINT message, WPARAM wParam);
