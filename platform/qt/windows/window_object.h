// SPDX-License-Identifier: GPL-3.0-or-later
// What stands behind an HWND: the Qt widget and what the program knows about
// the window (its ID, parent or owner, class, procedures, children in template
// order). Internal to platform/.
#pragma once

#include "platform/gdi.h"
#include "platform/resource_format.h"
#include "platform/windows.h"

#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

enum class WindowKind { TopLevel, Edit, ListBox, ComboBox, Button, Static, Desktop, RemoteMainWindow };

// A control class's own answer to the messages of its class (LB_*, WM_SETTEXT, ...).
using ControlHandler = LRESULT (*)(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

struct WindowObject {
    QPointer<QWidget> widget;
    WindowKind kind = WindowKind::TopLevel;
    int id = 0;
    DWORD style = 0;
    HWND parent = nullptr; // a control's dialog
    HWND owner = nullptr;  // a top-level window's owner
    std::vector<HWND> children;
    WindowProcedure windowProcedure = nullptr; // from the registered class, when the template names one
    DLGPROC dialogProcedure = nullptr;
    ControlHandler control = nullptr;
    std::string className;
    const DialogTemplate* source = nullptr;
    HBRUSH classBackground = nullptr;
    HCURSOR classCursor = nullptr;
    HICON classIcon = nullptr;
    int baseX = 0; // the dialog font's base units, for conversions of its controls
    int baseY = 0;
    bool alive = true;
    bool destroying = false;
    // A dialog run by DialogBox.
    bool modal = false;
    bool ended = false;
    int result = 0;
    int disabledByModal = 0;
    LPARAM userData = 0;
    HFONT font = nullptr; // WM_SETFONT
};

// The live window of a handle, or null for a null, destroyed or foreign handle.
WindowObject* LiveWindow(HWND window);
// The window a widget stands for: the widget itself or its nearest ancestor
// that is one of ours.
HWND WindowOfWidget(const QObject* widget);
// The window of exactly this widget, or null.
HWND OwnWindow(const QObject* widget);
// Makes the window object for a widget and ties the two together.
HWND RegisterWindow(QWidget* widget, WindowKind kind);
// Takes a destroyed window out of the live set; its handle stays safe to ask about.
void ForgetWindow(HWND window);
// Every live window, oldest first.
std::vector<HWND> LiveWindows();
// The top-level window a window belongs to (itself for a top-level).
HWND TopLevelOf(HWND window);

// Sends WM_COMMAND with the control's ID and the code to the control's parent.
void NotifyParent(HWND control, UINT code);
// Copies text (Windows-1252) into the caller's buffer, at most size - 1 bytes
// and a terminating zero; returns the count copied.
int CopyOut(const std::string& text, char* buffer, int size);

// Called for every window as DestroyWindow takes it away (timers, the help
// window and the keyboard tables forget it).
void AddDestroyHook(void (*hook)(HWND window));
void RunDestroyHooks(HWND window);
