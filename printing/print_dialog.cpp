// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_dialog.h"

#include "app/app_state.h"
#include "resources/resource_ids.h"
#include "ui/gray_dialog.h"
#include "ui/help_topic.h"

namespace {

// Runs the commands common to the print dialogs, with the differences supplied by the PrintDialog
// passed in: how to show settings, how to print and which help topic to open. The message handler
// below sends both button presses and F1 through here. Cancelling closes the dialog without
// calling print, so the fields are not stored.
LRESULT PrintDialogCommand(const PrintDialog& kind, HWND dialog, int id) {
    switch (id) {
    case IDC_PRINTOK:
    case IDOK:
        // After a printer error the dialog stays open; otherwise it closes.
        if (kind.print(dialog))
            EndDialog(dialog, 1);
        return TRUE;
    case IDC_PRINTCANCEL:
    case IDCANCEL:
        EndDialog(dialog, 1);
        return TRUE;
    case IDC_PRINTHELP:
        ShowHelpTopic(kind.helpKeyword);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

LRESULT PrintDialogMessage(const PrintDialog& kind, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        kind.showSettings(dialog);
        return TRUE;
    case WM_COMMAND:
        return PrintDialogCommand(kind, dialog, CommandId(wParam));
    case WM_HELP: // F1, as the Help button
        return PrintDialogCommand(kind, dialog, IDC_PRINTHELP);
    case WM_CTLCOLOR:
        // Returned as it comes instead of TRUE, because the answer to this message is a brush
        // handle.
        return GrayDialogColours(wParam, lParam);
    default:
        return FALSE;
    }
}
