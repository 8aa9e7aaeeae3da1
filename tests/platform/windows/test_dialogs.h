// SPDX-License-Identifier: GPL-3.0-or-later
// A small module of test templates and a dialog procedure that writes down
// what it receives, for the window tests of the platform.
#pragma once

#include "platform/windows.h"
#include "tests/support/windows_folder.h"

#include <string>
#include <vector>

// Control IDs of the template "PICK".
constexpr int PickList = 100;       // sorted list box, notifies
constexpr int PickCombo = 300;      // drop-down combo box
constexpr int PickChoice = 301;     // drop-down list combo box
constexpr int PickName = 400;       // single-line edit
constexpr int PickNotes = 401;      // multi-line edit, Enter makes a new line
constexpr int PickTotal = 402;      // read-only edit
constexpr int PickCheck = 500;      // auto check box
constexpr int PickFirstRadio = 501; // 501 and 502: one group of auto radio buttons
constexpr int PickLabel = 600;      // static text "&Name"
constexpr int PickFrame = 601;      // black frame

// Controls of the template "PANEL" (class "PANELC", no dialog procedure).
constexpr int PanelPicture = 600;  // owner-drawn button
constexpr int PanelDisabled = 601; // push button, disabled
constexpr int PanelField = 400;    // single-line edit
constexpr int PanelLabel = 2001;   // static text
constexpr UINT PanelKeyF5 = 7000;  // the accelerator table "KEYS": F5 7000, F3 7001, Shift+F3 7002,
constexpr UINT PanelKeyF3 = 7001;  // Ctrl+Enter 7003, F6 120
constexpr UINT PanelKeyShiftF3 = 7002;
constexpr UINT PanelKeyCtrlEnter = 7003;
constexpr UINT PanelKeyF6 = 120; // a system menu item's command where the test appends one

extern const ModuleObject TestModule;

struct ReceivedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Every message the dialog procedure PICKPROC received, in order.
std::vector<ReceivedMessage>& Received();
// The WM_COMMAND codes received for a control ID, in order.
std::vector<UINT> CommandCodesFor(int id);
LRESULT PICKPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The class procedure of "PANELC": writes down what it receives into
// Received() and answers WM_GETMINMAXINFO with the size in PanelFixedSize
// when that is set.
LRESULT PANELPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
extern POINT PanelFixedSize;
// Copies of every DRAWITEMSTRUCT that PANELPROC received (hDC is only valid during the message).
std::vector<DRAWITEMSTRUCT>& DrawnItems();

class PickDialogTest : public WindowsFolderTest {
protected:
    void SetUp() override;
    HWND Dialog() const { return dialog_; }
    HWND Item(int id) const { return GetDlgItem(dialog_, id); }

private:
    HWND dialog_ = nullptr;
};
