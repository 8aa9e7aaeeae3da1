// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/windows/test_dialogs.h"

#include <iterator>

#include "platform/seams.h"

namespace {

// Holds the resources the window tests open, two dialog templates, an accelerator table and
// strings, joined in TestModule, and the two procedures that log what they receive. A test creates
// a window by template name, acts on it, and reads the log back through Received() or
// CommandCodesFor. The log, DrawnItems() and PanelFixedSize live for the whole process, so a test
// has to clear or reset them before the step it measures. "PICK" names no class and gets its
// procedure from the caller; "PANEL" names "PANELC", which must be registered before the window is
// created.
constexpr DWORD Child = WS_CHILD | WS_VISIBLE;

// The order here is the Tab order, so PickName is followed by PickNotes. WS_GROUP on the first
// radio button and again on the label bounds the radio group: Down on "Landscape" goes back to
// "Portrait" and not on to the label.
const ControlTemplate PickControls[] = {
    {PickList, ControlClass::ListBox, "", Child | LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 4, 4, 80,
     40},
    {PickCombo, ControlClass::ComboBox, "", Child | CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 90, 4, 60, 50},
    {PickChoice, ControlClass::ComboBox, "", Child | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 90, 20, 60, 50},
    {PickName, ControlClass::Edit, "", Child | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 4, 50, 80, 12},
    {PickNotes, ControlClass::Edit, "", Child | ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 4,
     64, 80, 30},
    {PickTotal, ControlClass::Edit, "", Child | ES_READONLY | WS_BORDER | WS_TABSTOP, 90, 64, 40, 12},
    {PickCheck, ControlClass::Button, "&Print", Child | BS_AUTOCHECKBOX | WS_TABSTOP, 90, 80, 50, 10},
    {PickFirstRadio, ControlClass::Button, "Portrait", Child | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 90, 92, 50,
     10},
    {PickFirstRadio + 1, ControlClass::Button, "Landscape", Child | BS_AUTORADIOBUTTON, 90, 104, 50, 10},
    {PickLabel, ControlClass::Static, "&Name", Child | SS_LEFT | WS_GROUP, 4, 100, 40, 8},
    {PickFrame, ControlClass::Static, "", Child | SS_BLACKFRAME, 2, 2, 84, 44},
    {IDOK, ControlClass::Button, "OK", Child | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 4, 112, 40, 14},
    {IDCANCEL, ControlClass::Button, "Cancel", Child | BS_PUSHBUTTON | WS_TABSTOP, 50, 112, 40, 14},
};

const DialogTemplate PickTemplate = {"PICK",
                                     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                     10,
                                     10,
                                     160,
                                     130,
                                     "Pick",
                                     "",
                                     "MS Sans Serif",
                                     8,
                                     PickControls,
                                     sizeof PickControls / sizeof PickControls[0]};

// The pointer tests aim at these places in dialog units: (10, 8) is in the edit, (10, 35) in the
// disabled button, (45, 32) in the label and (100, 50) on bare background. No button is a default
// one, which the Enter test relies on.
const ControlTemplate PanelControls[] = {
    {PanelField, ControlClass::Edit, "", Child | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 4, 4, 60, 12},
    {PanelPicture, ControlClass::Button, "Help", Child | BS_OWNERDRAW | WS_TABSTOP, 70, 4, 27, 23},
    {PanelDisabled, ControlClass::Button, "New", Child | WS_DISABLED | BS_PUSHBUTTON | WS_TABSTOP, 4, 30, 30, 14},
    {PanelLabel, ControlClass::Static, "Company", Child | SS_LEFT, 40, 30, 30, 8},
};

const DialogTemplate PanelTemplate = {"PANEL",
                                      WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                                      0,
                                      0,
                                      120,
                                      60,
                                      "Panel",
                                      "PANELC",
                                      "MS Sans Serif",
                                      8,
                                      PanelControls,
                                      sizeof PanelControls / sizeof PanelControls[0]};

const DialogTemplate* const Templates[] = {&PickTemplate, &PanelTemplate};

// F3 stands here twice and is told apart by its flags; an entry without flags is for the key
// pressed alone.
const AcceleratorEntry KeyEntries[] = {{VK_F3, PanelKeyF3},
                                       {VK_F5, PanelKeyF5},
                                       {VK_F3, PanelKeyShiftF3, FSHIFT},
                                       {VK_RETURN, PanelKeyCtrlEnter, FCONTROL},
                                       {VK_F6, PanelKeyF6}};
const AcceleratorTable Accelerators[] = {{"KEYS", KeyEntries, std::size(KeyEntries)}};

// The second string is "été" in single Windows-1252 bytes, not UTF-8.
const StringResource Strings[] = {{100, "Select a company"}, {2, "\xE9t\xE9"}};

} // namespace

// The counts are written by hand and must follow the arrays: two templates, two strings, one
// accelerator table.
const ModuleObject TestModule = {
    "Test", Templates, 2, Strings, 2, Accelerators, 1, nullptr, 0, nullptr, 0, nullptr, 0,
};

// The vector is built on the first call and handed out by reference, so a caller's clear() empties
// the one log both procedures write to.
std::vector<ReceivedMessage>& Received() {
    static std::vector<ReceivedMessage> received;
    return received;
}

// Keeps repeats: a control that notified twice gives two codes, and a test comparing with a
// one-element vector thereby also checks that nothing came twice.
std::vector<UINT> CommandCodesFor(int id) {
    std::vector<UINT> codes;
    for (const ReceivedMessage& m : Received()) {
        if (m.message == WM_COMMAND && CommandId(m.wParam) == id) {
            codes.push_back(CommandCode(m.wParam));
        }
    }
    return codes;
}

LRESULT PICKPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Logged before the switch, so the command that ends the dialog is in the log too.
    Received().push_back(ReceivedMessage{dialog, message, wParam, lParam});
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (CommandId(wParam) == IDOK || CommandId(wParam) == IDCANCEL) {
            // The control's ID becomes the result of DialogBox, IDOK or IDCANCEL.
            EndDialog(dialog, CommandId(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// Zero in x means no fixed size; y is not looked at to decide.
POINT PanelFixedSize{0, 0};

std::vector<DRAWITEMSTRUCT>& DrawnItems() {
    static std::vector<DRAWITEMSTRUCT> items;
    return items;
}

// Logs like PICKPROC, but as a class procedure it must pass what it does not answer to
// DefWindowProc, or default handling such as closing on SC_CLOSE is lost.
LRESULT PANELPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Received().push_back(ReceivedMessage{window, message, wParam, lParam});
    if (message == WM_GETMINMAXINFO && PanelFixedSize.x > 0) {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        // The same size as minimum and maximum leaves a resize no room.
        info->ptMinTrackSize = PanelFixedSize;
        info->ptMaxTrackSize = PanelFixedSize;
        return 1;
    }
    if (message == WM_DRAWITEM) {
        // The structure is copied because lParam points at the sender's own.
        DrawnItems().push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    }
    if (message == WM_CREATE || message == WM_INITDIALOG) {
        return 1;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

void PickDialogTest::SetUp() {
    WindowsFolderTest::SetUp();
    Received().clear();
    dialog_ = CreateDialog(&TestModule, "PICK", nullptr, PICKPROC);
    ASSERT_NE(dialog_, nullptr);
    PumpMessages();
    // Drops what creating and first showing the dialog logged, so a test starts from an empty log.
    Received().clear();
}
