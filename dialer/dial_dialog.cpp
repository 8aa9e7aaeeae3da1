// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialer/dial_dialog.h"

#include "app/app_state.h"
#include "dialer/dial_number.h"
#include "dialer/number_forms.h"
#include "resources/resource_ids.h"
#include "ui/gray_dialog.h"
#include "ui/help_topic.h"

#include <cstring>

namespace {

// The form buttons have consecutive ids from IDC_DIALFIRSTFORM, and this count must not exceed the
// four entries of DialButtonTexts.
constexpr int DialFormCount = 4;

void ShowNumberForms(HWND dialog) {
    const DialButtonTexts buttons = DialButtonsFor(App.NumberToDial);
    for (int k = 0; k < DialFormCount; ++k) {
        SetDlgItemText(dialog, IDC_DIALFIRSTFORM + k, buttons.text[k].c_str());
        EnableWindow(GetDlgItem(dialog, IDC_DIALFIRSTFORM + k), buttons.enabled[k] ? TRUE : FALSE);
    }
}

// Dials what the clicked button shows, cut to 49 characters and a terminator. The dialog closes
// only after DialNumber returns.
void DialForm(HWND dialog, int id) {
    char number[50];
    GetDlgItemText(dialog, id, number, sizeof number);
    DialNumber(number);
    EndDialog(dialog, 1);
}

LRESULT DialCommand(HWND dialog, int id) {
    if (id >= IDC_DIALFIRSTFORM && id < IDC_DIALFIRSTFORM + DialFormCount) {
        DialForm(dialog, id);
        return TRUE;
    }
    // IDCANCEL is what the Escape key sends, so it closes the dialog just as the button does.
    if (id == IDC_DIALCANCEL || id == IDCANCEL) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

} // namespace

LRESULT DIALPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        ShowNumberForms(dialog);
        return TRUE;
    case WM_COMMAND:
        return DialCommand(dialog, CommandId(wParam));
    case WM_HELP: // F1: dialling is told with the companies
        ShowHelpTopic("Companies");
        return TRUE;
    case WM_CTLCOLOR:
        return GrayDialogBackgroundColours(wParam, lParam);
    default:
        return FALSE;
    }
}

void StartDialDialog(HWND main) {
    // DialogBox is modal: this returns once EndDialog has been called.
    DialogBox(App.AppInstance, "DIAL", main, DIALPROC);
}

void DialFromPhoneButton(HWND main, int buttonId) {
    // The button's distance from the first one picks the field: 602 - 600 = 2 gives field 401 + 2
    // = 403. NumberToDial is overwritten even when the text proves too short to open the dialog.
    GetDlgItemText(main, IDC_ORDERPHONE + (buttonId - IDC_DIALORDER), App.NumberToDial, sizeof App.NumberToDial);
    if (std::strlen(App.NumberToDial) >= 3) {
        StartDialDialog(main);
    }
}
