// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/date_dialog.h"

#include "app/app_state.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "reports/date_presets.h"
#include "reports/spending_dialog.h"
#include "resources/resource_ids.h"
#include "ui/gray_dialog.h"
#include "ui/help_topic.h"

namespace {

// Runs the modal choice of a report's dates and kind. DATEPROC fills the fields on opening and
// sends button presses, and F1, to OnCommand. Presets only rewrite the two fields and leave the
// dialog open, so the dates can still be edited; a report button copies them unchecked into App
// and closes it.
constexpr int DateFieldLimit = 8;

void ShowRange(HWND dialog, const DateRangeText& range) {
    SetDlgItemText(dialog, IDC_REPORTFROM, range.from.c_str());
    SetDlgItemText(dialog, IDC_REPORTTO, range.to.c_str());
}

// Starts with everything up to today, since "00/00/00" sorts before every date.
void StartSelection(HWND dialog) {
    SetDlgItemText(dialog, IDC_REPORTFROM, "00/00/00");
    SetDlgItemText(dialog, IDC_REPORTTO, DateText(Today()).c_str());
    SendDlgItemMessage(dialog, IDC_REPORTFROM, EM_LIMITTEXT, DateFieldLimit, 0);
    SendDlgItemMessage(dialog, IDC_REPORTTO, EM_LIMITTEXT, DateFieldLimit, 0);
}

void ChooseReport(HWND dialog, int kind) {
    // The count of 15 includes the terminating zero, so at most 14 characters are copied.
    GetDlgItemText(dialog, IDC_REPORTFROM, App.ReportFrom, 15);
    GetDlgItemText(dialog, IDC_REPORTTO, App.ReportTo, 15);
    App.ReportKind = kind;
    EndDialog(dialog, 1);
}

void CancelSelection(HWND dialog) {
    // Kind 0 replaces one left by an earlier selection; the stored dates stay as they were.
    App.ReportKind = 0;
    EndDialog(dialog, 0);
}

LRESULT OnCommand(HWND dialog, int id) {
    switch (id) {
    case IDC_THISMONTH:
        ShowRange(dialog, ThisMonthRange(Today()));
        return TRUE;
    case IDC_LASTMONTH:
        // In January 2000 this shows "12/01/99" to "12/31/99".
        ShowRange(dialog, LastMonthRange(Today()));
        return TRUE;
    case IDC_ALLORDERS:
        ShowRange(dialog, AllOrdersRange());
        return TRUE;
    case IDC_YEARTODATE:
        ShowRange(dialog, YearToDateRange(Today()));
        return TRUE;
    case IDC_ORDERREPORT:
    case IDOK:
        ChooseReport(dialog, 1);
        return TRUE;
    case IDC_PAYMENTREPORT:
        ChooseReport(dialog, 2);
        return TRUE;
    case IDC_LATEREPORT:
        ChooseReport(dialog, LateReportKind);
        return TRUE;
    case IDC_SPENDINGREPORT:
        ChooseReport(dialog, SpendingReportKind);
        return TRUE;
    case IDC_REPORTCANCEL:
    // Escape and the window's close box arrive as IDCANCEL, so they also reset the kind.
    case IDCANCEL:
        CancelSelection(dialog);
        return TRUE;
    case IDC_REPORTHELP:
        ShowHelpTopic("Reports");
        return TRUE;
    default:
        // Other commands, such as the edit fields' notifications, are reported as not handled.
        return FALSE;
    }
}

} // namespace

LRESULT DATEPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        StartSelection(dialog);
        // TRUE lets the system set the initial keyboard focus.
        return TRUE;
    case WM_CTLCOLOR:
        return GrayDialogColours(wParam, lParam);
    case WM_COMMAND:
        return OnCommand(dialog, CommandId(wParam));
    case WM_HELP: // F1, as the Help button
        return OnCommand(dialog, IDC_REPORTHELP);
    default:
        return FALSE;
    }
}
