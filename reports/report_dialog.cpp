// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_dialog.h"

#include "app/app_state.h"
#include "reports/listing_font.h"
#include "reports/print_listing.h"
#include "reports/report_builders.h"
#include "resources/resource_ids.h"
#include "ui/gray_dialog.h"
#include "ui/help_topic.h"

namespace {

void ShowReport(HWND dialog) {
    SetListingFont(dialog, IDC_LISTING);
    if (App.ReportKind == 1)
        BuildOrderReport(dialog, IDC_LISTING, App.ReportFrom, App.ReportTo);
    else if (App.ReportKind == 2)
        BuildPaymentReport(dialog, IDC_LISTING, App.ReportFrom, App.ReportTo);
    else if (App.ReportKind == LateReportKind)
        BuildLateReport(dialog, IDC_LISTING, App.ReportFrom, App.ReportTo);
}

// EndDialog only marks the dialog: its text is still there while printing runs.
void PrintAndClose(HWND dialog) {
    EndDialog(dialog, 1);
    PrintListing(ReportDocumentName(App.ReportKind), dialog, IDC_LISTING);
}

LRESULT OnCommand(HWND dialog, int id) {
    switch (id) {
    case IDC_PRINTLISTING:
    case IDOK:
        PrintAndClose(dialog);
        return TRUE;
    case IDC_REPORTCANCEL:
    // The dialog manager sends IDCANCEL for Esc, so the key closes the listing as the button does.
    case IDCANCEL:
        EndDialog(dialog, 1);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

const char* ReportDocumentName(int reportKind) {
    if (reportKind == LateReportKind)
        return "Late Report";
    return reportKind == 2 ? "Payment Report" : "Order Report";
}

LRESULT REPORTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        ShowReport(dialog);
        return TRUE;
    case WM_CTLCOLOR:
        return GrayDialogBackgroundColours(wParam, lParam);
    case WM_COMMAND:
        return OnCommand(dialog, CommandId(wParam));
    case WM_HELP: // F1: the listing is told with the reports
        ShowHelpTopic("Reports");
        return TRUE;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of a system command itself, so they are masked off before
        // comparing.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            EndDialog(dialog, 1);
        return FALSE;
    default:
        return FALSE;
    }
}
