// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/setup_dialog.h"

#include "app/app_state.h"
#include "resources/resource_ids.h"
#include "setup/setup_fields.h"
#include "setup/transit_dialog.h"
#include "ui/gray_dialog.h"
#include "ui/help_topic.h"

#include <cstring>
#include <string_view>

namespace {

// A buffer of the program's that a field's value is also kept in.
struct HeldBuffer {
    // Null for a control that has no such buffer, which Keep tests before it copies.
    char* text;
    // The whole capacity, terminator included, so at most size - 1 characters of a value fit.
    std::size_t size;
};

// The tax rate is not among these because the program holds it as a number, which StoreSettings
// sets itself.
HeldBuffer HeldInMemory(int control) {
    switch (control) {
    case IDC_SETUPDIALPREFIX:
        return {App.DialingPrefix, sizeof App.DialingPrefix};
    case IDC_SETUPWPCOMMAND:
        return {App.WordProcessorEXE, sizeof App.WordProcessorEXE};
    case IDC_SETUPWPWORKDIR:
        return {App.WordProcessorWorkDir, sizeof App.WordProcessorWorkDir};
    default:
        return {nullptr, 0};
    }
}

// Runs both when the dialog fills and on OK, so the buffer follows the text last read or stored.
void Keep(const SetupField& field, const char* value) {
    const HeldBuffer held = HeldInMemory(field.control);
    if (held.text != nullptr) {
        // copy() stops at the given count and writes no terminator, so the next line adds one.
        // With a size of 16, a value of 20 characters is cut to 15 and the zero goes to index 15.
        const std::size_t length = std::string_view(value).copy(held.text, held.size - 1);
        held.text[length] = '\0';
    }
}

void ShowSettings(HWND dialog) {
    for (std::size_t i = 0; i < SetupFieldCount; ++i) {
        const SetupField& field = SetupFields[i];
        // Must hold the longest shownLength in SetupFields plus a terminator: 143 + 1. A longer
        // field in the table needs a larger buffer here and in StoreSettings.
        char value[144];
        ReadSetting(field.key, value, field.shownLength + 1);
        Keep(field, value);
        SetDlgItemText(dialog, field.control, value);
    }
}

// An empty stored port selects nothing, so OK without a choice leaves the
// setting empty rather than storing the first port unasked.
void ShowModemPorts(HWND dialog) {
    // The list must be filled before the selection below, which searches the items already in it.
    for (std::size_t i = 0; i < ModemPortCount; ++i) {
        SendDlgItemMessage(dialog, IDC_SETUPMODEMPORT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ModemPortNames[i]));
    }
    char port[Setting::ModemPort.longestValue + 1];
    ReadSetting(Setting::ModemPort, port, sizeof port);
    // strncpy adds no terminator when the text fills the whole count, hence the zero set in the
    // last byte.
    std::strncpy(App.ModemPort, port, sizeof App.ModemPort - 1);
    App.ModemPort[sizeof App.ModemPort - 1] = '\0';
    if (port[0] != '\0') {
        // -1 searches from the top of the list. The message matches an item that begins with the
        // text, whatever its case, and leaves nothing selected when there is none.
        SendDlgItemMessage(dialog, IDC_SETUPMODEMPORT, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(port));
    }
}

void StoreModemPort(HWND dialog) {
    const LRESULT chosen = SendDlgItemMessage(dialog, IDC_SETUPMODEMPORT, CB_GETCURSEL, 0, 0);
    // With nothing selected, both App.ModemPort and the stored setting stay as they were, so a
    // stored "COM7", which the list does not offer, survives OK.
    if (chosen == CB_ERR) {
        return;
    }
    char port[sizeof App.ModemPort] = "";
    // CB_GETLBTEXT takes no buffer size, so the length is asked for first; "less than" leaves room
    // for the terminator. A longer text leaves the port empty.
    if (SendDlgItemMessage(dialog, IDC_SETUPMODEMPORT, CB_GETLBTEXTLEN, static_cast<WPARAM>(chosen), 0) <
        static_cast<LRESULT>(sizeof port)) {
        SendDlgItemMessage(dialog, IDC_SETUPMODEMPORT, CB_GETLBTEXT, static_cast<WPARAM>(chosen),
                           reinterpret_cast<LPARAM>(port));
    }
    // Fits because port is declared with the size of App.ModemPort.
    std::strcpy(App.ModemPort, port);
    WriteSetting(Setting::ModemPort, port);
}

void StoreSettings(HWND dialog) {
    // Declared before the first write and held until the function returns, so every setting stored
    // below falls within its lifetime.
    const SettingsWriteGroup group;
    StoreModemPort(dialog);
    WriteSettingInt(Setting::LateReminder, IsDlgButtonChecked(dialog, IDC_SETUPLATEREMINDER) == BST_CHECKED ? 1 : 0);
    for (std::size_t i = 0; i < SetupFieldCount; ++i) {
        const SetupField& field = SetupFields[i];
        char value[144];
        // A longer text is cut to storedLength, and the cut text is what gets stored, kept and
        // converted below.
        GetDlgItemText(dialog, field.control, value, field.storedLength + 1);
        WriteSetting(field.key, value);
        Keep(field, value);
        if (field.control == IDC_SETUPTAXRATE) {
            // Converted from the same text as was stored. "abc" is stored as typed but gives a
            // rate of 0.
            App.TaxRate = TaxRateFromText(value);
        }
    }
}

LRESULT SetupCommand(HWND dialog, int id) {
    switch (id) {
    // Enter can send IDOK and Esc sends IDCANCEL, so each shares the path of its button.
    case IDC_SETUPOK:
    case IDOK:
        StoreSettings(dialog);
        EndDialog(dialog, 1);
        return TRUE;
    case IDC_SETUPCANCEL:
    case IDCANCEL:
        // Nothing typed is stored. The result is 1 as on OK, and StartSetupDialog does not look at
        // it.
        EndDialog(dialog, 1);
        return TRUE;
    case IDC_SETUPHELP:
        ShowHelpTopic("Setup");
        return TRUE;
    case IDC_SETUPTRANSIT:
        // That dialog stores its days on its own OK, so cancelling Setup afterwards does not undo
        // them.
        StartTransitDialog(dialog);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

LRESULT SETUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        ShowSettings(dialog);
        ShowModemPorts(dialog);
        // Only 1 checks it, as with the other boxes of the settings.
        CheckDlgButton(dialog, IDC_SETUPLATEREMINDER,
                       ReadSettingInt(Setting::LateReminder) == 1 ? BST_CHECKED : BST_UNCHECKED);
        // TRUE lets Windows put the focus on the first control.
        return TRUE;
    case WM_COMMAND:
        return SetupCommand(dialog, CommandId(wParam));
    case WM_HELP: // F1, as the Help button
        return SetupCommand(dialog, IDC_SETUPHELP);
    case WM_CTLCOLOR:
        return GrayDialogBackgroundColours(wParam, lParam);
    default:
        return FALSE;
    }
}

void StartSetupDialog(HWND main) {
    // Modal: returns only once SetupCommand has ended the dialog.
    DialogBox(App.AppInstance, "SETUP", main, SETUPPROC);
}
