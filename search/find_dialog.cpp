// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_state.h"
#include "resources/resource_ids.h"
#include "search/find_company.h"
#include "ui/gray_dialog.h"
#include "ui/help_topic.h"

namespace {

// Asks for a text, hands it to FindCompany and closes after each search, hit or miss.
// App.LastFoundPosition and App.FindSearchText carry the state from one opening of the dialog to
// the next: after a hit, Find Next can go on from there. A miss or Cancel sets the position to -1,
// so the next opening starts afresh.
constexpr int SearchLimit = 30;

// After a hit the dialog offers Find Next with the previous text; otherwise it
// starts afresh. Only one button looks like the default, and Enter presses it.
BOOL InitFindDialog(HWND dialog) {
    SendDlgItemMessage(dialog, IDC_FINDTEXT, EM_LIMITTEXT, SearchLimit, 0);
    if (App.LastFoundPosition != -1) {
        EnableWindow(GetDlgItem(dialog, IDC_FINDNEXT), TRUE);
        SetFocus(GetDlgItem(dialog, IDC_FINDTEXT));
        SetDlgItemText(dialog, IDC_FINDTEXT, App.FindSearchText);
        SendDlgItemMessage(dialog, IDC_FINDFIRST, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        SendDlgItemMessage(dialog, IDC_FINDNEXT, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    } else {
        EnableWindow(GetDlgItem(dialog, IDC_FINDNEXT), FALSE);
        SetDlgItemText(dialog, IDC_FINDTEXT, "");
        SendDlgItemMessage(dialog, IDC_FINDFIRST, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        SetFocus(GetDlgItem(dialog, IDC_FINDTEXT));
    }
    // FALSE tells Windows that the focus has been set here; TRUE would let it choose the control
    // itself.
    return FALSE;
}

void Search(HWND dialog, std::int32_t start, const char* nothingFound) {
    GetDlgItemText(dialog, IDC_FINDTEXT, App.FindSearchText, sizeof App.FindSearchText);
    // FindCompany upper-cases the buffer in place, so after a hit for "smith" the next opening
    // offers "SMITH".
    App.LastFoundPosition = FindCompany(start, App.FindSearchText);
    // EndDialog does not destroy the window at once, so it can still own the message box below.
    EndDialog(dialog, 1);
    if (App.LastFoundPosition == -1)
        MessageBox(dialog, nothingFound, "Find Company", MB_OK | MB_ICONINFORMATION);
}

void CancelSearch(HWND dialog) {
    App.LastFoundPosition = -1;
    EndDialog(dialog, 0);
}

// Enter presses Find Next after a hit, Find otherwise.
void PressDefault(HWND dialog) {
    const int button = App.LastFoundPosition != -1 ? IDC_FINDNEXT : IDC_FINDFIRST;
    // Posted, the button's command arrives as a message of its own once IDOK has been handled.
    PostMessage(dialog, WM_COMMAND, static_cast<WPARAM>(button), 0);
}

} // namespace

LRESULT FINDCOMPANYPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return InitFindDialog(dialog);
    case WM_CTLCOLOR:
        return GrayDialogColours(wParam, lParam);
    case WM_HELP: // F1: finding is told with the companies
        ShowHelpTopic("Companies");
        return TRUE;
    case WM_COMMAND:
        switch (CommandId(wParam)) {
        case IDC_FINDFIRST:
            Search(dialog, -1, "No match found");
            return TRUE;
        case IDC_FINDNEXT:
            // After a hit at position 7 the search goes on at 8; the -1 of Find makes it begin at
            // 0.
            Search(dialog, App.LastFoundPosition, "No other matches found");
            return TRUE;
        case IDC_FINDCANCEL:
        case IDCANCEL:
            CancelSearch(dialog);
            return TRUE;
        case IDOK:
            PressDefault(dialog);
            return TRUE;
        default:
            return 0;
        }
    default:
        return 0;
    }
}
